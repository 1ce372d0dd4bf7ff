// DefaultScreen: the module's long-lived screen base, for the game's screen types.
#pragma once

#include <string>

#include "Assets/Code/Screens/Core/ScreensEnum.hpp"
#include "Assets/Plugins/modules/screen-controller/DefaultScreen.hpp"

namespace Assets::Code::Screens {

class DefaultScreen : public Assets::modules::screen_controller::DefaultScreen<ScreensEnum> {
 protected:
  DefaultScreen(ScreensEnum screenType, std::string nameSuffix)
      : Assets::modules::screen_controller::DefaultScreen<ScreensEnum>(screenType, std::move(nameSuffix)) {}
};

}  // namespace Assets::Code::Screens
