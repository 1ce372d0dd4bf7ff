#include "engine/input/Input.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/input/PlayerActionSet.hpp"
#include "engine/input/SimulatedInput.hpp"

namespace engine {

namespace {

// Live inputs, oldest first; the current one is the newest.
std::vector<Input*>& liveInputs() {
  static std::vector<Input*> inputs;
  return inputs;
}

bool validKey(KeyCode k) {
  const int i = static_cast<int>(k);
  return i > 0 && i < kKeyCodeCount;
}

std::size_t keyIndex(KeyCode k) {
  return static_cast<std::size_t>(k);
}

bool validButton(int b) {
  return b >= 0 && b < Input::kMouseButtons;
}

Vector3 finiteOrZero(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) ? v : Vector3{};
}

}  // namespace

const char* toString(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Canceled:
      return "Canceled";
  }
  return "Began";
}

Input::Input() : simulated_(std::make_unique<SimulatedInput>(*this)) {
  using K = KeyCode;
  using C = InputControlType;
  defineAxis("Horizontal", {K::LeftArrow, K::Keypad4}, {K::RightArrow, K::Keypad6}, C::LeftStickLeft,
             C::LeftStickRight);
  defineAxis("Vertical", {K::DownArrow, K::Keypad2}, {K::UpArrow, K::Keypad8}, C::LeftStickDown,
             C::LeftStickUp);
  liveInputs().push_back(this);
}

Input::~Input() {
  if (accelSensor_ != nullptr) SDL_SensorClose(accelSensor_);
  if (gyroSensor_ != nullptr) SDL_SensorClose(gyroSensor_);
  std::erase(liveInputs(), this);
}

Input* Input::current() {
  return liveInputs().empty() ? nullptr : liveInputs().back();
}

void Input::beginFrame() {
  ++frame_;
  down_.reset();
  up_.reset();
  mouseDown_.reset();
  mouseUp_.reset();
  scroll_ = {};

  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  for (int id : endNextFrame_)
    for (Touch& t : touches_)
      if (t.fingerId == id) t.phase = TouchPhase::Ended;
  endNextFrame_.clear();

  std::vector<Event> events = std::move(queue_);
  queue_.clear();
  for (const Event& e : events) apply(e);
  std::vector<AxisEvent> axes = std::move(axisQueue_);
  axisQueue_.clear();
  for (const AxisEvent& a : axes) applyAxis(a);

  readSensors();
  devices_.beginFrame();
  PlayerActionSet::updateAll(*this);
}

void Input::apply(const Event& ev) {
  if (const auto* k = std::get_if<KeyEvent>(&ev)) {
    if (!validKey(k->key)) return;
    const std::size_t i = keyIndex(k->key);
    if (k->down && !held_[i]) {
      down_.set(i);
      held_.set(i);
    } else if (!k->down && held_[i]) {
      up_.set(i);
      held_.reset(i);
    }
  } else if (const auto* b = std::get_if<ButtonEvent>(&ev)) {
    if (!validButton(b->button)) return;
    const auto i = static_cast<std::size_t>(b->button);
    if (b->down && !mouseHeld_[i]) {
      mouseDown_.set(i);
      mouseHeld_.set(i);
    } else if (!b->down && mouseHeld_[i]) {
      mouseUp_.set(i);
      mouseHeld_.reset(i);
    }
  } else if (const auto* m = std::get_if<MoveEvent>(&ev)) {
    mouse_ = m->position;
  } else if (const auto* s = std::get_if<ScrollEvent>(&ev)) {
    scroll_ = scroll_ + s->delta;
  } else if (const auto* t = std::get_if<TouchEvent>(&ev)) {
    applyTouch(*t);
  } else if (const auto* se = std::get_if<SensorEvent>(&ev)) {
    (se->gyro ? simulatedGyro_ : simulatedAcceleration_) = finiteOrZero(se->value);
  }
}

void Input::applyAxis(const AxisEvent& a) {
  std::erase_if(axisOverrides_, [&](const AxisOverride& o) { return o.name == a.name; });
  if (a.set)
    axisOverrides_.push_back({a.name, std::isfinite(a.value) ? std::clamp(a.value, -1.0f, 1.0f) : 0.0f});
}

