/*
 * Keeps the device count in a reactive ref and derives the connected flag from it. One listener,
 * registered for three device events, sets the ref, and the flag follows. The single instance is
 * made on first use and lives in a static slot until `resetForTests` empties it.
 */
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/ControllerIsConnected.hpp"

#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/input/Input.hpp"

namespace com::quillbeam::WrenGame::Components::Controller {

namespace {
std::unique_ptr<ControllerIsConnected>& slot() {
  [[maybe_unused]] static const bool joined =
      ::engine::ResetRegistry::join(&ControllerIsConnected::resetForTests);
  static std::unique_ptr<ControllerIsConnected> s;
  return s;
}
}  // namespace

ControllerIsConnected::ControllerIsConnected(engine::InputManager* devices)
    : _devicesCount(WrenLib::Reactive::RxRef<int>::a(devices ? static_cast<int>(devices->deviceCount()) : 0)),
      isConnected(WrenLib::Reactive::RxValOps::map(_devicesCount, [](int n) { return n > 0; })),
      devices_(devices) {
  // Without a device list there is nothing to listen to, and the list is not looked for again
  // until a reset.
  if (devices_ == nullptr) return;
  auto count = [weak = std::weak_ptr(_devicesCount), devices](engine::InputDevice&) {
    // Reads the whole count afresh instead of adding or subtracting one, so a repeated event can't
    // make it drift.
    if (auto c = weak.lock()) c->setValue(static_cast<int>(devices->deviceCount()));
  };
  // The listeners stay with the device list; after a reset they find their count gone and do nothing.
  devices_->onDeviceAttached(count);
  devices_->onDeviceDetached(count);
  devices_->onActiveDeviceChanged(count);
}

ControllerIsConnected& ControllerIsConnected::instance() {
  auto& s = slot();
  if (!s) {
    engine::Input* input = engine::Input::current();
    s.reset(new ControllerIsConnected(input ? &input->devices() : nullptr));
  }
  return *s;
}

void ControllerIsConnected::resetForTests() {
  slot().reset();
}

}  // namespace com::quillbeam::WrenGame::Components::Controller
