/*
 * Counts vibration requests in one static counter, which joins the reset registry on first use so
 * that resets can clear it.
 */
#include "engine/platform/Handheld.hpp"

#include "engine/core/ResetRegistry.hpp"

namespace engine {

namespace {
int& count() {
  static int n = 0;
  [[maybe_unused]] static const bool joined = ResetRegistry::join(&Handheld::resetForTests);
  return n;
}
}  // namespace

void Handheld::vibrate() {
  ++count();
}

int Handheld::vibrationCount() {
  return count();
}

void Handheld::resetForTests() {
  count() = 0;
}

}  // namespace engine
