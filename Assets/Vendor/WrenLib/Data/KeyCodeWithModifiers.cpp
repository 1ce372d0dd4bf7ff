/*
 * Checks a shortcut against the engine's current input. getKeyDown asks for the key press first
 * and then leaves the modifiers to modifiersValid, which stops at the first required one that is
 * not held.
 */
#include "Assets/Vendor/WrenLib/Data/KeyCodeWithModifiers.hpp"

#include <initializer_list>

#include "engine/input/Input.hpp"

namespace com::quillbeam::WrenLib::Data {

namespace {

// Without an input system nothing is held.
bool anyHeld(const engine::Input* input, std::initializer_list<engine::KeyCode> keys) {
  if (input == nullptr) return false;
  for (const auto key : keys)
    if (input->getKey(key)) return true;
  return false;
}

}  // namespace

bool KeyCodeWithModifiers::modifiersValid() const {
  using engine::KeyCode;
  const engine::Input* input = engine::Input::current();
  // A modifier that is not required skips its key check, so a shortcut without modifiers is valid
  // even when there is no input system.
  if (shift && !anyHeld(input, {KeyCode::LeftShift, KeyCode::RightShift})) return false;
  if (alt && !anyHeld(input, {KeyCode::LeftAlt, KeyCode::RightAlt, KeyCode::AltGr})) return false;
  if (ctrl && !anyHeld(input, {KeyCode::LeftControl, KeyCode::RightControl})) return false;
  return true;
}

bool KeyCodeWithModifiers::getKeyDown() const {
  const engine::Input* input = engine::Input::current();
  return input != nullptr && input->getKeyDown(keyCode) && modifiersValid();
}

}  // namespace com::quillbeam::WrenLib::Data
