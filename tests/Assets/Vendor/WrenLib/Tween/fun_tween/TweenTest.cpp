/*
 * Checks the chain from interpolation to a written value. The ops interpolate and subtract values,
 * a tween applies an ease and a duration to them, and a tweener hands the result to a target or an
 * action. Absolute tweens give the value at a time, while relative ones give the change between
 * two times, which is added to the target. The tests that need scene objects or the engine's log
 * run in the engine fixture, and the others work on plain values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "TweenFixture.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"

namespace {

using namespace tween_test;
using engine::Vector3;
using FT::Eases;
using FT::TweenOps;
using Factories = FT::Tweener<>;

// Rounding sends ties to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Flooring goes down
// rather than towards zero, so -1.5 becomes -2. The factor is not clamped, so 1.5 between 0 and 10
// gives 15.
TEST(TweenOps, IntegerModes) {
  struct Case {
    const FT::Tween<std::int32_t>::Ops* ops;
    int a, b;
    float t;
    int expected;
  } cases[] = {
      {&TweenOps::intRounded, 2, 3, 0.5f, 2},     {&TweenOps::intRounded, 3, 4, 0.5f, 4},
      {&TweenOps::intRounded, 2, 3, 0.6f, 3},     {&TweenOps::intFloored, 2, 3, 0.5f, 2},
      {&TweenOps::intFloored, 2, 3, 0.99f, 2},    {&TweenOps::intCeiled, 2, 3, 0.5f, 3},
      {&TweenOps::intCeiled, 2, 3, 0.0f, 2},      {&TweenOps::intRounded, 0, 10, 1.5f, 15},
      {&TweenOps::intFloored, 0, 10, -0.15f, -2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.ops->lerp(c.a, c.b, c.t), c.expected) << c.a << ".." << c.b << " @" << c.t;
  // The first argument minus the second, the order in which relative tweens need current and
  // previous value.
  EXPECT_EQ(TweenOps::intRounded.diff(2, 7), -5);
}

TEST(TweenOps, LerpsExtrapolateAndDiffsSubtract) {
  // 1 + (3 - 1) * 1.5 = 4. Values past either end are wanted, since the factor may leave 0 to 1.
  EXPECT_FLOAT_EQ(TweenOps::float_.lerp(1, 3, 1.5f), 4.0f);
  EXPECT_EQ(TweenOps::vector3.lerp(Vector3(0, 0, 0), Vector3(2, 4, 0), -0.5f), Vector3(-1, -2, 0));
  const engine::Color c = TweenOps::color.lerp({0, 0, 0, 0}, {1, 1, 1, 1}, 2.0f);
  // Colour channels are not limited to 1 here either.
  EXPECT_FLOAT_EQ(c.a, 2.0f);
  EXPECT_FLOAT_EQ(TweenOps::color.diff({1, 1, 1, 1}, {0.5f, 0, 0, 0.25f}).a, 0.75f);
  const auto q90 = engine::Quaternion::euler(0, 0, 90);
  EXPECT_EQ(TweenOps::quaternion.lerp(engine::Quaternion::identity(), q90, 0.5f),
            engine::Quaternion::euler(0, 0, 45));
  // For rotations the difference is the turn that leads from the second to the first, here 90 - 30
  // = 60 degrees.
  EXPECT_EQ(TweenOps::quaternion.diff(q90, engine::Quaternion::euler(0, 0, 30)),
            engine::Quaternion::euler(0, 0, 60));
}

TEST(Tween, EvalOfAbsoluteRelativeAndInstantTweens) {
  auto abs = TweenOps::tween(TweenOps::float_, 10.0f, 20.0f, false, Eases::linear, 2.0f);
  auto rel = TweenOps::tween(TweenOps::float_, 10.0f, 20.0f, true, Eases::linear, 2.0f);
  // The arguments are previous time, current time and direction. An absolute tween gives the value
  // at the current time: halfway through 2 s is 15.
  EXPECT_FLOAT_EQ(abs->eval(0.0f, 1.0f, true), 15.0f);
  // 15 at 1.0 minus 12.5 at 0.5.
  EXPECT_FLOAT_EQ(rel->eval(0.5f, 1.0f, true), 2.5f);
  EXPECT_FLOAT_EQ(rel->eval(-1.0f, 0.0f, true), 5.0f);  // a previous time before the start is not clamped
  // Going back gives the negative change, 12.5 - 15, so a relative move undoes itself.
  EXPECT_FLOAT_EQ(rel->eval(1.0f, 0.5f, false), -2.5f);

  // With no duration there is no fraction of time to work out, so the direction alone decides: the
  // end forwards, the start backwards, and for a relative tween the full difference with the
  // matching sign.
  auto absI = TweenOps::tween(TweenOps::float_, 1.0f, 4.0f, false, Eases::linear, 0.0f);
  auto relI = TweenOps::tween(TweenOps::float_, 1.0f, 4.0f, true, Eases::linear, 0.0f);
  EXPECT_FLOAT_EQ(absI->eval(0, 0, true), 4.0f);
  EXPECT_FLOAT_EQ(absI->eval(0, 0, false), 1.0f);
  EXPECT_FLOAT_EQ(relI->eval(0, 0, true), 3.0f);
  EXPECT_FLOAT_EQ(relI->eval(0, 0, false), -3.0f);
  EXPECT_EQ(toString(*abs), "Tween[from 10 to 20 over 2s]");
}

class TweenerTest : public EngineTest {};

// Runs in the engine fixture because the warning is read from the engine's log.
TEST_F(TweenerTest, NegativeDurationIsForcedToZeroWithAWarning) {
  auto t = TweenOps::tween(TweenOps::float_, 0.0f, 1.0f, false, Eases::linear, -1.0f);
  EXPECT_EQ(t->duration, 0.0f);
  EXPECT_TRUE(log_.contains(engine::LogKind::Warning, "Got tween duration < 0, forcing to 0!"));
}

TEST_F(TweenerTest, RelativeTweenersAreSkippedWhenAskedAndByApplyStateAt) {
  auto& obj = eng().createObject("o");
  obj.transform().setLocalPosition(Vector3(5, 0, 0));
  auto tw = Factories::tweenPositionRelative(obj.transform(), Vector3(0, 1, 0), Eases::linear, 1.0f);
  // The last argument turns relative tweeners off. The call still answers true, because skipping
  // is not a failure.
  EXPECT_TRUE(tw->setRelativeTimePassed(0, 0.5f, true, false));
  // A state at one time has no previous time to take a difference from, so a relative tweener
  // leaves its target alone here too.
  EXPECT_TRUE(tw->applyStateAt(0.5f));
  EXPECT_EQ(obj.transform().position(), Vector3(5, 0, 0));
  EXPECT_EQ(tw->toString(), "Tweener[relative on o, Tween[from (0.0, 0.0, 0.0) to (0.0, 1.0, 0.0) over 1s]]");
}

TEST_F(TweenerTest, RelativeMoveAddsUpOverUnevenFramesBothWays) {
  auto& obj = eng().createObject("o");
  obj.transform().setPosition(Vector3(2, 3, 0));
  auto tl =
      FT::TweenTimeline::builder()
          .append(Factories::tweenPositionRelative(obj.transform(), Vector3(0, 1, 0), Eases::linear, 1.0f))
          .build();
  // The steps are uneven and the last one passes the end. The target is held at 1.0, so the
  // changes still add up to exactly one tween: y goes from 3 to 4.
  for (float t : {0.13f, 0.4f, 0.77f, 0.9f, 1.3f}) tl->setTimePassed(t, true);
  EXPECT_NEAR(obj.transform().position().y, 4.0f, 1e-5f);
  // Back past the start, held at 0, which takes the same total off again. The tolerance covers the
  // rounding of the summed steps.
  for (float t : {0.6f, 0.2f, -3.0f}) tl->setTimePassed(t, true);
  EXPECT_NEAR(obj.transform().position().y, 3.0f, 1e-5f);
  EXPECT_NEAR(obj.transform().position().x, 2.0f, 1e-6f);
}

// Factories read the target once, when called. The plain and relative ones keep that value as the
// start, while the From ones keep it as the end and start from the given value. Moving or scaling
// the object later does not change the tweens already made.
TEST_F(TweenerTest, FactoriesCaptureCurrentValuesWhenCalled) {
  auto& obj = eng().createObject("o");
  auto& tr = obj.transform();
  tr.setPosition(Vector3(1, 1, 0));
  tr.setLocalScale(Vector3(2, 2, 2));
  auto pos = Factories::tweenPosition(tr, Vector3(3, 1, 0), Eases::linear, 1.0f);
  auto scaleFrom = Factories::tweenScaleFrom(tr, Vector3(0, 0, 0), Eases::linear, 1.0f);
  auto scaleTo = Factories::tweenScaleRelative(tr, Vector3(4, 4, 4), Eases::linear, 1.0f);
  auto localFrom = Factories::tweenLocalPositionFrom(tr, Vector3(0, 0, 0), Eases::linear, 1.0f);
  tr.setPosition(Vector3(9, 9, 9));
  tr.setLocalScale(Vector3(7, 7, 7));
  EXPECT_EQ(pos->tween->start, Vector3(1, 1, 0));
  EXPECT_EQ(scaleFrom->tween->end, Vector3(2, 2, 2));
  EXPECT_EQ(scaleTo->tween->start, Vector3(2, 2, 2));
  EXPECT_EQ(localFrom->tween->end, Vector3(1, 1, 0));
  // Halfway from the captured (1, 1, 0) to (3, 1, 0), written over the (9, 9, 9) set in between.
  pos->applyStateAt(0.5f);
  EXPECT_EQ(tr.position(), Vector3(2, 1, 0));
}

TEST_F(TweenerTest, ColorAlphaKeepsTheOtherChannels) {
  auto& obj = eng().createObject("g");
  auto& g = obj.addComponent<engine::Graphic>();
  g.setColor({0.2f, 0.4f, 0.6f, 1.0f});
  auto tw = Factories::tweenColorAlpha(g, 1.0f, 0.0f, Eases::linear, 1.0f);
  tw->setRelativeTimePassed(0, 0.25f, true, true);
  // Stands for other code that recolours the graphic between two steps. The alpha reached so far,
  // 0.75, is kept.
  g.setColor({0.9f, 0.8f, 0.7f, g.color().a});
  // The tween has to read the current colour again at this step and replace the alpha alone.
  // Writing back a colour remembered from the start would lose the new channels.
  tw->setRelativeTimePassed(0.25f, 0.5f, true, true);
  EXPECT_EQ(g.color(), engine::Color(0.9f, 0.8f, 0.7f, 0.5f));
}

// The action only counts its calls, so an attempt to write after the target is gone would show as
// a second one.
TEST_F(TweenerTest, DestroyedTargetIsReportedAndNeverWritten) {
  auto& obj = eng().createObject("o");
  int writes = 0;
  auto tw = Factories::a<float, engine::Handle<engine::Transform>>(
      TweenOps::tween(TweenOps::float_, 0.0f, 1.0f, false, Eases::linear, 1.0f), obj.transform(),
      [&](const float&, const engine::Handle<engine::Transform>&, bool) { ++writes; });
  EXPECT_TRUE(tw->setRelativeTimePassed(0, 0.5f, true, true));
  // Destroys the object at once rather than later in a frame, so the very next call already meets
  // a dead target.
  obj.destroyImmediate();
  // False tells the caller that the target is gone, and the count stays at 1.
  EXPECT_FALSE(tw->setRelativeTimePassed(0.5f, 0.6f, true, true));
  EXPECT_FALSE(tw->applyStateAt(0.7f));
  EXPECT_EQ(writes, 1);
}

// quadIn squares the fraction: 1 s of 2 is 0.5, squared 0.25, which gives 2.5 of 10. At 2 s the
// value is the full 10.
TEST(TweenerFloat, HandsEachValueToTheAction) {
  std::vector<float> got;
  auto e = Factories::tweenFloat(0, 10, Eases::quadIn, 2.0f, [&](float v) { got.push_back(v); });
  e->setRelativeTimePassed(0, 1.0f, true, true);
  FT::IApplyStateAt* a = nullptr;
  // The element hands out its state interface through the reference. The test stops here without
  // it, as the pointer would still be null.
  ASSERT_TRUE(e->asApplyStateAt(a));
  a->applyStateAt(2.0f);
  EXPECT_EQ(got, (std::vector<float>{2.5f, 10.0f}));
}

}  // namespace
