/*
 * Holds one quality level for the whole process, while the frame rate is passed on to the current
 * engine.
 */
#include "engine/render/QualitySettings.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace engine {

namespace {
constexpr int kDefaultLevel = 3;
int level = kDefaultLevel;
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> n{"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
  return n;
}

int QualitySettings::getQualityLevel() {
  return level;
}

void QualitySettings::setQualityLevel(int l, bool) {
  // The upper bound follows the name list: with six names, 9 becomes 5.
  level = std::clamp(l, 0, static_cast<int>(names().size()) - 1);
}

int QualitySettings::targetFrameRate() {
  Engine* e = Engine::current();
  return e ? e->targetFrameRate() : -1;
}

void QualitySettings::setTargetFrameRate(int fps) {
  // Without an engine the value is dropped, not kept for a later one.
  if (Engine* e = Engine::current()) e->setTargetFrameRate(fps);
}

void QualitySettings::reset() {
  level = kDefaultLevel;
}

}  // namespace engine
