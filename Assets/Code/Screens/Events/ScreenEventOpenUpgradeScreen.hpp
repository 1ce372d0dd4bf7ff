// ScreenEventOpenUpgradeScreen: open the weapon upgrade screen. One shared instance.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventOpenUpgradeScreen final : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const ScreenEventOpenUpgradeScreen>& instance() {
    static const auto one =
        std::shared_ptr<const ScreenEventOpenUpgradeScreen>(new ScreenEventOpenUpgradeScreen());
    return one;
  }
  std::string className() const override { return "ScreenEventOpenUpgradeScreen"; }

 private:
  ScreenEventOpenUpgradeScreen() = default;
};

}  // namespace Assets::Code::Screens::Events
