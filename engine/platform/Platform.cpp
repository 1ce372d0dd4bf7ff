/*
 * Keeps the two platform flags in process-wide atomics, which start out false and are replaced
 * together through set.
 */
#include "engine/platform/Platform.hpp"

#include <atomic>
#include "engine/core/ResetRegistry.hpp"

namespace engine {

namespace {
std::atomic<bool> androidFlag{false};
std::atomic<bool> editorFlag{false};
}  // namespace

bool Platform::isAndroid() {
  return androidFlag.load(std::memory_order_acquire);
}
bool Platform::isEditor() {
  return editorFlag.load(std::memory_order_acquire);
}
PlatformFlags Platform::flags() {
  return PlatformFlags{isAndroid(), isEditor()};
}
void Platform::set(PlatformFlags flags) {
  // The static joins the registry once, on the first set; until then the flags still have their
  // starting values, so there is nothing to reset.
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&Platform::resetForTests);
  androidFlag.store(flags.android, std::memory_order_release);
  editorFlag.store(flags.editor, std::memory_order_release);
}
void Platform::resetForTests() {
  set(PlatformFlags{});
}

}  // namespace engine
