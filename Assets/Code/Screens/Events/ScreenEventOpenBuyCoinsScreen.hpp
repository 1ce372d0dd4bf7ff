// ScreenEventOpenBuyCoinsScreen: open the shop on its coins tab. One shared instance.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventOpenBuyCoinsScreen final : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const ScreenEventOpenBuyCoinsScreen>& instance() {
    static const auto one =
        std::shared_ptr<const ScreenEventOpenBuyCoinsScreen>(new ScreenEventOpenBuyCoinsScreen());
    return one;
  }
  std::string className() const override { return "ScreenEventOpenBuyCoinsScreen"; }

 private:
  ScreenEventOpenBuyCoinsScreen() = default;
};

}  // namespace Assets::Code::Screens::Events
