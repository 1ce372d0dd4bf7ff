/*
 * One macro list names the controls, and each use expands it with its own X: here into
 * enumerators, in InputDevice.cpp into the strings behind toString and inputControlFromName. Both
 * expansions keep the list's order, so a control's integer value is also its index into the name
 * table and into a device's value arrays.
 */
#pragma once
// The controls of a gamepad as actions bind to them. Sticks are split into four half-axes, each 0..1, so a
// binding to "left stick left" reads like a button that can be half pressed.

#include <optional>
#include <ostream>
#include <string_view>

namespace engine {

// None has to stay first: slot 0 is where InputDevice.cpp's index() sends out-of-range values, and
// set() refuses to write it. A control added here gets its name and array slot by itself, but an
// SDL controller leaves it at 0 until readController fills it.
#define ENGINE_INPUT_CONTROLS(X)                                                                      \
  X(None)                                                                                             \
  X(Action1)                                                                                          \
  X(Action2)                                                                                          \
  X(Action3)                                                                                          \
  X(Action4)                                                                                          \
  X(Back)                                                                                             \
  X(Start)                                                                                            \
  X(Pause)                                                                                            \
  X(Guide)                                                                                            \
  X(LeftBumper)                                                                                       \
  X(RightBumper)                                                                                      \
  X(LeftStickButton)                                                                                  \
  X(RightStickButton)                                                                                 \
  X(DPadUp)                                                                                           \
  X(DPadDown) X(DPadLeft) X(DPadRight) X(LeftTrigger) X(RightTrigger) X(LeftStickUp) X(LeftStickDown) \
      X(LeftStickLeft) X(LeftStickRight) X(RightStickUp) X(RightStickDown) X(RightStickLeft)          \
          X(RightStickRight)

// Action1..4 are the bottom, right, left and top face buttons.
enum class InputControlType : int {
#define ENGINE_CONTROL_ENUM(n) n,
  ENGINE_INPUT_CONTROLS(ENGINE_CONTROL_ENUM)
#undef ENGINE_CONTROL_ENUM
      Count
};

// Counts None as well: None is 0, RightStickRight is 26, so this is 27.
inline constexpr int kInputControlCount = static_cast<int>(InputControlType::Count);

const char* toString(InputControlType c);
// Matches the exact spelling, case included. "None" yields InputControlType::None, while an
// unknown name yields nullopt.
std::optional<InputControlType> inputControlFromName(std::string_view name);
inline std::ostream& operator<<(std::ostream& os, InputControlType c) {
  return os << toString(c);
}

}  // namespace engine
