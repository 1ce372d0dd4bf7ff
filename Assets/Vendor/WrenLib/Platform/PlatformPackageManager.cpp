/*
 * Keeps one lazily made package manager for the process in a function-local static, which both the
 * getter and the reset reach through slot().
 */
#include "Assets/Vendor/WrenLib/Platform/PlatformPackageManager.hpp"

#include "Assets/Vendor/WrenLib/Platform/AndroidPlatformPackageManager.hpp"
#include "Assets/Vendor/WrenLib/Platform/NoOpPlatformPackageManager.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/platform/Platform.hpp"

namespace com::quillbeam::WrenLib::Platform {

namespace {
std::shared_ptr<IPlatformPackageManager>& slot() {
  // Initialised once, at the first use of the slot, so the reset has joined the registry before a
  // manager can be stored.
  [[maybe_unused]] static const bool joined =
      ::engine::ResetRegistry::join(&PlatformPackageManager::resetForTests);
  static std::shared_ptr<IPlatformPackageManager> manager;
  return manager;
}
}  // namespace

const std::shared_ptr<IPlatformPackageManager>& PlatformPackageManager::packageManager() {
  auto& manager = slot();
  if (!manager) {
    if (::engine::Platform::isEditor())
      manager = std::make_shared<NoOpPlatformPackageManager>();
    else
      manager = std::make_shared<AndroidPlatformPackageManager>();
  }
  // This refers to the slot itself: after resetForTests a kept reference reads null until the next
  // call here, so copy the pointer to hold on to a manager.
  return manager;
}

void PlatformPackageManager::resetForTests() {
  slot().reset();
}

}  // namespace com::quillbeam::WrenLib::Platform
