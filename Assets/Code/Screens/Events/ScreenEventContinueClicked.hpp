// ScreenEventContinueClicked: to the start screen, then on to the start target. One shared instance.
#pragma once

#include "Assets/Code/Screens/Events/SingleInstanceClick.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventContinueClicked final : public SingleInstanceClick<ScreenEventContinueClicked> {
  friend SingleInstanceClick<ScreenEventContinueClicked>;
  ScreenEventContinueClicked() = default;
};

}  // namespace Assets::Code::Screens::Events