void Input::applyTouch(const TouchEvent& e) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Touch& t) { return t.fingerId == e.fingerId; });
  switch (e.phase) {
    case TouchPhase::Began:
      if (it != touches_.end()) touches_.erase(it);  // a stale touch with the same id: the new one wins
      touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (it == touches_.end()) return;
      it->deltaPosition = it->deltaPosition + (e.position - it->position);
      it->position = e.position;
      if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (it == touches_.end()) return;
      it->deltaPosition = it->deltaPosition + (e.position - it->position);
      it->position = e.position;
      // A touch that began in this same frame shows as Began now and ends in the next frame.
      if (it->phase == TouchPhase::Began)
        endNextFrame_.push_back(e.fingerId);
      else
        it->phase = e.phase;
      break;
  }
  if (e.moveMouse && touchesMoveMouse_ && !touches_.empty() && touches_.front().fingerId == e.fingerId)
    mouse_ = e.position;
}

void Input::readSensors() {
  float data[3] = {0, 0, 0};
  if (accelSensor_ != nullptr && SDL_SensorGetData(accelSensor_, data, 3) == 0)
    // SDL gives m/s² with gravity pointing away from the screen when the device lies flat; ours is in g,
    // pointing into the screen.
    acceleration_ = finiteOrZero(
        {-data[0] / SDL_STANDARD_GRAVITY, -data[1] / SDL_STANDARD_GRAVITY, -data[2] / SDL_STANDARD_GRAVITY});
  else
    acceleration_ = simulatedAcceleration_;
  Vector3 rate = simulatedGyro_;
  if (gyroSensor_ != nullptr && SDL_SensorGetData(gyroSensor_, data, 3) == 0)
    rate = finiteOrZero({data[0], data[1], data[2]});
  gyro_.rotationRate = gyro_.enabled ? rate : Vector3{};
  gyro_.rotationRateUnbiased = gyro_.rotationRate;
}

void Input::setGyroEnabled(bool enabled) {
  gyro_.enabled = enabled;
  if (!enabled) gyro_.rotationRate = gyro_.rotationRateUnbiased = {};
}

bool Input::getKey(KeyCode key) const {
  return validKey(key) && held_[keyIndex(key)];
}
bool Input::getKeyDown(KeyCode key) const {
  return validKey(key) && down_[keyIndex(key)];
}
bool Input::getKeyUp(KeyCode key) const {
  return validKey(key) && up_[keyIndex(key)];
}

bool Input::getMouseButton(int b) const {
  return validButton(b) && mouseHeld_[static_cast<std::size_t>(b)];
}
bool Input::getMouseButtonDown(int b) const {
  return validButton(b) && mouseDown_[static_cast<std::size_t>(b)];
}
bool Input::getMouseButtonUp(int b) const {
  return validButton(b) && mouseUp_[static_cast<std::size_t>(b)];
}

const Touch& Input::getTouch(int index) const {
  if (index < 0 || index >= touchCount())
    throw std::out_of_range(fmt::format("touch index {} is outside 0..{}", index, touchCount() - 1));
  return touches_[static_cast<std::size_t>(index)];
}

void Input::defineAxis(const std::string& name, std::vector<KeyCode> negative, std::vector<KeyCode> positive,
                       InputControlType stickNegative, InputControlType stickPositive) {
  std::erase_if(axes_, [&](const Axis& a) { return a.name == name; });
  axes_.push_back({name, std::move(negative), std::move(positive), stickNegative, stickPositive});
}

float Input::getAxisRaw(std::string_view name) const {
  for (const AxisOverride& o : axisOverrides_)
    if (o.name == name) return o.value;
  for (const Axis& a : axes_) {
    if (a.name != name) continue;
    auto anyHeld = [&](const std::vector<KeyCode>& keys) {
      return std::any_of(keys.begin(), keys.end(), [&](KeyCode k) { return getKey(k); });
    };
    const float keys = (anyHeld(a.positive) ? 1.0f : 0.0f) - (anyHeld(a.negative) ? 1.0f : 0.0f);
    if (keys != 0.0f) return keys;
    float stick = 0.0f;
    for (const auto& d : devices_.devices()) {
      const float v = d->value(a.stickPositive) - d->value(a.stickNegative);
      if (std::fabs(v) > std::fabs(stick)) stick = v;
    }
    return stick;
  }
  throw std::invalid_argument(fmt::format("no input axis is named \"{}\"", name));
}

void Input::setScreenSize(int width, int height) {
  if (width > 0 && height > 0) {
    screenWidth_ = width;
    screenHeight_ = height;
  }
}

