/*
 * Keeps one process-wide set of screen settings, with a mutex taken around both reads and writes.
 */
#include "engine/platform/Screen.hpp"

#include <mutex>

namespace engine {

namespace {
std::mutex& lock() {
  static std::mutex m;
  return m;
}
// Built on first use; callers must already hold lock(), because the reference itself gives no
// protection.
ScreenSettings& current() {
  static ScreenSettings s;
  return s;
}
}  // namespace

ScreenSettings Screen::settings() {
  std::lock_guard g(lock());
  // The copy is made before the guard releases the mutex, so a caller sees no half-written
  // orientation set.
  return current();
}

void Screen::setAllowedOrientations(bool landscapeLeft, bool landscapeRight, bool portrait,
                                    bool portraitUpsideDown) {
  std::lock_guard g(lock());
  auto& s = current();
  s.landscapeLeft = landscapeLeft;
  s.landscapeRight = landscapeRight;
  s.portrait = portrait;
  s.portraitUpsideDown = portraitUpsideDown;
}

void Screen::setSleepTimeout(int seconds) {
  std::lock_guard g(lock());
  current().sleepTimeout = seconds;
}

std::string Screen::engineVersion() {
  return "wren-engine 1.0";
}

void Screen::resetForTests() {
  std::lock_guard g(lock());
  current() = ScreenSettings{};
}

}  // namespace engine
