// Slow motion glides of the engine's time scale on real time, the developer shortcuts and the build's
// constants.

#include <gtest/gtest.h>

#include "Assets/Code/LevelEffects/DeveloperComponents.hpp"
#include "Assets/Code/LevelEffects/PropVisualEffects.hpp"
#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"
#include "Assets/Code/LevelEffects/TimeScale.hpp"
#include "Assets/Code/LevelEffects/VOXsGeneratedBuildInfo.hpp"
#include "EffectsFixture.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace {

using namespace effects_test;
namespace TSM = com::quillbeam::WrenLib::Components;

// Tests drive real time through the length of each frame and read the combined time scale back
// from the engine, so what they see is the product of all active factors.
class SlowMotionTest : public EffectsFixture {
 protected:
  SlowMotionTest() : EffectsFixture(wren_test::HeadlessOptions().withScene("Level").withInput()) {}

  float scale() { return eng().time().timeScale(); }
  float realtime() { return eng().time().realtimeSinceStartup(); }

  // An event whose listener flips a sprite: the flips count the calls.
  engine::EditorEvent flipEvent(engine::SpriteRenderer*& sprite) {
    // Each call makes its own object, so several events in one test can be told apart. One call
    // leaves flipX true and a second would turn it back, so true means an odd number of calls.
    engine::SceneObject& o = eng().createObject("Signal");
    sprite = &o.addComponent<engine::SpriteRenderer>();
    auto& flip = o.addComponent<LE::ToggleSpriteRenderer>();
    engine::EditorEvent e;
    e.listeners.push_back(
        {engine::Handle<engine::Object>(static_cast<engine::Object*>(&flip)), "ToggleX", {}});
    return e;
  }

  // The object is inactive while the component is added, so a test can set the fields first.
  // Activating the object is what starts the effect.
  LE::TimeScale& slowMotion() {
    engine::SceneObject& o = eng().createObject("Slow motion");
    o.setActive(false);
    return o.addComponent<LE::TimeScale>();
  }
};

TEST_F(SlowMotionTest, TheDefaultsGlideDownHoldAndGlideBackOverTwoRealSeconds) {
  auto& t = slowMotion();
  engine::SpriteRenderer* finished = nullptr;
  t.onFinish = flipEvent(finished);
  frame(0.02f);
  const float start = realtime();
  t.sceneObject().setActive(true);
  // The glide takes 0.5 s down from 1 to 0.3, holds for 1 s and takes 0.5 s back. At 0.25 s it is
  // halfway, 1 - 0.5 * 0.7 = 0.65, and at 1.75 s it is halfway up again. The samples in the hold
  // must match almost exactly, the moving ones only roughly.
  struct Sample {
    float at;  // real seconds after enabling
    float scale;
    float tolerance;
  };
  // The glide steps with the physics steps, which come less often as time slows: a little lag.
  const Sample samples[] = {{0.25f, 0.65f, 0.06f},
                            {0.5f, 0.3f, 0.07f},
                            {1.0f, 0.3f, 1e-5f},
                            {1.49f, 0.3f, 1e-5f},
                            {1.75f, 0.65f, 0.08f}};
  // The small margin in the loop below stops rounding in the summed frame times from adding a
  // frame past the sample.
  for (const Sample& s : samples) {
    while (realtime() - start < s.at - 1e-4f) frame(0.01f);
    EXPECT_NEAR(scale(), s.scale, s.tolerance) << "at " << s.at;
  }
  // At 1.75 s the way back is still running, so the event must not have come yet. The loop below
  // goes on to 2.1 s, just past the end.
  EXPECT_FALSE(finished->flipX);
  while (realtime() - start < 2.1f) frame(0.01f);
  EXPECT_TRUE(finished->flipX) << "onFinish ran";
  // The multiplier is switched off, not left at a factor near 1, which is why the scale can be
  // compared exactly.
  EXPECT_FALSE(t.tsm()->active());
  EXPECT_EQ(scale(), 1);
  EXPECT_FALSE(t.running());
}

TEST_F(SlowMotionTest, APauseHoldsTheGlideAndTheFirstStepAfterALongOneEndsItInOneGo) {
  auto& t = slowMotion();
  engine::SpriteRenderer *afterTransition = nullptr, *afterDuration = nullptr, *onFinish = nullptr;
  t.afterTransition = flipEvent(afterTransition);
  t.afterDuration = flipEvent(afterDuration);
  t.onFinish = flipEvent(onFinish);
  t.sceneObject().setActive(true);
  // A factor of 0 makes the whole product 0, so game time stands still and no physics step comes
  // to move the glide on.
  auto pause = TSM::TimeScaleMultiplier::a(0, true);
  for (int i = 0; i < 300; ++i) frame(0.01f);  // 3 s of real time, no physics step
  // The 3 s are longer than the whole 2 s effect, yet no stage has ended, because stages are only
  // looked at in a physics step.
  EXPECT_FALSE(afterTransition->flipX);
  EXPECT_TRUE(t.running());
  pause->setActive(false);
  // A few short frames are enough for a physics step. It finds all the real time already gone and
  // passes the transition, the hold and the end together, so all three events have run.
  for (int i = 0; i < 3; ++i) frame(0.01f);
  EXPECT_TRUE(afterTransition->flipX);
  EXPECT_TRUE(afterDuration->flipX);
  EXPECT_TRUE(onFinish->flipX);
  EXPECT_EQ(scale(), 1);
}

