// ScreenEventOpenUpgradeScreen: open the weapon upgrade screen. One shared instance.
#pragma once

#include "Assets/Code/Screens/Events/SingleInstanceClick.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventOpenUpgradeScreen final : public SingleInstanceClick<ScreenEventOpenUpgradeScreen> {
  friend SingleInstanceClick<ScreenEventOpenUpgradeScreen>;
  ScreenEventOpenUpgradeScreen() = default;
};

}  // namespace Assets::Code::Screens::Events
