// ScreenEventNeedMorePremiumCurrency: open the shop on its gems tab. One shared instance.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventNeedMorePremiumCurrency final : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const ScreenEventNeedMorePremiumCurrency>& instance() {
    static const auto one =
        std::shared_ptr<const ScreenEventNeedMorePremiumCurrency>(new ScreenEventNeedMorePremiumCurrency());
    return one;
  }
  std::string className() const override { return "ScreenEventNeedMorePremiumCurrency"; }

 private:
  ScreenEventNeedMorePremiumCurrency() = default;
};

}  // namespace Assets::Code::Screens::Events
