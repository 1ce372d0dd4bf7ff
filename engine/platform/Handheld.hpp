#pragma once
// The handheld device's own services. The desktop player has no vibration motor: each request is counted,
// so tests and the debug console can see that the game asked for one.

namespace engine {

class Handheld {
 public:
  // One short vibration.
  static void vibrate();
  // Vibrations requested since start-up (or the last reset).
  static int vibrationCount();
  static void resetForTests();
};

}  // namespace engine
