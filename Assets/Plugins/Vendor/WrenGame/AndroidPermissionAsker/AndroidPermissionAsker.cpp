/*
 * Two pieces of process-wide state, the asker and the asked mark, each sit in a function-local
 * static made when first reached. Reaching either one also hands `resetForTests` to the reset
 * registry, and that function clears both together.
 */
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAsker.hpp"

#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAskerReal.hpp"
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/NoOpAndroidPermissionAsker.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/platform/Platform.hpp"

namespace com::quillbeam::WrenGame {

namespace {
std::unique_ptr<IAndroidPermissionAsker>& slot() {
  [[maybe_unused]] static const bool joined =
      ::engine::ResetRegistry::join(&AndroidPermissionAsker::resetForTests);
  static std::unique_ptr<IAndroidPermissionAsker> asker;
  return asker;
}
}  // namespace

IAndroidPermissionAsker& AndroidPermissionAsker::instance() {
  auto& asker = slot();
  if (!asker) {
    // The platform is looked at only while the slot is empty, so the choice stands until a reset.
    if (engine::Platform::isAndroid())
      asker = std::make_unique<AndroidPermissionAskerReal>();
    else
      asker = std::make_unique<NoOpAndroidPermissionAsker>();
  }
  return *asker;
}

bool& AndroidPermissionAsker::permissionsAsked() {
  [[maybe_unused]] static const bool joined =
      ::engine::ResetRegistry::join(&AndroidPermissionAsker::resetForTests);
  static bool asked = false;
  return asked;
}

void AndroidPermissionAsker::resetForTests() {
  // Destroys the asker, so a reference taken from `instance` before this must not be used
  // afterwards.
  slot().reset();
  permissionsAsked() = false;
}

}  // namespace com::quillbeam::WrenGame