TEST_F(SlowMotionTest, DisablingStopsTheEffectAtOnceAndEnablingReplaysIt) {
  auto& t = slowMotion();
  t.sceneObject().setActive(true);
  // 0.6 s lies inside the hold, which runs from 0.5 s to 1.5 s.
  for (int i = 0; i < 60; ++i) frame(0.01f);
  EXPECT_NEAR(scale(), 0.3f, 1e-5f);
  auto other = TSM::TimeScaleMultiplier::a(0.5f, true);
  EXPECT_NEAR(scale(), 0.15f, 1e-5f) << "the factors multiply";
  t.setEnabled(false);
  EXPECT_EQ(scale(), 0.5f) << "only the other factor is left";
  // The replay starts from the top: after another 0.6 s it is in its hold again, and 0.3 * 0.5
  // gives 0.15.
  t.setEnabled(true);
  for (int i = 0; i < 60; ++i) frame(0.01f);
  EXPECT_NEAR(scale(), 0.15f, 1e-5f);
  other->setActive(false);
}

TEST_F(SlowMotionTest, ABadFactorIsRefusedWithoutTouchingTheTimeScale) {
  auto& t = slowMotion();
  // Set while the object is inactive, so the bad value is already there when the effect starts.
  t.timeScale = -1;
  t.sceneObject().setActive(true);
  frame(0.02f);
  EXPECT_EQ(scale(), 1);
  EXPECT_FALSE(t.tsm()->active());
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "timeScale must be finite and >= 0"));
}

TEST_F(SlowMotionTest, HeldKeysSpeedTheGameUpAndMHidesTheHud) {
  EXPECT_EQ(LE::TestingShortcuts::init(), nullptr) << "off unless the developer setting is on";
  EXPECT_EQ(eng().scenes().findObject(LE::TestingShortcuts::OBJECT_NAME), nullptr);
  // The flag is read by init, so it must be on before the call below. The first call, made with
  // the flag off, created no object.
  LE::TestingShortcuts::enabled() = true;
  LE::TestingShortcuts* shortcuts = LE::TestingShortcuts::init();
  ASSERT_NE(shortcuts, nullptr);
  EXPECT_TRUE(shortcuts->sceneObject().survivesSceneLoads());
  // Each change of a key is followed by one frame, so the shortcuts see it before the next check.
  auto key = [this](engine::KeyCode k, bool down) {
    if (down)
      sim().keyDown(k);
    else
      sim().keyUp(k);
    frame(0.02f);
  };
  // S alone gives 5, D alone 2 and both 5 * 2 = 10. Between rows only one key changes, the other
  // call repeats its state, so a held key has to keep counting when the other one moves.
  const struct {
    bool s, d;
    float scale;
  } holds[] = {{true, false, 5}, {true, true, 10}, {false, true, 2}, {false, false, 1}};
  for (const auto& h : holds) {
    key(engine::KeyCode::S, h.s);
    key(engine::KeyCode::D, h.d);
    EXPECT_EQ(scale(), h.scale) << h.s << h.d;
  }
  auto pause = TSM::TimeScaleMultiplier::a(0.5f, true);
  key(engine::KeyCode::S, true);
  // 5 from S times 0.5 from the other factor.
  EXPECT_EQ(scale(), 2.5f) << "times the other factors";
  key(engine::KeyCode::S, false);
  pause->setActive(false);

  // M without a run does nothing; with one it hides and shows the HUD on each release.
  EXPECT_FALSE(LE::TestingShortcuts::playUiEnabled());
  // A full press and release without a run must pass without effect, since there is no HUD to
  // switch.
  sim().tapKey(engine::KeyCode::M);
  frame(0.02f);
  FakeRun run;
  installRun(run);
  key(engine::KeyCode::M, true);
  EXPECT_TRUE(run.hud) << "on the release, not the press";
  key(engine::KeyCode::M, false);
  EXPECT_FALSE(run.hud);
  EXPECT_FALSE(LE::TestingShortcuts::playUiEnabled());
  sim().tapKey(engine::KeyCode::M);
  frame(0.02f);
  EXPECT_TRUE(run.hud);
  // The run is a local of this test, so it is taken out of use before it goes out of scope.
  noRun();
}

TEST_F(SlowMotionTest, BuildConstantsAndTheCameraSortMode) {
  // Both are checked when the file is compiled, so a wrong constant or a wider enum stops the
  // build.
  static_assert(LE::VOXsGeneratedBuildInfo::flavor == LE::GameFlavor::VOXs);
  static_assert(sizeof(LE::GameFlavor) == 1);

  engine::registerRenderComponents();
  engine::SceneObject& o = eng().createObject("Main Camera");
  auto& cam = o.addComponent<engine::Camera>();
  auto& set = o.addComponent<LE::SetCameraTransparencySortMode>();
  set.camera = engine::Handle<engine::Camera>(cam);
  set.sortMode = LE::TransparencySortMode::Orthographic;
  EXPECT_EQ(LE::SetCameraTransparencySortMode::modeOf(cam), LE::TransparencySortMode::Default);
  // Setting the field alone changes nothing, as the check above shows. The mode reaches the camera
  // once the component has run in a frame.
  frame(0.02f);
  EXPECT_EQ(LE::SetCameraTransparencySortMode::modeOf(cam), LE::TransparencySortMode::Orthographic);
}

}  // namespace
