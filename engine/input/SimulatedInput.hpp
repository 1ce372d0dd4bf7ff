#pragma once
// How tests (and headless runs) play the player: each call queues an input event that the next
// `Input::beginFrame` applies, in call order. Positions are pixels from the bottom left.

#include <string>

#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/input/InputControlType.hpp"
#include "engine/input/KeyCode.hpp"

namespace engine {

class Input;

class SimulatedInput {
 public:
  explicit SimulatedInput(Input& input) : input_(input) {}

  void keyDown(KeyCode key);
  void keyUp(KeyCode key);
  // Down and up before the next frame: that frame reads the key as down and up.
  void tapKey(KeyCode key);

  void moveMouse(Vector2 position);
  void mouseButtonDown(int button = 0);
  void mouseButtonUp(int button = 0);
  void scroll(Vector2 delta);

  void touchBegin(int fingerId, Vector2 position);
  void touchMove(int fingerId, Vector2 position);
  void touchEnd(int fingerId, Vector2 position);
  void touchCancel(int fingerId);

  // Read while the real sensor is missing.
  void setAcceleration(Vector3 g);
  void setRotationRate(Vector3 radiansPerSecond);

  // Pins a named axis to `value` until `releaseAxis`, whatever the keys and sticks say.
  void setAxisRaw(const std::string& name, float value);
  void releaseAxis(const std::string& name);

  // Gamepads (see InputManager for the ids).
  int attachGamepad(const std::string& name = "Simulated Gamepad", bool known = true);
  void detachGamepad(int id);
  void setControl(int id, InputControlType control, float value);
  void pressControl(int id, InputControlType control) { setControl(id, control, 1.0f); }
  void releaseControl(int id, InputControlType control) { setControl(id, control, 0.0f); }
  void setStick(int id, bool left, Vector2 value);

 private:
  Input& input_;
};

}  // namespace engine
