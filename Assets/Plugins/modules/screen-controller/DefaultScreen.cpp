/*
 * Derives a screen's readable name from its type text and polls the back key for DefaultScreen.
 */
#include "Assets/Plugins/modules/screen-controller/DefaultScreen.hpp"

#include <regex>

#include "engine/input/Input.hpp"
#include "engine/input/InputControlType.hpp"
#include "engine/input/InputDevice.hpp"
#include "engine/input/InputManager.hpp"

namespace Assets::modules::screen_controller {

std::string computeBaseScreenName(const std::string& screenTypeText) {
  // Only a lowercase letter directly before a capital gets a space, so "ABTest" and "Level2Boss"
  // stay unchanged.
  static const std::regex baseScreenNameRegex("([a-z])([A-Z])");
  return std::regex_replace(screenTypeText, baseScreenNameRegex, "$1 $2");
}

bool backKeyWentDown() {
  const auto* input = engine::Input::current();
  if (!input) return false;
  if (input->backKeyDown()) return true;
  // Entries can be null, hence the test before each one.
  for (const auto& d : input->devices().devices())
    if (d && d->wasPressed(engine::InputControlType::Back)) return true;
  return false;
}

}  // namespace Assets::modules::screen_controller
