/*
 * Polls the keyboard on each update and turns held keys into active time-scale factors and one key
 * release into a HUD toggle. The factors are created with the component and switched off when it
 * is destroyed, so no speed-up outlives it. The HUD functions are static and ask PlayScreen for
 * the run on each call, which lets TakeScreenshot use them without an instance.
 */
#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"

#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/InputModule.hpp"

namespace Assets::Code::LevelEffects {

namespace TSM = com::quillbeam::WrenLib::Components;

namespace {
void resetEnabled() {
  TestingShortcuts::enabled() = false;
}
}  // namespace

bool& TestingShortcuts::enabled() {
  static bool on = false;
  static const bool joined = engine::ResetRegistry::join(&resetEnabled);
  (void)joined;
  return on;
}

TestingShortcuts* TestingShortcuts::init() {
  if (!enabled()) return nullptr;
  engine::Engine* e = engine::Engine::current();
  if (e == nullptr) return nullptr;
  engine::SceneObject& o = e->createObject(OBJECT_NAME);
  o.surviveSceneLoads();
  return &o.addComponent<TestingShortcuts>();
}

bool TestingShortcuts::playUiEnabled() {
  auto run = Screens::PlayScreen::instance();
  return run.isSome() && run.get()->controls().hudShown();
}

void TestingShortcuts::setPlayUiEnabled(bool value) {
  auto run = Screens::PlayScreen::instance();
  if (run.isSome()) run.get()->controls().setHudShown(value);
}

void TestingShortcuts::togglePlayUIEnabled() {
  // Without a run playUiEnabled gives false, so this asks for true, which then does nothing.
  setPlayUiEnabled(!playUiEnabled());
}

TestingShortcuts::TestingShortcuts()
    : five(TSM::TimeScaleMultiplier::a(5, false)), two(TSM::TimeScaleMultiplier::a(2, false)) {}

void TestingShortcuts::update() {
  auto* input = engine().module<engine::InputModule>();
  if (input == nullptr) return;
  const engine::Input& in = input->input();
  // Passing the key state on each update also drops the factor on release.
  five->setActive(in.getKey(engine::KeyCode::S));
  two->setActive(in.getKey(engine::KeyCode::D));
  if (in.getKeyUp(engine::KeyCode::M)) togglePlayUIEnabled();
}

void TestingShortcuts::onDestroy() {
  five->setActive(false);
  two->setActive(false);
}

}  // namespace Assets::Code::LevelEffects
