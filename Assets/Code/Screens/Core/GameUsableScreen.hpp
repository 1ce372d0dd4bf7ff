// GameUsableScreen: the game's history element, a disposable screen of ScreensEnum that says which
// currency counters go over it.
#pragma once

#include <memory>

#include "Assets/Code/Screens/Core/IScreenWithCoinsView.hpp"
#include "Assets/Code/Screens/Core/ScreensEnum.hpp"
#include "Assets/Plugins/modules/screen-controller/IUsableScreen.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace Assets::Code::Screens {

class GameUsableScreen : public Assets::modules::screen_controller::IUsableScreenT<ScreensEnum> {
 public:
  // Not owning: the screen itself when it shows counters.
  virtual com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() = 0;
};

}  // namespace Assets::Code::Screens
