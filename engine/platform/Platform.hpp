#pragma once
// What the running player is, as run-time flags: library code picks its real or no-op device services
// from these, so tests can walk both roads in one process. The desktop player is neither the editor nor
// an Android device unless its start-up says so.

namespace engine {

struct PlatformFlags {
  bool android = false;  // a Java runtime with an activity stands behind engine::java
  bool editor = false;   // the authoring tool rather than a player
};

class Platform {
 public:
  static bool isAndroid();
  static bool isEditor();
  static PlatformFlags flags();
  // Safe from any thread; readers see the new flags from their next call.
  static void set(PlatformFlags flags);
  // Back to the desktop player's flags.
  static void resetForTests();
};

}  // namespace engine
