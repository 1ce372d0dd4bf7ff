#pragma once
// One attached gamepad: an SDL game controller, or a simulated one that tests drive. Control values are
// read once per frame (at the frame's start) and stay fixed for the frame.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Vector2.hpp"
#include "engine/input/InputControlType.hpp"

struct _SDL_GameController;

namespace engine {

class InputDevice {
 public:
  // Above this a control counts as pressed.
  static constexpr float kPressThreshold = 0.5f;
  // Stick deflections below this (of full scale) read as 0; the rest is rescaled to 0..1.
  static constexpr float kStickDeadZone = 0.2f;

  InputDevice(int id, std::string name, bool known, _SDL_GameController* controller);
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;

  // SDL's joystick instance id, or a negative id for simulated devices.
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  // False for a controller SDL has no button mapping for.
  bool known() const { return known_; }
  bool simulated() const { return controller_ == nullptr; }

  // 0..1 this frame / in the previous frame.
  float value(InputControlType c) const;
  float previousValue(InputControlType c) const;
  bool isPressed(InputControlType c) const { return value(c) > kPressThreshold; }
  bool wasPressed(InputControlType c) const { return isPressed(c) && previousValue(c) <= kPressThreshold; }
  bool wasReleased(InputControlType c) const { return !isPressed(c) && previousValue(c) > kPressThreshold; }
  // x right, y up, each -1..1 after the dead zone.
  Vector2 leftStick() const;
  Vector2 rightStick() const;
  // True when any control changed by more than the press threshold's worth this frame (which makes the
  // device the active one).
  bool hadInput() const { return hadInput_; }

 private:
  friend class InputManager;
  void beginFrame();  // keeps this frame's values as the previous ones
  void readController();
  void set(InputControlType c, float v);
  void finishFrame();

  int id_;
  std::string name_;
  bool known_;
  _SDL_GameController* controller_;
  std::array<float, kInputControlCount> values_{};
  std::array<float, kInputControlCount> previous_{};
  std::array<float, kInputControlCount> simulated_{};
  bool hadInput_ = false;
};

}  // namespace engine
