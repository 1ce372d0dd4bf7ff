#pragma once
// Quality levels and the target frame rate, as settings.
//
// Levels are named from fastest (0) to best; the renderer draws the same at every level, the level is a
// setting the game reads and writes. The target frame rate is the engine's (Engine::targetFrameRate).
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
 public:
  static const std::vector<std::string>& names();
  static int getQualityLevel();
  // Clamped to the valid levels.
  static void setQualityLevel(int level, bool applyExpensiveChanges = true);
  // The engine's target frame rate (current engine); -1 without an engine.
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
  // Back to the default level (tests).
  static void reset();
};

}  // namespace engine
