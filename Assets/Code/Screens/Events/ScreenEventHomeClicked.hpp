// ScreenEventHomeClicked: back to the start screen. One shared instance.
#pragma once

#include "Assets/Code/Screens/Events/SingleInstanceClick.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventHomeClicked final : public SingleInstanceClick<ScreenEventHomeClicked> {
  friend SingleInstanceClick<ScreenEventHomeClicked>;
  ScreenEventHomeClicked() = default;
};

}  // namespace Assets::Code::Screens::Events
