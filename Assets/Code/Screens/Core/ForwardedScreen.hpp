// ForwardedScreen<TBacking>: the module's per-visit screen, for the game's screen types. The game's
// per-visit screens derive from it and from GameUsableScreen, adding their own disposal.
#pragma once

#include <memory>

#include "Assets/Code/Screens/Core/ScreensEnum.hpp"
#include "Assets/Plugins/modules/screen-controller/ForwardedScreen.hpp"

namespace Assets::Code::Screens {

template <class TBacking>
class ForwardedScreen : public Assets::modules::screen_controller::ForwardedScreen<TBacking, ScreensEnum> {
 public:
  explicit ForwardedScreen(std::shared_ptr<TBacking> backing)
      : Assets::modules::screen_controller::ForwardedScreen<TBacking, ScreensEnum>(std::move(backing)) {}
};

}  // namespace Assets::Code::Screens
