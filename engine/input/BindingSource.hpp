#pragma once
// What an action listens to: a keyboard key, or a control on any attached gamepad.

#include <string>

#include "engine/input/InputControlType.hpp"
#include "engine/input/KeyCode.hpp"

namespace engine {

struct BindingSource {
  enum class Kind { Key, Control };
  Kind kind = Kind::Key;
  KeyCode key = KeyCode::None;
  InputControlType control = InputControlType::None;

  static BindingSource ofKey(KeyCode k) { return {Kind::Key, k, InputControlType::None}; }
  static BindingSource ofControl(InputControlType c) { return {Kind::Control, KeyCode::None, c}; }
  friend bool operator==(const BindingSource&, const BindingSource&) = default;
};

// "Key Space", "Control Action1".
std::string toString(const BindingSource& b);

}  // namespace engine
