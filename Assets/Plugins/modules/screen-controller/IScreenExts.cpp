/*
 * Joins a screen's base name and optional suffix into one name, which also serves as the default
 * log text of every IScreen.
 */
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"

namespace Assets::modules::screen_controller {

std::string IScreen::screenText() const {
  return IScreenExts::analyticsScreenName(*this);
}

std::string IScreenExts::analyticsScreenName(const IScreen& screen) {
  const std::string suffix = screen.nameSuffix();
  return suffix.empty() ? screen.baseScreenName() : screen.baseScreenName() + " " + suffix;
}

}  // namespace Assets::modules::screen_controller
