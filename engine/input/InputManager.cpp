/*
 * Owns the attached gamepads and applies changes to them once per frame. SDL events and the
 * simulated calls only append to one pending queue; beginFrame then replays it in order, reads the
 * devices and picks the active one, running listeners along the way. Devices live on the heap, so
 * the active pointer and the references given to listeners survive growth of the device vector,
 * but not the device's detach.
 */
#include "engine/input/InputManager.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
enum Kind { kAttached = 0, kDetached = 1, kActive = 2 };
}

InputManager::InputManager() = default;

InputManager::~InputManager() {
  for (auto& d : devices_)
    if (d->controller_ != nullptr) SDL_GameControllerClose(d->controller_);
  // Controllers opened by an event but not yet attached by beginFrame are held only in the queue.
  for (auto& p : pending_)
    if (p.device && p.device->controller_ != nullptr) SDL_GameControllerClose(p.device->controller_);
}

InputDevice* InputManager::find(int id) const {
  for (const auto& d : devices_)
    if (d->id() == id) return d.get();
  return nullptr;
}

InputManager::ListenerId InputManager::add(int kind, DeviceListener f) {
  const ListenerId id = nextListener_++;
  listeners_.push_back({id, kind, std::move(f)});
  return id;
}

InputManager::ListenerId InputManager::onDeviceAttached(DeviceListener f) {
  return add(kAttached, std::move(f));
}
InputManager::ListenerId InputManager::onDeviceDetached(DeviceListener f) {
  return add(kDetached, std::move(f));
}
InputManager::ListenerId InputManager::onActiveDeviceChanged(DeviceListener f) {
  return add(kActive, std::move(f));
}

void InputManager::removeListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void InputManager::notify(int kind, InputDevice& d) {
  // A copy: listeners may add or remove listeners.
  const std::vector<Listener> ls = listeners_;
  // Working on the copy means a listener removed during this round is still called in it, and one
  // added waits for the next.
  for (const Listener& l : ls)
    if (l.kind == kind) l.f(d);
}

void InputManager::setActive(InputDevice* d) {
  if (d == active_) return;
  active_ = d;
  if (d != nullptr) notify(kActive, *d);
}

bool InputManager::handleSdlEvent(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    // For an added event `which` is a device index, good only for opening; for a removed event it
    // is the instance id. Devices are therefore keyed by the instance id asked for below.
    SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
    if (c == nullptr) return true;
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    const bool dup =
        find(id) != nullptr || std::any_of(pending_.begin(), pending_.end(), [id](const Pending& p) {
          return p.kind == Pending::AttachSdl && p.id == id;
        });
    if (dup) {
      SDL_GameControllerClose(c);  // SDL counts opens; this one balances ours
      return true;
    }
    const char* name = SDL_GameControllerName(c);
    Pending p{Pending::AttachSdl,
              id,
              name != nullptr ? name : "Controller",
              true,
              InputControlType::None,
              0.0f,
              nullptr};
    p.device = std::make_unique<InputDevice>(id, p.name, true, c);
    pending_.push_back(std::move(p));
    return true;
  }
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    pending_.push_back(
        {Pending::DetachSdl, e.cdevice.which, {}, true, InputControlType::None, 0.0f, nullptr});
    return true;
  }
  return false;
}

// Ids count down from -1 and are not reused. The id is returned at once, so controls can be queued
// for the device before it is attached.
int InputManager::attachSimulated(const std::string& name, bool known) {
  const int id = nextSimulatedId_--;
  pending_.push_back({Pending::AttachSim, id, name, known, InputControlType::None, 0.0f, nullptr});
  return id;
}

void InputManager::detachSimulated(int id) {
  pending_.push_back({Pending::DetachSim, id, {}, true, InputControlType::None, 0.0f, nullptr});
}

void InputManager::setSimulatedControl(int id, InputControlType control, float value) {
  pending_.push_back({Pending::SetControl, id, {}, true, control, value, nullptr});
}

// Writes all four halves so the opposite direction is cleared: x = -0.5 sets left to 0.5 and right
// to 0.
void InputManager::setSimulatedStick(int id, bool left, Vector2 v) {
  using C = InputControlType;
  setSimulatedControl(id, left ? C::LeftStickRight : C::RightStickRight, std::max(0.0f, v.x));
  setSimulatedControl(id, left ? C::LeftStickLeft : C::RightStickLeft, std::max(0.0f, -v.x));
  setSimulatedControl(id, left ? C::LeftStickUp : C::RightStickUp, std::max(0.0f, v.y));
  setSimulatedControl(id, left ? C::LeftStickDown : C::RightStickDown, std::max(0.0f, -v.y));
}

void InputManager::detach(int id) {
  auto it = std::find_if(devices_.begin(), devices_.end(), [id](const auto& d) { return d->id() == id; });
  if (it == devices_.end()) return;
  // Keeps the device alive for the listeners although find() no longer returns it; its controller
  // is closed only after they have run.
  std::unique_ptr<InputDevice> gone = std::move(*it);
  devices_.erase(it);
  if (active_ == gone.get()) active_ = nullptr;
  notify(kDetached, *gone);
  if (gone->controller_ != nullptr) SDL_GameControllerClose(gone->controller_);
  // Falls back to the most recently attached device left. Losing a device that was not active
  // changes nothing here.
  if (active_ == nullptr && !devices_.empty()) setActive(devices_.back().get());
}

void InputManager::beginFrame() {
  for (auto& d : devices_) d->beginFrame();
  // Taking the queue out first lets listeners queue further changes; those land in pending_ and
  // wait for the next frame.
  std::vector<Pending> pending = std::move(pending_);
  pending_.clear();
  for (Pending& p : pending) {
    switch (p.kind) {
      case Pending::AttachSdl:
      case Pending::AttachSim: {
        if (p.kind == Pending::AttachSim)
          p.device = std::make_unique<InputDevice>(p.id, p.name, p.known, nullptr);
        InputDevice& d = *p.device;
        devices_.push_back(std::move(p.device));
        // Reading before notifying gives listeners current values. A simulated control queued
        // after the attach is applied later in this loop, so it does count as a press in this
        // frame.
        d.readController();
        d.beginFrame();  // a control held while attaching is not a press in the attach frame
        notify(kAttached, d);
        setActive(&d);
        break;
      }
      case Pending::DetachSdl:
      case Pending::DetachSim:
        detach(p.id);
        break;
      case Pending::SetControl: {
        InputDevice* d = find(p.id);
        if (d == nullptr) break;  // detached, or never attached
        // None, out-of-range controls and SDL devices are ignored. The value goes to simulated_,
        // and the readController call below makes it visible.
        if (const int i = static_cast<int>(p.control); d->simulated() && i > 0 && i < kInputControlCount)
          d->simulated_[static_cast<std::size_t>(i)] =
              std::isfinite(p.value) ? std::clamp(p.value, 0.0f, 1.0f) : 0.0f;
        break;
      }
    }
  }
  // Active changes are announced only after every device has been read, so listeners see a
  // consistent frame. If several devices had input, the one attached last wins; if none had, the
  // active device stays.
  InputDevice* hadInput = nullptr;
  for (auto& d : devices_) {
    d->readController();
    d->finishFrame();
    if (d->hadInput()) hadInput = d.get();
  }
  if (hadInput != nullptr) setActive(hadInput);
}

}  // namespace engine
