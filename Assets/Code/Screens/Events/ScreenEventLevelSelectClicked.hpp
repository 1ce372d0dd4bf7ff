// ScreenEventLevelSelectClicked: back to level select. One shared instance.
#pragma once

#include "Assets/Code/Screens/Events/SingleInstanceClick.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventLevelSelectClicked final : public SingleInstanceClick<ScreenEventLevelSelectClicked> {
  friend SingleInstanceClick<ScreenEventLevelSelectClicked>;
  ScreenEventLevelSelectClicked() = default;
};

}  // namespace Assets::Code::Screens::Events
