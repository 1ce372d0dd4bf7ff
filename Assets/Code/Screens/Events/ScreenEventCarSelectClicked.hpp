// ScreenEventCarSelectClicked: back to car select. One shared instance.
#pragma once

#include "Assets/Code/Screens/Events/SingleInstanceClick.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventCarSelectClicked final : public SingleInstanceClick<ScreenEventCarSelectClicked> {
  friend SingleInstanceClick<ScreenEventCarSelectClicked>;
  ScreenEventCarSelectClicked() = default;
};

}  // namespace Assets::Code::Screens::Events
