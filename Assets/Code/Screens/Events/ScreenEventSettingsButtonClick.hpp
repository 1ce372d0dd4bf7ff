// ScreenEventSettingsButtonClick: show the settings screen. One shared instance.
#pragma once

#include "Assets/Code/Screens/Events/SingleInstanceClick.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventSettingsButtonClick final : public SingleInstanceClick<ScreenEventSettingsButtonClick> {
  friend SingleInstanceClick<ScreenEventSettingsButtonClick>;
  ScreenEventSettingsButtonClick() = default;
};

}  // namespace Assets::Code::Screens::Events
