#pragma once
// The device's screen settings a game asks for: which orientations the screen may turn to, and when the
// screen may dim and sleep. The desktop player records them (a window does not turn); tests read them.

#include <string>

namespace engine {

struct ScreenSettings {
  bool landscapeLeft = true;
  bool landscapeRight = true;
  bool portrait = true;
  bool portraitUpsideDown = true;
  // Seconds of no input before the screen sleeps; kNeverSleep never, kSystemSetting the device's own.
  int sleepTimeout = -2;
};

class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  static ScreenSettings settings();
  static void setAllowedOrientations(bool landscapeLeft, bool landscapeRight, bool portrait,
                                     bool portraitUpsideDown);
  static void setSleepTimeout(int seconds);
  // The engine's version text, as the About and console pages show it.
  static std::string engineVersion();
  static void resetForTests();
};

}  // namespace engine
