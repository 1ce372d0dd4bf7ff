// IScreenExts: names and tests over screens.
#pragma once

#include <algorithm>
#include <string>

#include "Assets/Plugins/modules/screen-controller/IScreen.hpp"

namespace Assets::modules::screen_controller::IScreenExts {

// The base name, then a space and the suffix when there is one: "Car Select", "Level Finished Desert".
std::string analyticsScreenName(const IScreen& screen);

// Whether the list holds the screen's type.
template <class TScreenType, class List>
bool isScreenNameInList(const IScreenT<TScreenType>& screen, const List& screenTypes) {
  const TScreenType t = screen.screenType();
  return std::any_of(std::begin(screenTypes), std::end(screenTypes), [&](const auto& x) { return x == t; });
}

}  // namespace Assets::modules::screen_controller::IScreenExts
