// ScreenEventStartScreenPlayClicked: the start screen's play, or the result screen's back key in the
#pragma once

#include "Assets/Code/Screens/Events/SingleInstanceClick.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventStartScreenPlayClicked final
    : public SingleInstanceClick<ScreenEventStartScreenPlayClicked> {
  friend SingleInstanceClick<ScreenEventStartScreenPlayClicked>;
  ScreenEventStartScreenPlayClicked() = default;
};

}  // namespace Assets::Code::Screens::Events
