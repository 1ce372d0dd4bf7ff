/*
 * Turns the raw state of an SDL controller, or the values stored for a simulated one, into one
 * array of 0..1 control values per device. InputManager drives the private steps in a fixed order:
 * beginFrame saves the old values, readController fills in the new ones, finishFrame compares the
 * two. Presses, releases and the choice of active device all rest on that pair of arrays.
 */
#include "engine/input/InputDevice.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr const char* kControlNames[] = {
#define ENGINE_CONTROL_NAME(n) #n,
    ENGINE_INPUT_CONTROLS(ENGINE_CONTROL_NAME)
#undef ENGINE_CONTROL_NAME
};
// Fails the build if an enumerator is added outside the shared list, which would leave toString
// reading past the table.
static_assert(std::size(kControlNames) == static_cast<std::size_t>(kInputControlCount));

// Maps a value outside the enum to slot 0, so lookups stay in bounds: value() then gives 0 and
// toString() gives "None".
std::size_t index(InputControlType c) {
  const int i = static_cast<int>(c);
  return i > 0 && i < kInputControlCount ? static_cast<std::size_t>(i) : 0;
}

// NaN would pass through std::clamp unchanged, so non-finite input becomes 0 first; that includes
// +infinity, which does not become 1.
float clamp01(float v) {
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// Radial dead zone: the stick's direction is kept, its length rescaled from (dead zone..1) to (0..1).
Vector2 deadZone(float x, float y) {
  const float m = std::sqrt(x * x + y * y);
  // Also catches a centred stick, where m is 0 and the division below would fail.
  if (m <= InputDevice::kStickDeadZone) return {0.0f, 0.0f};
  // A deflection of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The cap matters on diagonals: (1, 1) has
  // length 1.41 and comes out as about (0.71, 0.71).
  const float scaled =
      std::min(1.0f, (m - InputDevice::kStickDeadZone) / (1.0f - InputDevice::kStickDeadZone));
  return {x / m * scaled, y / m * scaled};
}

// SDL axes run from -32768 to 32767, so full negative deflection divides to slightly under -1 and
// is cut off there.
float axis(SDL_GameController* c, SDL_GameControllerAxis a) {
  return std::max(-1.0f, static_cast<float>(SDL_GameControllerGetAxis(c, a)) / 32767.0f);
}

}  // namespace

const char* toString(InputControlType c) {
  return kControlNames[index(c)];
}

std::optional<InputControlType> inputControlFromName(std::string_view name) {
  for (int i = 0; i < kInputControlCount; ++i)
    if (name == kControlNames[i]) return static_cast<InputControlType>(i);
  return std::nullopt;
}

InputDevice::InputDevice(int id, std::string name, bool known, _SDL_GameController* controller)
    : id_(id), name_(std::move(name)), known_(known), controller_(controller) {}

float InputDevice::value(InputControlType c) const {
  return values_[index(c)];
}
float InputDevice::previousValue(InputControlType c) const {
  return previous_[index(c)];
}

// Joins the half-axes back into signed ones. A simulated device may have both halves set, and they
// then cancel out.
Vector2 InputDevice::leftStick() const {
  return {value(InputControlType::LeftStickRight) - value(InputControlType::LeftStickLeft),
          value(InputControlType::LeftStickUp) - value(InputControlType::LeftStickDown)};
}

Vector2 InputDevice::rightStick() const {
  return {value(InputControlType::RightStickRight) - value(InputControlType::RightStickLeft),
          value(InputControlType::RightStickUp) - value(InputControlType::RightStickDown)};
}

// Has to run before readController; afterwards both arrays would be equal and no press or release
// would show.
void InputDevice::beginFrame() {
  previous_ = values_;
}

void InputDevice::set(InputControlType c, float v) {
  if (const std::size_t i = index(c); i != 0) values_[i] = clamp01(v);
}

void InputDevice::readController() {
  // Simulated values are copied as they stand, without the dead zone, and persist because
  // simulated_ is not reset between frames.
  if (controller_ == nullptr) {
    values_ = simulated_;
    return;
  }
  SDL_GameController* c = controller_;
  struct ButtonMap {
    SDL_GameControllerButton button;
    InputControlType control;
  };
  static constexpr ButtonMap kButtons[] = {
      {SDL_CONTROLLER_BUTTON_A, InputControlType::Action1},
      {SDL_CONTROLLER_BUTTON_B, InputControlType::Action2},
      {SDL_CONTROLLER_BUTTON_X, InputControlType::Action3},
      {SDL_CONTROLLER_BUTTON_Y, InputControlType::Action4},
      {SDL_CONTROLLER_BUTTON_BACK, InputControlType::Back},
      {SDL_CONTROLLER_BUTTON_START, InputControlType::Start},
      {SDL_CONTROLLER_BUTTON_GUIDE, InputControlType::Guide},
      {SDL_CONTROLLER_BUTTON_MISC1, InputControlType::Pause},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, InputControlType::LeftBumper},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, InputControlType::RightBumper},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, InputControlType::LeftStickButton},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, InputControlType::RightStickButton},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, InputControlType::DPadUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, InputControlType::DPadDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, InputControlType::DPadLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, InputControlType::DPadRight},
  };
  for (const auto& b : kButtons) set(b.control, SDL_GameControllerGetButton(c, b.button) ? 1.0f : 0.0f);
  set(InputControlType::LeftTrigger, axis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
  set(InputControlType::RightTrigger, axis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
  // SDL's y axes grow downwards; ours grow upwards.
  const Vector2 l = deadZone(axis(c, SDL_CONTROLLER_AXIS_LEFTX), -axis(c, SDL_CONTROLLER_AXIS_LEFTY));
  // The dead zone takes x and y together, before the split into halves, since it depends on the
  // stick's whole length.
  const Vector2 r = deadZone(axis(c, SDL_CONTROLLER_AXIS_RIGHTX), -axis(c, SDL_CONTROLLER_AXIS_RIGHTY));
  set(InputControlType::LeftStickRight, std::max(0.0f, l.x));
  set(InputControlType::LeftStickLeft, std::max(0.0f, -l.x));
  set(InputControlType::LeftStickUp, std::max(0.0f, l.y));
  set(InputControlType::LeftStickDown, std::max(0.0f, -l.y));
  set(InputControlType::RightStickRight, std::max(0.0f, r.x));
  set(InputControlType::RightStickLeft, std::max(0.0f, -r.x));
  set(InputControlType::RightStickUp, std::max(0.0f, r.y));
  set(InputControlType::RightStickDown, std::max(0.0f, -r.y));
}

void InputDevice::finishFrame() {
  hadInput_ = false;
  for (std::size_t i = 1; i < values_.size(); ++i)
    if ((values_[i] > kPressThreshold) != (previous_[i] > kPressThreshold)) hadInput_ = true;
}

}  // namespace engine
