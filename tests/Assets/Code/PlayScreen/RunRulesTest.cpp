// The run's rules as tables: what the car is given for each combination of forced driving, developer toggle,
// control states and HUD input; the impact-shake and death tests; the camera's target and easing; the
// health manager; the revive point on a path.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Assets/Code/Level/CarPathProgressManager.hpp"
#include "Assets/Code/Screens/PlayScreen/HealthManager.hpp"
#include "Assets/Code/Screens/PlayScreen/RunRules.hpp"

namespace {

namespace S = Assets::Code::Screens;
namespace RR = S::RunRules;
using DM = Assets::Code::Cars::BaseCar::DriveMode;
using BS = S::PlayUISeam::ButtonState;
using AM = RR::AutoMovement;
template <class A>
using Option = com::quillbeam::WrenLib::Functional::Option<A>;

Option<AM> some(AM m) {
  return Option<AM>(m);
}
// An empty option means that no driving is forced, which is a different case from a forced
// AM::Disabled.
const Option<AM> none;

TEST(RunRules, DriveModeAndTiltOfForcedDrivingAndControlStates) {
  // hud and hudTilt are what the player asks for; drive and tilt are what the car must be given.
  struct Row {
    const char* what;
    Option<AM> forced;
    bool devFullSpeed;
    BS go, tiltGroup;
    DM hud;
    float hudTilt;
    DM drive;
    float tilt;
  };
  // The rows fix an order of precedence. With nothing forced, a go group that is not Enabled gives
  // Nothing, even with the developer toggle on. Otherwise the toggle turns none or PartialSpeed
  // into full speed, while a forced Disabled hands control back to the HUD. Partial speed only
  // fills in when the HUD asks for Nothing: a held go or reverse wins over it. Tilt is separate:
  // it is clamped to -1..1, and is 0 unless its own group is Enabled.
  const std::vector<Row> rows = {
      {"nothing forced: the HUD's go", none, false, BS::Enabled, BS::Enabled, DM::AccelerateForward, 1,
       DM::AccelerateForward, 1},
      {"nothing forced: the HUD's reverse", none, false, BS::Enabled, BS::Enabled, DM::AccelerateBackward, 0,
       DM::AccelerateBackward, 0},
      {"go group disabled: Nothing whatever is pressed", none, false, BS::Disabled, BS::Enabled,
       DM::AccelerateForward, -1, DM::Nothing, -1},
      {"go group with visuals only: Nothing", none, false, BS::DisabledWithVisuals, BS::Enabled,
       DM::AccelerateForward, 0, DM::Nothing, 0},
      {"go disabled but forced Disabled: the HUD's mode again", some(AM::Disabled), false, BS::Disabled,
       BS::Enabled, DM::AccelerateForward, 0, DM::AccelerateForward, 0},
      {"partial speed, nothing pressed", some(AM::PartialSpeed), false, BS::Enabled, BS::Enabled, DM::Nothing,
       0, DM::AccelerateForwardWithPartialSpeed, 0},
      {"partial speed, go held", some(AM::PartialSpeed), false, BS::Enabled, BS::Enabled,
       DM::AccelerateForward, 0, DM::AccelerateForward, 0},
      {"partial speed, reverse held", some(AM::PartialSpeed), false, BS::Enabled, BS::Enabled,
       DM::AccelerateBackward, 0, DM::AccelerateBackward, 0},
      {"partial speed with the go group disabled", some(AM::PartialSpeed), false, BS::Disabled, BS::Enabled,
       DM::Nothing, 0, DM::AccelerateForwardWithPartialSpeed, 0},
      {"full speed: always forward", some(AM::FullSpeed), false, BS::Enabled, BS::Enabled,
       DM::AccelerateBackward, 0, DM::AccelerateForward, 0},
      {"full speed, go group disabled: still forward", some(AM::FullSpeed), false, BS::Disabled, BS::Enabled,
       DM::Nothing, 0, DM::AccelerateForward, 0},
      {"developer toggle, nothing forced: full speed", none, true, BS::Enabled, BS::Enabled, DM::Nothing, 0,
       DM::AccelerateForward, 0},
      {"developer toggle over partial: full speed", some(AM::PartialSpeed), true, BS::Enabled, BS::Enabled,
       DM::AccelerateBackward, 0, DM::AccelerateForward, 0},
      {"developer toggle over forced Disabled: the HUD's", some(AM::Disabled), true, BS::Enabled, BS::Enabled,
       DM::AccelerateBackward, 0, DM::AccelerateBackward, 0},
      {"developer toggle, go disabled, nothing forced: Nothing", none, true, BS::Disabled, BS::Enabled,
       DM::AccelerateForward, 0, DM::Nothing, 0},
      {"tilt with visuals only: 0", none, false, BS::Enabled, BS::DisabledWithVisuals, DM::Nothing, 1,
       DM::Nothing, 0},
      {"tilt disabled: 0", none, false, BS::Enabled, BS::Disabled, DM::Nothing, -1, DM::Nothing, 0},
      {"tilt clamped high", none, false, BS::Enabled, BS::Enabled, DM::Nothing, 3, DM::Nothing, 1},
      {"tilt clamped low", none, false, BS::Enabled, BS::Enabled, DM::Nothing, -2.5f, DM::Nothing, -1},
  };
  for (const auto& r : rows) {
    RR::DriveInputs in;
    in.input = {r.hud, r.hudTilt};
    in.autoMovementOpt = r.forced;
    in.autoMovementOn = r.devFullSpeed;
    in.go = r.go;
    in.tilt = r.tiltGroup;
    const auto out = RR::carInputFor(in);
    EXPECT_EQ(out.driveMode, r.drive) << r.what;
    EXPECT_FLOAT_EQ(out.tilt, r.tilt) << r.what;
  }
}

TEST(RunRules, ImpactShakeAndDeathLine) {
  // Threshold 10: exactly 10 does not shake, just above does; paused detection and the hero never shake.
  EXPECT_FALSE(RR::impactShakes({0, 0}, {10, 0}, 10, -1, false));
  // The length of (6, 8.01) is about 10.008, just over the threshold, though neither component
  // reaches 10 alone. So the length is compared, not an axis.
  EXPECT_TRUE(RR::impactShakes({0, 0}, {6, 8.01f}, 10, -1, false));
  EXPECT_FALSE(RR::impactShakes({0, 0}, {20, 0}, 10, 0, false));  // the first step of a run
  EXPECT_FALSE(RR::impactShakes({0, 0}, {20, 0}, 10, 5, false));  // after gotForce
  EXPECT_FALSE(RR::impactShakes({0, 0}, {20, 0}, 10, -1, true));
  // The death line is 20 below the bottom line; a car exactly on it lives.
  EXPECT_FALSE(RR::carDied(-28, -8, false));
  // With the bottom line at -8 the death line is -8 - 20 = -28, and the comparison is strict.
  EXPECT_TRUE(RR::carDied(-28.01f, -8, false));
  // The flag kills at any height: 5 is far above the death line.
  EXPECT_TRUE(RR::carDied(5, -8, true));
}

TEST(RunRules, CameraTargetOverATable) {
  using Mode = Assets::Code::WorldCommonParams::CameraSpeedZoomMode;
  // Speed zoom is 0.3 times the speed, subtracted from z. In Normal mode the speed is the vector's
  // length: (6, 8) gives 10, so -28.3 - 3 = -31.3. OnlyX takes the signed x alone: -10 gives -28.3
  // + 3 = -25.3, and the y velocity of 5 has no effect.
  struct Row {
    const char* what;
    engine::Vector3 car;
    engine::Vector2 velocity;
    Mode mode;
    Option<float> customZoom;
    Option<RR::CameraBand> band;
    bool hero;
    engine::Vector3 target;
  };
  // A band maps yMin..yMax onto the same range shrunk by yOffset at both ends. For 0..10 with
  // offset 1 that is 1..9, so a car at 0 gives 1 and one at 5 stays at 5. xOffset is added to the
  // usual 7. A band of no height has no slope to map with, hence the row that expects y unchanged.
  const auto band = [](float yMin, float yMax, float yOffset, float xOffset) {
    return Option<RR::CameraBand>(RR::CameraBand{yMin, yMax, yOffset, xOffset});
  };
  // World: initial zoom -28.3, speed zoom 0.3, offset (7, 0, 0), bottom line -8 (floor at -4).
  const std::vector<Row> rows = {
      {"standing still: the initial zoom", {0, 0, 0}, {0, 0}, Mode::Normal, {}, {}, false, {7, 0, -28.3f}},
      {"speed 10: z lowered by 3", {1, 2, 0}, {6, 8}, Mode::Normal, {}, {}, false, {8, 2, -31.3f}},
      {"OnlyX backwards raises z", {0, 0, 0}, {-10, 5}, Mode::OnlyX, {}, {}, false, {7, 0, -25.3f}},
      {"script zoom replaces the speed zoom",
       {0, 0, 0},
       {20, 0},
       Mode::Normal,
       Option<float>(-12.0f),
       {},
       false,
       {7, 0, -12}},
      {"below the bottom line plus 4: floored",
       {3, -30, 0},
       {0, 0},
       Mode::Normal,
       {},
       {},
       false,
       {10, -4, -28.3f}},
      {"camera band remaps y and adds x",
       {0, 5, 0},
       {0, 0},
       Mode::Normal,
       {},
       band(0, 10, 1, 2),
       false,
       {9, 5, -28.3f}},
      {"camera band remap at the band's bottom",
       {0, 0, 0},
       {0, 0},
       Mode::Normal,
       {},
       band(0, 10, 1, 0),
       false,
       {7, 1, -28.3f}},
      {"degenerate band: y left alone",
       {0, 2, 0},
       {0, 0},
       Mode::Normal,
       {},
       band(3, 3, 1, 0),
       false,
       {7, 2, -28.3f}},
      {"runner hero: no speed zoom", {0, 0, 0}, {20, 0}, Mode::Normal, {}, {}, true, {7, 0, -28.3f}},
  };
  for (const auto& r : rows) {
    // Only the fields that vary, plus the bottom line, are set. The initial zoom, speed zoom
    // factor and offset come from the struct's defaults, so changing those defaults changes the
    // expected targets.
    RR::CameraTargetInputs in;
    in.carPosition = r.car;
    in.carVelocity = r.velocity;
    in.zoomMode = r.mode;
    in.customCameraZoom = r.customZoom;
    in.bottomLineY = -8;
    in.band = r.band;
    in.runnerHero = r.hero;
    const auto t = RR::cameraTarget(in);
    EXPECT_NEAR(t.x, r.target.x, 1e-4) << r.what;
    EXPECT_NEAR(t.y, r.target.y, 1e-4) << r.what;
    EXPECT_NEAR(t.z, r.target.z, 1e-4) << r.what;
  }
}

TEST(RunRules, CameraEasingAndHeroCeiling) {
  // Each axis eases by its own rate; a factor above 1 snaps that axis.
  const auto p = RR::cameraEase({0, 0, -20}, {10, 10, -30}, {100000, 2.5f, 5}, 0.02f);
  // The factor is rate times time step. For x it is 100000 * 0.02 = 2000, limited to 1, so x lands
  // on the target. For y, 2.5 * 0.02 = 0.05 of the way to 10 is 0.5. For z, 5 * 0.02 = 0.1 of the
  // 10 units down from -20 is -21.
  EXPECT_FLOAT_EQ(p.x, 10);
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  EXPECT_FLOAT_EQ(p.z, -21);
  // The damped offset approaches its target without passing it.
  engine::Vector3 v{};
  engine::Vector3 o{};
  // The same v goes into every step because it holds the damping's velocity between calls. 200
  // steps of 0.02 s make 4 s, eight times the 0.5 s smoothing time, enough to settle.
  for (int i = 0; i < 200; ++i) o = RR::smoothDamp(o, {0, 3, 0}, v, 0.5f, 0.02f);
  EXPECT_NEAR(o.y, 3, 1e-2);
  // The tolerance above would accept a small overshoot; this check rules it out.
  EXPECT_LE(o.y, 3);
  // The runner hero's camera does not climb until the hero is more than the ceiling above it.
  EXPECT_FLOAT_EQ(RR::heroCeilingY(1.5f, 0, 2), 0);
  // Above the ceiling the camera trails the hero by it: 5 - 2 = 3. In the next case the hero is
  // below the camera, which follows down at once with no such margin.
  EXPECT_FLOAT_EQ(RR::heroCeilingY(5, 0, 2), 3);
  EXPECT_FLOAT_EQ(RR::heroCeilingY(-1, 0, 2), -1);
}

TEST(RunRules, HitSoundVolumeByImpact) {
  struct Row {
    float speed;
    Option<float> bounciness;
    Option<float> volume;
  };
  // Impact is the speed divided by 1 + bounciness when one is given: 20 / 2 = 10 and 10 / 2.5 = 4.
  // Volume is impact / 8, capped at 1, so 4 gives 0.5 and 10 gives 1. An impact below 2 makes no
  // sound at all, shown by an empty option and not a volume of 0; exactly 2 is heard at 0.25.
  const std::vector<Row> rows = {
      {1.9f, {}, {}},
      {4, {}, Option<float>(0.5f)},
      {20, {}, Option<float>(1.0f)},
      {20, Option<float>(1.0f), Option<float>(1.0f)},  // impact 10
      {10, Option<float>(1.5f), Option<float>(0.5f)},  // impact 4
      {2, {}, Option<float>(0.25f)},
  };
  for (const auto& r : rows) {
    const auto v = RR::hitSoundVolume(r.speed, r.bounciness);
    // A mismatch stops the test here, so below this line both options are set or both are empty,
    // and get() is reached only when set.
    ASSERT_EQ(v.isSome(), r.volume.isSome()) << r.speed;
    if (v.isSome()) {
      EXPECT_FLOAT_EQ(v.get(), r.volume.get()) << r.speed;
    }
  }
}

TEST(RunRules, HealthManagerAddSetAndMaximum) {
  float now = 1;
  Assets::Code::WorldBinding::PlayerHp hp;
  hp._hp = 5;
  // The clock reads now by reference. It stays at 1 throughout, so setting invincibleUntil to 2
  // later puts the whole rest of the test inside the invincible span.
  S::HealthManager h(hp, [&] { return now; });
  h.add(-3);
  EXPECT_EQ(h.currentHealth()->value(), 2u);
  // 2 - 10 must stop at 0: the health is unsigned, and a plain subtraction would wrap to a huge
  // value.
  h.add(-10);
  EXPECT_EQ(h.currentHealth()->value(), 0u);
  // set is not capped at the starting 5, and reset goes back to that starting value, not to the
  // last one set.
  h.set(9);
  EXPECT_EQ(h.currentHealth()->value(), 9u);
  h.reset();
  EXPECT_EQ(h.currentHealth()->value(), 5u);
  // Invincible: damage ignored, healing still counts.
  h.invincibleUntil = 2;
  h.add(-2);
  EXPECT_EQ(h.currentHealth()->value(), 5u);
  h.add(1);
  EXPECT_EQ(h.currentHealth()->value(), 6u);
}

TEST(RunRules, RevivePointOnThePath) {
  using M = Assets::Code::CarPathProgressManager;
  // A single vertex forms no segment, so create returns the error on the left. A path can only be
  // built from the right value.
  EXPECT_TRUE(M::ValidatedInput::create({{0, 0}}).isLeft());
  EXPECT_EQ(M::ValidatedInput::create({}).leftValue().get(),
            "Could not create CarPathProgressManager.ValidatedInput, vertex count < 2");
  const M path(M::ValidatedInput::create({{-10, 0}, {-2, 0}, {6, 1}, {12, 0.5f}}).rightValue().get());
  struct Row {
    engine::Vector2 pos;
    bool previous;
    engine::Vector2 revive;
  };
  // The answer is always a vertex, never the nearest point on the path. The nearest segment is
  // found first; its end is returned, or its start when previous is true. For (0, -3) that segment
  // runs from (-2, 0) to (6, 1), which gives (6, 1).
  const std::vector<Row> rows = {
      {{-30, -40}, false, {-2, 0}},  // far before the start: the first segment, t < 0
      {{-30, -40}, true, {-10, 0}},   {{0, -3}, false, {6, 1}},  // on the second segment
      {{30, -30}, false, {12, 0.5f}},                            // past the last vertex
      {{30, -30}, true, {6, 1}},
  };
  for (const auto& r : rows) {
    const auto p = path.getClosestSegmentEnd(r.pos, r.previous);
    EXPECT_FLOAT_EQ(p.x, r.revive.x) << r.pos.x << "," << r.pos.y;
    EXPECT_FLOAT_EQ(p.y, r.revive.y) << r.pos.x << "," << r.pos.y;
  }
  // Past a corner: the segment after it is nearer than the end of the one before.
  const M corner(M::ValidatedInput::create({{0, 0}, {1, 0}, {1, 1}}).rightValue().get());
  // The point (2, 0.5) is 1 away from the upright segment at (1, 0.5), but about 1.118 from the
  // first segment, whose nearest point is its end (1, 0). Indices count from 0, so the second
  // segment is 1.
  EXPECT_EQ(corner.getClosestSegmentIdx({2, 0.5f}).segmentIndex, 1);
}

}  // namespace
