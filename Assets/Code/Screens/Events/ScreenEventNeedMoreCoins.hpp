// ScreenEventNeedMoreCoins: start the not-enough-coins flow. One shared instance.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventNeedMoreCoins final : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const ScreenEventNeedMoreCoins>& instance() {
    static const auto one = std::shared_ptr<const ScreenEventNeedMoreCoins>(new ScreenEventNeedMoreCoins());
    return one;
  }
  std::string className() const override { return "ScreenEventNeedMoreCoins"; }

 private:
  ScreenEventNeedMoreCoins() = default;
};

}  // namespace Assets::Code::Screens::Events
