#pragma once
// ControllerIsConnected: whether a game controller is attached, as a reactive flag. Made on first use over
// the device list of the engine's input at that moment (none: 0 devices), it follows that list's attach,
// detach and active-device events for the process.

#include <memory>

#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"

namespace engine {
class InputManager;
}

namespace com::quillbeam::WrenGame::Components::Controller {

class ControllerIsConnected {
 public:
  static ControllerIsConnected& instance();
  // For tests: stops following the devices; the next `instance` reads them afresh.
  static void resetForTests();

  // The number of attached devices.
  std::shared_ptr<WrenLib::Reactive::RxRef<int>> _devicesCount;
  // `_devicesCount` above 0.
  std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> isConnected;

  static std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> connected() { return instance().isConnected; }

 private:
  explicit ControllerIsConnected(engine::InputManager* devices);
  engine::InputManager* devices_;
};

}  // namespace com::quillbeam::WrenGame::Components::Controller
