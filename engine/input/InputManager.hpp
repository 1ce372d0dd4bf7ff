#pragma once
// The attached gamepads and the events about them: attached, detached, and active device changed (the
// device with the most recent input). Devices come from SDL's game-controller events in a window, or are
// attached and steered by tests. Everything here runs on the main thread, at the start of a frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputDevice.hpp"

union SDL_Event;

namespace engine {

class InputManager {
 public:
  using DeviceListener = std::function<void(InputDevice&)>;
  using ListenerId = std::uint64_t;

  InputManager();
  ~InputManager();
  InputManager(const InputManager&) = delete;
  InputManager& operator=(const InputManager&) = delete;

  const std::vector<std::unique_ptr<InputDevice>>& devices() const { return devices_; }
  std::size_t deviceCount() const { return devices_.size(); }
  InputDevice* find(int id) const;
  // The device that last had input (or was attached last); nullptr with none attached.
  InputDevice* activeDevice() const { return active_; }

  ListenerId onDeviceAttached(DeviceListener f);
  ListenerId onDeviceDetached(DeviceListener f);       // the device is still readable during the call
  ListenerId onActiveDeviceChanged(DeviceListener f);  // not called when the last device goes
  void removeListener(ListenerId id);

  // SDL controller added / removed events; true when the event was one of them. The device changes take
  // effect (and listeners run) at the next `beginFrame`.
  bool handleSdlEvent(const SDL_Event& e);

  // Simulated devices. The id is negative; attach and detach take effect at the next `beginFrame`, control
  // values too (and stay until changed).
  int attachSimulated(const std::string& name, bool known = true);
  void detachSimulated(int id);
  void setSimulatedControl(int id, InputControlType control, float value);
  void setSimulatedStick(int id, bool left, Vector2 value);

  // Applies attaches and detaches, reads every device and runs the listeners.
  void beginFrame();

 private:
  struct Pending {
    enum Kind { AttachSdl, DetachSdl, AttachSim, DetachSim, SetControl } kind;
    int id = 0;
    std::string name;
    bool known = true;
    InputControlType control = InputControlType::None;
    float value = 0.0f;
    std::unique_ptr<InputDevice> device;  // AttachSdl: opened when the event arrived
  };
  struct Listener {
    ListenerId id;
    int kind;  // 0 attached, 1 detached, 2 active
    DeviceListener f;
  };
  ListenerId add(int kind, DeviceListener f);
  void notify(int kind, InputDevice& d);
  void setActive(InputDevice* d);
  void detach(int id);

  std::vector<std::unique_ptr<InputDevice>> devices_;
  InputDevice* active_ = nullptr;
  std::vector<Pending> pending_;
  std::vector<Listener> listeners_;
  ListenerId nextListener_ = 1;
  int nextSimulatedId_ = -1;
};

}  // namespace engine
