/*
 * Exercises small components that change sprites, scales or offsets over time, along with a random
 * number option and components that mostly hold settings. Most tests add a component to a new
 * object, switch it on or send it a press, run frames and compare the visible state. The colour
 * effects sit on a parent and act on sprites in its children, which the fixture's sprite() creates
 * in green. The gyro offset is a shared instance, so its test depends on the base fixture
 * resetting it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/Misc/EditorDataComponents.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/GyroOffset.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/RngOption.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/SinusoidScale.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/SpriteColorEffect.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/UIDownScale.hpp"
#include "Assets/Vendor/WrenLib/Data/RngSeeder.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace uicomp_test {
namespace {

namespace C = W::Components;
using engine::Color;

const Color kGreen{0, 1, 0, 1};
const Color kRed{1, 0, 0, 1};

class MiscTest : public UIComponentsFixture {
 protected:
  // Starts the sprite in green, so a test can tell the original colour from the red that the
  // effects apply.
  engine::SpriteRenderer& sprite(engine::SceneObject& parent, const char* name) {
    auto& r = parent.createChild(name).addComponent<engine::SpriteRenderer>();
    r.color = kGreen;
    return r;
  }
};

TEST_F(MiscTest, FlickerRunsItsFlickersForTheirTimeAndEndsDisabledInTheOriginalColour) {
  auto& o = eng().createObject("Car");
  auto& r = sprite(o, "Body");
  auto& hidden = sprite(o, "Hidden");
  hidden.sceneObject().setActive(false);
  auto& flicker = o.addComponent<C::FlickerColorOnEnable>();
  flicker.flickeringColor = kRed;
  EXPECT_FALSE(flicker.enabled());  // waits to be enabled
  frame(0.01f);
  EXPECT_EQ(r.color, kGreen);

  flicker.setEnabled(true);
  int flickers = 0;
  bool wasRed = false;
  float elapsed = 0;
  const float dt = 0.005f;
  // The colour is read before each frame, so red set by enabling itself is counted too. The 5 s
  // limit ends the loop if the component never disables itself.
  while (flicker.enabled() && elapsed < 5) {
    const bool red = r.color == kRed;
    // Counts changes from not red to red, so a flicker that lasts many frames adds one.
    flickers += red && !wasRed;
    wasRed = red;
    frame(dt);
    elapsed += dt;
  }
  EXPECT_EQ(flickers, 5);
  // Ten waits of 0.15 s, each ending on the first frame at or after its time.
  EXPECT_GE(elapsed, 1.5f - 1e-3f);
  // Each of the ten waits can overrun by up to one frame of 0.005 s, which allows 0.05 s on top of
  // 1.5 s.
  EXPECT_LE(elapsed, 1.5f + 10 * dt + 1e-3f);
  EXPECT_EQ(r.color, kGreen);
  EXPECT_EQ(hidden.color, kGreen);
}

TEST_F(MiscTest, TheColourFadeAlwaysEndsRestoredAndDisabled) {
  struct Case {
    float in, delay, out;
  };
  // Zero durations stand in different places, as a phase without length must still pass control to
  // the next one.
  const Case cases[] = {{0, 0, 0}, {0.1f, 0.05f, 0.2f}, {0.3f, 0, 0}, {0, 0.2f, 0.15f}};
  for (const auto& c : cases) {
    auto& o = eng().createObject("Sign");
    auto& r = sprite(o, "Face");
    auto& fade = o.addComponent<C::TweenColorOnEnable>();
    fade.targetColor = kRed;
    fade.tweenInDuration = c.in;
    fade.delayDuration = c.delay;
    fade.tweenOutDuration = c.out;
    frame(0.01f);
    fade.setEnabled(true);
    bool sawTarget = false, sawBlend = false;
    // 200 frames of 0.01 s are 2 s, while the longest case takes 0.35 s. Sampling before the frame
    // catches the target colour even when all durations are 0.
    for (int i = 0; i < 200 && fade.enabled(); ++i) {
      sawTarget = sawTarget || r.color == kRed;
      // Pure green has a red part of 0 and the target 1, so a value well between them proves a
      // gradual change.
      sawBlend = sawBlend || (r.color.r > 0.05f && r.color.r < 0.95f);
      frame(0.01f);
    }
    EXPECT_FALSE(fade.enabled()) << c.in;
    EXPECT_EQ(r.color, kGreen) << c.in;
    EXPECT_TRUE(sawTarget) << c.in;
    if (c.in > 0) {
      EXPECT_TRUE(sawBlend);
    }
    // Removes the object at once, so it takes no part in the frames of the next case.
    o.destroyImmediate();
  }
}

TEST_F(MiscTest, ColourEffectsWithoutSpritesDisableThemselvesAtOnceAndARestartKeepsTheColours) {
  auto& empty = eng().createObject("Empty");
  auto& flicker = empty.addComponent<C::FlickerColorOnEnable>();
  auto& fade = empty.addComponent<C::TweenColorOnEnable>();
  flicker.setEnabled(true);
  fade.setEnabled(true);
  // No frame has run since enabling, so the components must have switched themselves off inside
  // setEnabled().
  EXPECT_FALSE(flicker.enabled());
  EXPECT_FALSE(fade.enabled());

  auto& o = eng().createObject("Car");
  auto& r = sprite(o, "Body");
  auto& f = o.addComponent<C::FlickerColorOnEnable>();
  f.flickeringColor = kRed;
  f.setEnabled(true);
  ASSERT_EQ(r.color, kRed);
  f.setEnabled(false);
  // Were the colour remembered again here, red would be taken as the original and the sprite would
  // end red.
  f.setEnabled(true);  // mid-flicker: the remembered colour is still the original one
  for (int i = 0; i < 300 && f.enabled(); ++i) frame(0.01f);
  EXPECT_EQ(r.color, kGreen);
}

TEST_F(MiscTest, TheSineScaleFollowsItsPhase) {
  struct Case {
    float shift;  // in turns
    float scale;
  };
  // The scale swings around 1.1 by 0.1. A quarter turn has sine 1 and gives 1.2, three quarters
  // has sine -1 and gives 1.0.
  const Case cases[] = {{0, 1.1f}, {0.25f, 1.2f}, {0.5f, 1.1f}, {0.75f, 1.0f}};
  auto& o = eng().createObject("Button");
  auto& s = o.addComponent<C::SinusoidScale>();
  s.to = {1.2f, 1.2f, 1.2f};
  for (const auto& c : cases) {
    s.setTimeShift(c.shift);  // applied at once, at time 0
    EXPECT_NEAR(o.transform().localScale().x, c.scale, 1e-5f) << c.shift;
    EXPECT_TRUE(s.timeShiftSet);
  }
  // Without a chosen phase one is drawn when the object starts.
  auto& other = eng().createObject("Other").addComponent<C::SinusoidScale>();
  // A value outside the range checked below, so passing proves that a new phase was drawn.
  other.timeShift = -1;
  frame();
  EXPECT_GE(other.timeShift, 0.0f);
  EXPECT_LT(other.timeShift, 2 * std::numbers::pi_v<float>);
  // setTimeShift() takes turns but the field holds radians: 0.75 turns are about 4.712.
  EXPECT_NEAR(s.timeShift, 0.75f * 2 * std::numbers::pi_v<float>, 1e-5f);  // a chosen phase stays
}

class CountingDownScale : public C::UIDownScale {
 public:
  int releases = 0;
  // Replaces the release hook, so the count shows how many releases the base class really reports.
  void onPointerUp() override { ++releases; }
};

TEST_F(MiscTest, PressFeedbackScalesWhilePressedAndPausesTheSineScale) {
  auto& canvas = makeCanvas();
  auto& rt = rect(canvas.sceneObject(), "Button");
  rt.sceneObject().addComponent<engine::Image>();
  rt.setLocalScale({2, 2, 1});
  auto& sine = rt.sceneObject().addComponent<C::SinusoidScale>();
  sine.setEnabled(false);
  sine.setEnabled(true);
  // With both ends equal to the resting scale, the sine component leaves the button at that scale
  // whatever its phase.
  sine.from = sine.to = {2, 2, 1};
  auto& down = rt.sceneObject().addComponent<CountingDownScale>();
  frame();

  down.pointerDown();
  // Pressing multiplies the resting scale by 1.1, so 2 becomes 2.2 and 1 becomes 1.1.
  EXPECT_TRUE(near(rt.localScale(), {2.2f, 2.2f, 1.1f}));
  EXPECT_FALSE(sine.enabled());
  // A second factor of 1.1 would give 2.42, so a press while down must not apply the scale again.
  down.pointerDown();  // already down
  EXPECT_TRUE(near(rt.localScale(), {2.2f, 2.2f, 1.1f}));
  down.pointerUp();
  EXPECT_TRUE(near(rt.localScale(), {2, 2, 1}));
  EXPECT_TRUE(sine.enabled());
  EXPECT_EQ(down.releases, 1);

  // Through pointers: a second finger changes nothing, the first release restores.
  sim().touchBegin(0, screen({0, 0}));
  frame();
  EXPECT_TRUE(down.isDown());
  // Ten units off the centre is still inside the button, which is 100 wide.
  sim().touchBegin(1, screen({10, 0}));
  frame();
  EXPECT_TRUE(near(rt.localScale(), {2.2f, 2.2f, 1.1f}));
  sim().touchEnd(0, screen({0, 0}));
  frame();
  EXPECT_FALSE(down.isDown());
  EXPECT_TRUE(near(rt.localScale(), {2, 2, 1}, 1e-3f));
  sim().touchEnd(1, screen({10, 0}));
  frame();
  // One release came from the direct call and one from finger 0; lifting finger 1 afterwards adds
  // none.
  EXPECT_EQ(down.releases, 2);

  // The secondary mouse button does not press.
  sim().moveMouse(screen({0, 0}));
  sim().mouseButtonDown(1);
  frame();
  EXPECT_FALSE(down.isDown());
  sim().mouseButtonUp(1);
  frame();
}

TEST_F(MiscTest, TheGyroOffsetTurnsIsHeldWithinItsLocksAndDriftsBack) {
  auto& gyro = C::GyroOffset::instance();
  ASSERT_TRUE(gyro.enabled());
  EXPECT_TRUE(input->input().gyro().enabled);

  struct Case {
    Vector3 rate;
    Vector2 from;
    Vector2 after;  // one frame of 1/60 s
  };
  // Offset x follows the rate's y, offset y follows the negated x, and z has no effect. The sum is
  // first held within 1 and then multiplied by 0.99, so a huge rate gives 0.99 and a resting 0.5
  // becomes 0.495.
  const Case cases[] = {
      {{0, 0, 0}, {0.5f, 0}, {0.495f, 0}},
      {{0, 1000, 0}, {0, 0}, {0.99f, 0}},
      {{1000, -1000, 0}, {0, 0}, {-0.99f, -0.99f}},
      {{0, 0, 5}, {0, 0.2f}, {0, 0.198f}},
  };
  for (const auto& c : cases) {
    sim().setRotationRate(c.rate);
    frame();
    // Set after a frame with the new rate, so the measured frame starts from a known offset.
    gyro.offset = c.from;
    frame();
    EXPECT_TRUE(near(gyro.offset, c.after, 1e-4f)) << gyro.offset.x << ", " << gyro.offset.y;
  }

  auto& layer = eng().createObject("Background").addComponent<C::GyroParallaxed>();
  layer.zValue = 2;
  sim().setRotationRate({});
  frame();
  gyro.offset = {0.1f, -0.2f};
  frame();  // objects update before the offset's own step
  // The layer moves against the offset, scaled by zValue: 0.1 * 2 gives -0.2 and -0.2 * 2 gives
  // 0.4.
  EXPECT_TRUE(near(layer.transform().localPosition(), {-0.2f, 0.4f, 0}));

  // Disabling clears the offset, and the frames below show that a strong rate no longer moves it.
  gyro.setEnabled(false);
  EXPECT_TRUE(near(gyro.offset, {0, 0}));
  sim().setRotationRate({0, 1000, 0});
  frame();
  frame();
  EXPECT_TRUE(near(gyro.offset, {0, 0}));
  EXPECT_TRUE(input->input().gyro().enabled);  // left on
}

TEST_F(MiscTest, ARandomSeedOptionGivesTheSameDrawsEveryRunAndNoSeedOneGeneratorEach) {
  const auto draws = [](C::RngOption& option) {
    std::vector<int> out;
    for (int i = 0; i < 4; ++i) {
      W::Data::Rng next;
      out.push_back(option.rng().nextInt(next));
      // nextInt() hands out the following generator through its argument. Storing it back moves
      // the option on, so the next draw continues the sequence.
      option.rng_ = next;
    }
    return out;
  };
  C::RngOption a, b;
  a.randomSeed.setValue(W::Functional::Option<std::uint64_t>(42));
  b.randomSeed.setValue(W::Functional::Option<std::uint64_t>(42));
  const auto first = draws(a);
  EXPECT_EQ(first, draws(b));
  EXPECT_NE(first[0], first[1]);

  // Unseeded options take their seeds from the global seeder; fixing it makes this part
  // repeatable.
  W::Data::RngSeeder::resetGlobal(W::Data::Rng::Seed(7));
  C::RngOption c, d;
  EXPECT_NE(c.rng().seed(), d.rng().seed());
  EXPECT_EQ(c.rng().seed(), c.rng().seed());  // kept once made
}

TEST_F(MiscTest, EditorDataComponentsReadOutTheirSettings) {
  auto& o = eng().createObject("Tool");
  auto& cloner = o.addComponent<C::ObjectCloner>();
  EXPECT_EQ(cloner.lockedAxis(), C::ObjectCloner::LockedAxis::Z);
  EXPECT_TRUE(cloner.parent().isNone());
  EXPECT_TRUE(cloner.editorData().isNone());
  cloner._parent = engine::Handle<engine::Transform>(o.transform());
  EXPECT_TRUE(cloner.parent().isSome());

  auto& prefab = eng().createObject("Prefab");
  auto& copy = eng().createObject("Copy");
  // expose() puts the component on the copy, not on the prefab, and records both ends of the
  // connection.
  auto& exposer = C::PrefabConnectionExposer::expose(copy, prefab);
  EXPECT_EQ(copy.getComponent<C::PrefabConnectionExposer>(), &exposer);
  EXPECT_EQ(exposer.instance.get(), &copy);
  EXPECT_EQ(exposer.prefab.get(), &prefab);
}

}  // namespace
}  // namespace uicomp_test
