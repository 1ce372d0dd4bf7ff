// ScreenEventAboutButtonClick: show the about screen. One shared instance.
#pragma once

#include "Assets/Code/Screens/Events/SingleInstanceClick.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventAboutButtonClick final : public SingleInstanceClick<ScreenEventAboutButtonClick> {
  friend SingleInstanceClick<ScreenEventAboutButtonClick>;
  ScreenEventAboutButtonClick() = default;
};

}  // namespace Assets::Code::Screens::Events
