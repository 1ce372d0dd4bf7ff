#pragma once
// The input of one frame: keys, mouse, touches, motion sensors, named axes and the gamepads.
//
// What arrives between two frames (SDL events in a window, or the calls of a test through SimulatedInput)
// is queued; `beginFrame`, called by the input module at the start of every frame, applies it in order, so
// all of the frame's code sees the same state. "Down" and "up" are true for the one frame in which the
// key or button went down or up; a press and release between two frames reads as both down and up in the
// next frame (and not held), so no tap is lost.
//
// Positions are in pixels with the origin at the bottom left of the screen. The back key is Escape.
//
// Contents: Gyroscope; Input (frame, keys, mouse, touches, sensors, axes, devices, SDL events).

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/input/InputManager.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/Touch.hpp"

union SDL_Event;
struct _SDL_Sensor;

namespace engine {

class SimulatedInput;

// Rotation rate of the device in radians per second about x (right), y (up) and z (towards the viewer).
// Off until enabled; while off it reads zero.
struct Gyroscope {
  bool enabled = false;
  Vector3 rotationRate;
  // The rotation rate with the sensor's drift removed (the same as rotationRate for SDL and simulated
  // sensors, which report no drift).
  Vector3 rotationRateUnbiased;
};

class Input {
 public:
  static constexpr int kMouseButtons = 3;  // 0 left (primary), 1 right, 2 middle

  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The most recently made Input still alive (the engine's), or nullptr.
  static Input* current();

  // Applies everything queued since the last call and starts a new input frame.
  void beginFrame();
  // Input frames begun so far.
  std::uint64_t frame() const { return frame_; }

  // Keys.
  bool getKey(KeyCode key) const;
  bool getKeyDown(KeyCode key) const;
  bool getKeyUp(KeyCode key) const;
  bool anyKey() const { return held_.any(); }
  bool anyKeyDown() const { return down_.any(); }
  // The back key (Escape on desktop, the system back button on a phone) went down this frame.
  bool backKeyDown() const { return getKeyDown(KeyCode::Escape); }

  // Mouse. `button` outside 0..2 reads false.
  bool getMouseButton(int button) const;
  bool getMouseButtonDown(int button) const;
  bool getMouseButtonUp(int button) const;
  // z is always 0. When touches drive the mouse (see `setTouchesMoveMouse`) it is the first touch's place.
  Vector3 mousePosition() const { return {mouse_.x, mouse_.y, 0.0f}; }
  Vector2 mouseScrollDelta() const { return scroll_; }

  // Touches, in the order they began.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Throws std::out_of_range for an index outside 0..touchCount()-1.
  const Touch& getTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  // Simulated touches also move the mouse position (as a phone's engine reports the touch there); on by
  // default. SDL does the same for real touch screens by itself.
  void setTouchesMoveMouse(bool on) { touchesMoveMouse_ = on; }

  // Motion sensors: acceleration in units of g (a device lying flat, screen up, reads (0, 0, -1)).
  Vector3 acceleration() const { return acceleration_; }
  const Gyroscope& gyro() const { return gyro_; }
  void setGyroEnabled(bool enabled);
  // True when SDL found a real accelerometer / gyroscope; otherwise the simulated values are read.
  bool hasAccelerometer() const { return accelSensor_ != nullptr; }
  bool hasGyroscope() const { return gyroSensor_ != nullptr; }

  // Named axes, raw: -1, 0 or 1 from keys, or the stick's value. "Horizontal" reads the left and right
  // arrows, keypad 4 and 6 and the left stick's x; "Vertical" the up and down arrows, keypad 8 and 2 and
  // the left stick's y. An unknown name throws std::invalid_argument.
  float getAxisRaw(std::string_view name) const;
  // Adds or replaces an axis.
  void defineAxis(const std::string& name, std::vector<KeyCode> negative, std::vector<KeyCode> positive,
                  InputControlType stickNegative = InputControlType::None,
                  InputControlType stickPositive = InputControlType::None);

  // Screen size in pixels, for flipping SDL's top-down coordinates.
  void setScreenSize(int width, int height);
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  // The gamepads.
  InputManager& devices() { return devices_; }
  const InputManager& devices() const { return devices_; }

  // Takes an SDL event; true when it was input (keys, mouse, touch, controllers, sensors). Other events
  // (quit, window) are left to the caller.
  bool handleSdlEvent(const SDL_Event& e);
  // Opens the first accelerometer and gyroscope SDL knows of (needs SDL_INIT_SENSOR); without them the
  // simulated values stay in use.
  void openSdlSensors();

  // The test's hands: queue keys, buttons, touches and sensor values for the next frame.
  SimulatedInput& simulated() { return *simulated_; }

 private:
  friend class SimulatedInput;
  struct KeyEvent {
    KeyCode key;
    bool down;
  };
  struct ButtonEvent {
    int button;
    bool down;
  };
  struct MoveEvent {
    Vector2 position;
  };
  struct ScrollEvent {
    Vector2 delta;
  };
  struct TouchEvent {
    int fingerId;
    TouchPhase phase;  // Began, Moved, Ended or Canceled
    Vector2 position;
    bool moveMouse;
  };
  struct SensorEvent {
    bool gyro;
    Vector3 value;
  };
  struct AxisEvent {
    std::string name;
    bool set;
    float value;
  };
  using Event = std::variant<KeyEvent, ButtonEvent, MoveEvent, ScrollEvent, TouchEvent, SensorEvent>;
  struct Axis {
    std::string name;
    std::vector<KeyCode> negative, positive;
    InputControlType stickNegative, stickPositive;
  };
  struct AxisOverride {
    std::string name;
    float value;
  };

  void push(Event e) { queue_.push_back(std::move(e)); }
  void apply(const Event& e);
  void applyTouch(const TouchEvent& e);
  void applyAxis(const AxisEvent& e);
  void readSensors();
  Vector2 fromSdl(float x, float y, std::uint32_t windowId) const;

  std::uint64_t frame_ = 0;
  std::vector<Event> queue_;
  std::vector<AxisEvent> axisQueue_;  // kept apart: an axis pin does not depend on the other events' order
  std::bitset<kKeyCodeCount> held_, down_, up_;
  std::bitset<kMouseButtons> mouseHeld_, mouseDown_, mouseUp_;
  Vector2 mouse_;
  Vector2 scroll_;
  std::vector<Touch> touches_;
  std::vector<int> endNextFrame_;  // touches that began and ended between the same two frames
  bool touchesMoveMouse_ = true;
  Vector3 acceleration_;
  Vector3 simulatedAcceleration_;
  Gyroscope gyro_;
  Vector3 simulatedGyro_;
  _SDL_Sensor* accelSensor_ = nullptr;
  _SDL_Sensor* gyroSensor_ = nullptr;
  std::vector<Axis> axes_;
  std::vector<AxisOverride> axisOverrides_;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  InputManager devices_;
  std::unique_ptr<SimulatedInput> simulated_;
};

}  // namespace engine