Vector2 Input::fromSdl(float x, float y, std::uint32_t windowId) const {
  int h = screenHeight_;
  if (SDL_Window* w = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(w, nullptr, &h);
  return {x, static_cast<float>(h - 1) - y};
}

void Input::openSdlSensors() {
  if (SDL_WasInit(SDL_INIT_SENSOR) == 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    const SDL_SensorType type = SDL_SensorGetDeviceType(i);
    if (type == SDL_SENSOR_ACCEL && accelSensor_ == nullptr) accelSensor_ = SDL_SensorOpen(i);
    if (type == SDL_SENSOR_GYRO && gyroSensor_ == nullptr) gyroSensor_ = SDL_SensorOpen(i);
  }
}

bool Input::handleSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat == 0)
        push(KeyEvent{keyCodeFromSdl(e.key.keysym.sym, e.key.keysym.scancode), e.type == SDL_KEYDOWN});
      return true;
    case SDL_MOUSEMOTION:
      push(MoveEvent{
          fromSdl(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), e.motion.windowID)});
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Buttons SDL makes up from touches are skipped: touches are reported as touches, and only their
      // position is mirrored to the mouse.
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      const int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                    : e.button.button == SDL_BUTTON_RIGHT  ? 1
                    : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                           : -1;
      push(MoveEvent{
          fromSdl(static_cast<float>(e.button.x), static_cast<float>(e.button.y), e.button.windowID)});
      if (b >= 0) push(ButtonEvent{b, e.type == SDL_MOUSEBUTTONDOWN});
      return true;
    }
    case SDL_MOUSEWHEEL:
      push(ScrollEvent{{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int w = screenWidth_, h = screenHeight_;
      if (SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(win, &w, &h);
      const Vector2 p{e.tfinger.x * static_cast<float>(w), (1.0f - e.tfinger.y) * static_cast<float>(h)};
      const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
      push(TouchEvent{static_cast<int>(e.tfinger.fingerId), phase, p, false});
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      return devices_.handleSdlEvent(e);
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_SENSORUPDATE:
    case SDL_CONTROLLERSENSORUPDATE:
      return true;  // read at the frame's start instead
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) setScreenSize(e.window.data1, e.window.data2);
      return false;
    default:
      return false;
  }
}

// SimulatedInput: every call is one queued event.

void SimulatedInput::keyDown(KeyCode key) {
  input_.push(Input::KeyEvent{key, true});
}
void SimulatedInput::keyUp(KeyCode key) {
  input_.push(Input::KeyEvent{key, false});
}
void SimulatedInput::tapKey(KeyCode key) {
  keyDown(key);
  keyUp(key);
}
void SimulatedInput::moveMouse(Vector2 p) {
  input_.push(Input::MoveEvent{p});
}
void SimulatedInput::mouseButtonDown(int b) {
  input_.push(Input::ButtonEvent{b, true});
}
void SimulatedInput::mouseButtonUp(int b) {
  input_.push(Input::ButtonEvent{b, false});
}
void SimulatedInput::scroll(Vector2 d) {
  input_.push(Input::ScrollEvent{d});
}
void SimulatedInput::touchBegin(int id, Vector2 p) {
  input_.push(Input::TouchEvent{id, TouchPhase::Began, p, true});
}
void SimulatedInput::touchMove(int id, Vector2 p) {
  input_.push(Input::TouchEvent{id, TouchPhase::Moved, p, true});
}
void SimulatedInput::touchEnd(int id, Vector2 p) {
  input_.push(Input::TouchEvent{id, TouchPhase::Ended, p, true});
}
void SimulatedInput::touchCancel(int id) {
  Vector2 p;
  for (const Touch& t : input_.touches_)
    if (t.fingerId == id) p = t.position;
  input_.push(Input::TouchEvent{id, TouchPhase::Canceled, p, false});
}
void SimulatedInput::setAcceleration(Vector3 g) {
  input_.push(Input::SensorEvent{false, g});
}
void SimulatedInput::setRotationRate(Vector3 r) {
  input_.push(Input::SensorEvent{true, r});
}
void SimulatedInput::setAxisRaw(const std::string& name, float v) {
  input_.axisQueue_.push_back(Input::AxisEvent{name, true, v});
}
void SimulatedInput::releaseAxis(const std::string& name) {
  input_.axisQueue_.push_back(Input::AxisEvent{name, false, 0.0f});
}
int SimulatedInput::attachGamepad(const std::string& name, bool known) {
  return input_.devices_.attachSimulated(name, known);
}
void SimulatedInput::detachGamepad(int id) {
  input_.devices_.detachSimulated(id);
}
void SimulatedInput::setControl(int id, InputControlType c, float v) {
  input_.devices_.setSimulatedControl(id, c, v);
}
void SimulatedInput::setStick(int id, bool left, Vector2 v) {
  input_.devices_.setSimulatedStick(id, left, v);
}

}  // namespace engine
