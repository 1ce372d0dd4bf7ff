/*
 * Times physics steps and draws the longest one as a coloured bar. The fixed update opens a
 * measurement, a routine begun in start closes it after the physics wait, and onGUI draws the
 * result and resets the flags for the next round.
 */
#include "Assets/Code/UI/PerformanceTest.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code {

namespace {
void resetForTests() {
  PerformanceTest::enabled() = false;
}

// Ends the measurement of every physics step once the step's physics is done, for as long as it runs.
engine::Steps afterEachPhysicsStep(PerformanceTest* test) {
  for (;;) {
    co_yield engine::WaitForFixedUpdate{};
    test->endPhysics();
  }
}
}  // namespace

bool& PerformanceTest::enabled() {
  static bool on = false;
  // The static initialiser runs once, so the reset function joins on the first call only.
  [[maybe_unused]] static const bool joined = engine::ResetRegistry::join(&resetForTests);
  return on;
}

PerformanceTest* PerformanceTest::init() {
  // The switch is read only here, so turning it on later has no effect until init is called again.
  if (!enabled()) return nullptr;
  engine::Engine* e = engine::Engine::current();
  if (e == nullptr) return nullptr;
  return &e->createObject("Performance").addComponent<PerformanceTest>();
}

std::optional<engine::GUIStyle>& PerformanceTest::staticRectStyle() {
  static std::optional<engine::GUIStyle> style;
  return style;
}

void PerformanceTest::start() {
  sceneObject().surviveSceneLoads();
  startRoutine(afterEachPhysicsStep(this));
}

void PerformanceTest::beginPhysics() {
  physicsStep += 1;
  // A measurement still open from the step before is closed first, so its time is not lost.
  if (physicsStarted) endPhysics();
  physicsStarted = true;
  physicsStart = engine().time().realtimeSinceStartup();
}

void PerformanceTest::endPhysics() {
  if (!physicsStarted) return;
  float d = engine().time().realtimeSinceStartup() - physicsStart;
  // The first measurement after a draw replaces the old value and later ones can only raise it:
  // 0.8, 1.5 and 1.1 ms leave 1.5 ms.
  if (startedRecording) {
    d = std::max(lastDiff, d);
  } else {
    startedRecording = true;
  }
  lastDiff = d;
}

void PerformanceTest::onGUI() {
  // A step of 0.0015 s gives a height of 150, which is halfway from green to red and fully opaque.
  const float h = lastDiff * 1000 * 100;
  // The last duration is kept, so a draw with no new step shows the same bar again.
  startedRecording = false;
  physicsStarted = false;
  engine::Color c = engine::Color::lerp(engine::Color{0, 1, 0, 1}, engine::Color{1, 0, 0, 1},
                                        engine::Mathf::inverseLerp(100, 200, h));
  c.a = engine::Mathf::inverseLerp(50, 150, h);
  GUIDrawRect({10, 10, 10, h}, c);
}

void PerformanceTest::GUIDrawRect(engine::Rect position, engine::Color color) {
  auto& style = staticRectStyle();
  if (!style) {
    style = engine::GUIStyle{};
    // A white background lets the bar take the colour set below.
    style->background = {1, 1, 1, 1};
  }
  engine::GUI::setColor(color);
  engine::GUI::box(position, "", *style);
  // Puts the shared GUI colour back to white so that later drawing is not tinted.
  engine::GUI::setColor({1, 1, 1, 1});
}

void PerformanceTest::log(const std::string& text) {
  engine::Log::info(std::to_string(physicsStep) + " " + text, this);
}

}  // namespace Assets::Code
