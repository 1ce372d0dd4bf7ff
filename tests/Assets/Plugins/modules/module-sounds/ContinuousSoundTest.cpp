/*
 * Checks continuous sounds from the volume curve up to the component that starts and stops them. A
 * ContinuousSoundInfo holds the clips and the curve, a ContinuousSoundHelper plays them on an
 * object of its own while following a target, and a ContinuousSoundPlayer holds on to one helper
 * at a time. Letting go of a helper does not end it at once: it fades and then removes itself, so
 * the tests keep handles and advance frames before they look. A frame lasts 0.02 s, and the fade
 * counts in real time, whatever the time scale is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Assets/Plugins/modules/module-sounds/ContinuousSoundHelper.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundInfo.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundPlayer.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "tests/Assets/Plugins/modules/module-sounds/SoundsFixture.hpp"

namespace sounds_test {
namespace {

using engine::AnimationCurve;
using ms::AudioSettings;
using ms::ContinuousSoundHelper;
using ms::ContinuousSoundInfo;
using ms::ContinuousSoundPlayer;

class ContinuousSoundTest : public SoundsFixture {
 protected:
  engine::Camera& camera(engine::Vector3 at) {
    auto& o = eng().createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(at);
    return o.addComponent<engine::Camera>();
  }
  // Full volume at every distance unless a test gives another curve.
  ContinuousSoundInfo& continuous(engine::AudioClip& loop, engine::AudioClip* leadIn = nullptr) {
    auto& s = asset<ContinuousSoundInfo>("engine noise");
    s.loop = engine::Handle<engine::AudioClip>(loop);
    if (leadIn != nullptr) s.optionalPreloop = engine::Handle<engine::AudioClip>(leadIn);
    // The curve is flat at 1, so neither a missing camera nor the position of the target changes
    // the volumes the tests expect.
    s.curve = AnimationCurve::constant(0.0f, 1.0f, 1.0f);
    return s;
  }
  // Counts the helpers still present in the scenes, including those a player has let go of and
  // that are still fading.
  std::size_t helpers() { return eng().scenes().findComponentsOfType<ContinuousSoundHelper>().size(); }
};

// One placement of camera and target with the volume expected for a maximum distance of 50.
// Without a camera, cameraAt is not used.
struct DistanceCase {
  const char* name;
  bool withCamera;
  engine::Vector3 cameraAt;
  engine::Vector3 target;
  AnimationCurve curve;
  float expected;
};

class ContinuousDistanceTest : public ContinuousSoundTest,
                               public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(ContinuousDistanceTest, VolumeFollowsTheCurveOverTheFlatDistanceToTheCamera) {
  const DistanceCase& c = GetParam();
  if (c.withCamera) camera(c.cameraAt);
  EXPECT_FLOAT_EQ(ContinuousSoundInfo::calculateVolume(c.target, c.curve, 50.0f), c.expected);
}

// The value is 1 minus the normalised distance, so the expected volumes can be worked out by hand:
// 25 of 50 gives 0.5 and 12.5 of 50 gives 0.75.
const AnimationCurve kFalling = AnimationCurve::linear(0.0f, 1.0f, 1.0f, 0.0f);

// The diagonal case is a 15-20-25 triangle, again half of 50. The depth case differs by 340 in z
// alone and still counts as distance 0. A distance of 500 normalises to 10, past the last key, and
// takes that key's value. The last two cases enclose the cut-off: a curve value of 0.019 becomes
// 0, while 0.021 passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Distances, ContinuousDistanceTest,
    ::testing::Values(
        DistanceCase{"HalfwayAlongX", true, {25, 0, 0}, {0, 0, 0}, kFalling, 0.5f},
        DistanceCase{"HalfwayDiagonal", true, {15, 20, 0}, {0, 0, 0}, kFalling, 0.5f},
        DistanceCase{"DepthDoesNotCount", true, {10, 0, -300}, {10, 0, 40}, kFalling, 1.0f},
        DistanceCase{"NoCameraMeasuresFromTheOrigin", false, {}, {0, 12.5f, 0}, kFalling, 0.75f},
        DistanceCase{"BeyondMaxDistanceHoldsTheLastKey", true, {0, 0, 0}, {500, 0, 0}, kFalling, 0.0f},
        DistanceCase{"JustBelowTheCutOffIsSilent",
                     true,
                     {25, 0, 0},
                     {0, 0, 0},
                     AnimationCurve::constant(0.0f, 1.0f, 0.019f),
                     0.0f},
        DistanceCase{"JustAboveTheCutOffIsKept",
                     true,
                     {25, 0, 0},
                     {0, 0, 0},
                     AnimationCurve::constant(0.0f, 1.0f, 0.021f),
                     0.021f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundCurveTest, HermiteSegmentsBetweenKeysAndHeldEnds) {
  // With flat tangents the segment is 3t² - 2t³, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
  const AnimationCurve smooth({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  // The keys are given in the wrong order. Once sorted they form a straight line of slope 2 from
  // (0, 0) to (2, 4), hence 1 at t = 0.5.
  const AnimationCurve unsorted({{2.0f, 4.0f, 2.0f, 2.0f}, {0.0f, 0.0f, 2.0f, 2.0f}});
  const struct {
    // A reference member may bind to the temporary curves in the list below, because brace
    // initialisation of an aggregate extends their lifetime to that of the array.
    const AnimationCurve& curve;
    float t;
    float expected;
  } cases[] = {
      {smooth, 0.5f, 0.5f},
      {smooth, 0.25f, 0.15625f},
      {smooth, -3.0f, 0.0f},
      {smooth, 7.0f, 1.0f},
      {smooth, std::nanf(""), 0.0f},
      {unsorted, 0.5f, 1.0f},
      {AnimationCurve(std::vector<engine::Keyframe>{}), 0.5f, 0.0f},
      {AnimationCurve::constant(0.0f, 1.0f, 0.3f), 9.0f, 0.3f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.curve.evaluate(c.t), c.expected) << "t = " << c.t;
}

TEST_F(ContinuousSoundTest, CurveIsEvaluatedAtTheNormalisedDistance) {
  camera({25, 0, 0});
  auto& s = continuous(clip(1.0));
  s.curve = AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
  // A distance of 25 out of 100 is 0.25 on the rising curve. The second target shares the camera's
  // x and y, and its z of 7 adds nothing.
  s.maxDistance = 100.0f;
  EXPECT_FLOAT_EQ(s.calculateVolume({0, 0, 0}), 0.25f);
  EXPECT_FLOAT_EQ(s.calculateVolume({25, 0, 7}), 0.0f);
}

TEST_F(ContinuousSoundTest, LoopStartsOnTheAudioClockWhenTheLeadInEnds) {
  auto& target = eng().createObject("Car");
  auto& s = continuous(clip(0.5, 0.4f), &clip(1.5, 0.2f));
  // One frame passes first so that the sound starts later than time zero; the recorded output then
  // opens with a silent run whose length is the start position.
  frames(1);
  const auto startFrame = static_cast<long>(std::llround(dspTime() * kRate));
  auto& helper = ContinuousSoundHelper::playWithVolume(target, s, 1.0f);
  EXPECT_EQ(helper.sceneObject().name(), "Continuous Sound");
  EXPECT_EQ(target.getComponent<engine::AudioSource>(), nullptr);  // the sources sit on the helper's object
  // helper.audio is the source of the loop, not of the lead-in. It is already scheduled while the
  // lead-in has yet to play.
  ASSERT_TRUE(helper.audio.alive());
  EXPECT_TRUE(helper.audio->isScheduled());
  EXPECT_TRUE(helper.audio->loop());

  frames(150);  // 3 s
  const auto rs = runs();
  // A run is a stretch of equal level with its length in sample frames: silence, then 1.5 s of
  // lead-in at 0.2, then the loop at 0.4. The repeats of the 0.5 s loop join into one run, so a
  // gap at the seam or between repeats would raise the count above three.
  ASSERT_GE(rs.size(), 3u);
  EXPECT_EQ(rs[0], (std::pair<float, long>{0.0f, startFrame}));
  EXPECT_FLOAT_EQ(rs[1].first, 0.2f);
  EXPECT_EQ(rs[1].second, 3 * kRate / 2);
  EXPECT_FLOAT_EQ(rs[2].first, 0.4f);  // straight after, looping to the end of the run
  EXPECT_EQ(rs.size(), 3u);
}

TEST_F(ContinuousSoundTest, LoopReReadsTheSettingEveryFrameWhileOneShotsKeepTheirStart) {
  auto& target = eng().createObject("Car");
  auto& s = continuous(clip(0.5, 0.4f));
  auto& helper = ContinuousSoundHelper::playWithVolume(target, s, 1.0f);
  auto& oneShot = sound({&clip(5.0, 0.1f)});
  const auto ops = oneShot.play(1.0f, 0.0f);
  frames(2);
  EXPECT_FLOAT_EQ(helper.audio->volume(), 1.0f);

  AudioSettings::soundsEnabled()->setValue(false);
  frames(1);
  // The loop drops to 0 one frame after the change, whereas the one-shot already running keeps the
  // volume it was started with.
  EXPECT_FLOAT_EQ(helper.audio->volume(), 0.0f);
  EXPECT_FLOAT_EQ(ops.pooledSound.get()->audioSource().volume(), 1.0f);
  AudioSettings::soundsEnabled()->setValue(true);
  frames(1);
  EXPECT_FLOAT_EQ(helper.audio->volume(), 1.0f);

  // A music-typed sound follows the music setting instead.
  AudioSettings::musicEnabled()->setValue(false);
  frames(1);
  EXPECT_FLOAT_EQ(helper.audio->volume(), 1.0f);
}

TEST_F(ContinuousSoundTest, SoundStartedWithTheSettingOffRunsSilentUntilItIsOn) {
  AudioSettings::soundsEnabled()->setValue(false);
  auto& target = eng().createObject("Car");
  auto& s = continuous(clip(0.5, 0.4f), &clip(0.1, 0.2f));
  auto& helper = ContinuousSoundHelper::playWithVolume(target, s, 1.0f);
  // The loop source counts as playing although its sound is muted and the lead-in comes first. The
  // sound is thus under way, and turning the setting on just has to raise the volume.
  EXPECT_TRUE(helper.audio->isPlaying());
  frames(3);
  EXPECT_EQ(device().audibleFrames(), 0);
  AudioSettings::soundsEnabled()->setValue(true);
  frames(10);
  EXPECT_FLOAT_EQ(helper.audio->volume(), 1.0f);
  EXPECT_GT(device().audibleFrames(), 0);
}

// One way for a sound to lose its target. The action is a plain function pointer, which the
// lambdas below convert to because they capture nothing.
struct GoneCase {
  const char* name;
  float timeScale;
  void (*goAway)(engine::SceneObject& target, ContinuousSoundHelper& helper);
};

class ContinuousTargetGoneTest : public ContinuousSoundTest,
                                 public ::testing::WithParamInterface<GoneCase> {};

TEST_P(ContinuousTargetGoneTest, LoopFadesInATenthOfASecondOfRealTimeThenTheHelperRemovesItself) {
  const GoneCase& c = GetParam();
  auto& target = eng().createObject("Car");
  auto& s = continuous(clip(0.5, 0.4f));
  auto& helper = ContinuousSoundHelper::playWithVolume(target, s, 1.0f);
  // The helper destroys itself during this test, so it is reached through a handle from here on;
  // the plain reference would dangle.
  const engine::Handle<ContinuousSoundHelper> h(helper);
  frames(1);
  eng().time().setTimeScale(c.timeScale);
  c.goAway(target, helper);
  frames(1);
  // A frame of 0.02 s is a fifth of the 0.1 s fade, so the volume falls by 0.2 a frame: 0.8 after
  // one and 0.2 after four. By the seventh frame the helper must be gone.
  EXPECT_NEAR(h->audio->volume(), 0.8f, 1e-5);
  frames(3);
  ASSERT_TRUE(h.alive());
  EXPECT_NEAR(h->audio->volume(), 0.2f, 1e-5);
  frames(3);
  EXPECT_FALSE(h.alive());
  EXPECT_EQ(helpers(), 0u);
}

// The paused case sets the time scale to 0 and expects the same numbers, which a fade in scaled
// time could not give. Deactivating the target or calling stop() ends the sound just as destroying
// the target does.
INSTANTIATE_TEST_SUITE_P(
    Ways, ContinuousTargetGoneTest,
    ::testing::Values(GoneCase{"Destroyed", 1.0f,
                               [](engine::SceneObject& t, ContinuousSoundHelper&) { t.destroyImmediate(); }},
                      GoneCase{"DestroyedWhilePaused", 0.0f,
                               [](engine::SceneObject& t, ContinuousSoundHelper&) { t.destroyImmediate(); }},
                      GoneCase{"Deactivated", 1.0f,
                               [](engine::SceneObject& t, ContinuousSoundHelper&) { t.setActive(false); }},
                      GoneCase{"Stopped", 1.0f,
                               [](engine::SceneObject&, ContinuousSoundHelper& h) { h.stop(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContinuousSoundTest, HelperWhoseLoopSourceIsGoneRemovesItself) {
  auto& target = eng().createObject("Car");
  auto& s = continuous(clip(0.5, 0.4f));
  const engine::Handle<ContinuousSoundHelper> h(ContinuousSoundHelper::playWithVolume(target, s, 1.0f));
  h->audio->destroyImmediate();
  // One frame is enough here: with no source left there is nothing to fade.
  frames(1);
  EXPECT_FALSE(h.alive());
  EXPECT_TRUE(target.alive());
}

TEST_F(ContinuousSoundTest, FadeOutSilencesOverItsTimeButKeepsTheHelperWhileTheTargetLives) {
  auto& target = eng().createObject("Rocket");
  auto& s = continuous(clip(0.5, 0.4f));
  auto& player = target.addComponent<ContinuousSoundPlayer>();
  player.init(s, false, false);
  player.playWithTarget(target, 1.0f);
  // Taken before fadeOut(), because the player returns null for its helper right afterwards.
  const engine::Handle<ContinuousSoundHelper> h(player.helper());
  eng().time().setTimeScale(0.0f);  // real time drives the fade
  player.fadeOut();
  EXPECT_EQ(player.helper(), nullptr);  // let go at once
  // After 0.1 s the multiplier is still on its way down, so this fade is longer than the one for a
  // lost target; after 0.3 s it has reached 0. Twenty more frames show that silence alone does not
  // remove the helper.
  frames(5);
  EXPECT_GT(h->volumeMultiplier, 0.0f);
  EXPECT_LT(h->volumeMultiplier, 1.0f);
  frames(10);
  EXPECT_EQ(h->volumeMultiplier, 0.0f);
  EXPECT_EQ(h->audio->volume(), 0.0f);
  frames(20);
  EXPECT_TRUE(h.alive());

  target.destroy();
  // Three frames suffice although the fade for a lost target takes five, since the sound is
  // already silent.
  frames(3);
  EXPECT_FALSE(h.alive());
}

TEST_F(ContinuousSoundTest, PlayerHoldsOneSoundAndStartsAnotherAfterLettingGo) {
  auto& car = eng().createObject("Car");
  auto& other = eng().createObject("Other");
  auto& s = continuous(clip(0.5, 0.4f));
  auto& player = car.addComponent<ContinuousSoundPlayer>();
  player.soundInfo = engine::Handle<ContinuousSoundInfo>(s);
  player.defaultPlayVolume = 0.5f;

  player.play();
  ContinuousSoundHelper* first = player.helper();
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->volumeMultiplier, 0.5f);
  player.playWithTarget(other, 0.9f);  // ignored while the sound runs
  EXPECT_EQ(player.helper(), first);
  EXPECT_EQ(first->target.get(), &car.transform());
  EXPECT_FLOAT_EQ(first->volumeMultiplier, 0.5f);

  player.setVolume(0.3f);
  frames(1);
  EXPECT_FLOAT_EQ(first->audio->volume(), 0.3f);

  player.stop();
  EXPECT_EQ(player.helper(), nullptr);
  player.playWithVolume(0.7f);
  ASSERT_NE(player.helper(), nullptr);
  // The comparison of addresses holds because the first helper still exists and so its memory
  // cannot have been reused.
  EXPECT_NE(player.helper(), first);
  EXPECT_EQ(helpers(), 2u);  // the first one is still fading
  // Ten frames are 0.2 s, twice the fade time, so the stopped helper is gone and the new one
  // remains.
  frames(10);
  EXPECT_EQ(helpers(), 1u);
}

TEST_F(ContinuousSoundTest, PlayOnEnableStopOnDisable) {
  auto& s = continuous(clip(0.5, 0.4f));
  auto& obj = eng().createObject("Fire");
  obj.setActive(false);
  auto& player = obj.addComponent<ContinuousSoundPlayer>();
  player.soundInfo = engine::Handle<ContinuousSoundInfo>(s);
  player.playOnEnable = true;
  player.stopOnDisable = true;
  // The settings are in place before this activation, which is what starts the sound.
  obj.setActive(true);
  ASSERT_NE(player.helper(), nullptr);
  const engine::Handle<ContinuousSoundHelper> h(player.helper());
  obj.setActive(false);
  EXPECT_EQ(player.helper(), nullptr);
  // Stopping lets go of the target, so this handle is dead although the object itself is merely
  // inactive.
  EXPECT_FALSE(h->target.alive());
}

TEST_F(ContinuousSoundTest, MusicAndAllScenesSoundsSurviveSceneLoads) {
  auto& levelScene = eng().scenes().createScene("Level");
  eng().scenes().setActiveScene(levelScene);
  auto& keeper = eng().createObject("Keeper");
  // The shared target outlives the scene. A helper that disappears below was therefore lost with
  // the scene it was in and not because its target went away.
  keeper.surviveSceneLoads();
  auto& plain = continuous(clip(0.5));
  auto& music = continuous(clip(0.5));
  music._type = ms::AudioType::Music;

  const engine::Handle<ContinuousSoundHelper> a(ContinuousSoundHelper::playWithVolume(keeper, plain, 1.0f));
  const engine::Handle<ContinuousSoundHelper> b(ContinuousSoundHelper::playWithVolume(keeper, music, 1.0f));
  auto& player = keeper.addComponent<ContinuousSoundPlayer>();
  // The same plain sound that ends with the scene for the first helper survives here, because the
  // player was initialised with its last flag set.
  player.init(plain, false, true);
  player.play();
  const engine::Handle<ContinuousSoundHelper> c(player.helper());

  eng().scenes().unloadScene(levelScene);
  frames(1);
  EXPECT_FALSE(a.alive());
  EXPECT_TRUE(b.alive());
  EXPECT_TRUE(c.alive());
}

}  // namespace
}  // namespace sounds_test
