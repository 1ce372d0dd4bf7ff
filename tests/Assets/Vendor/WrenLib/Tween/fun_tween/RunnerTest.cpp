/*
 * Checks the runner that keeps tween managers in sets, one per kind of tween time, and ticks them
 * from the engine's frame. Playing or resuming a manager puts it in the set for its time, and the
 * set's clock decides how much time it gets. While a set is ticking, additions and removals are
 * held back until the tick ends, which several tests provoke by changing managers from inside a
 * timeline callback. One long test compares the short route for a lone float tween with the
 * general one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tween.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "TweenFixture.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

using namespace tween_test;
using FT::TweenManager;
using FT::TweenManagerRunner;
using FT::TweenTime;
using FT::TweenTimeline;
using Loop = TweenManager::Loop;

class RunnerTest : public EngineTest {
 protected:
  // Without a timeline the manager gets a 10 s recorder, long enough that the short ticks used
  // here do not end it.
  std::shared_ptr<TweenManager> manager(TweenTime time, std::shared_ptr<FT::ITweenTimeline> tl = nullptr,
                                        Loop loop = Loop::single(), bool stopIfDestroyed = false) {
    if (!tl) tl = TweenTimeline::single(std::make_shared<Recorder>(10.0f));
    return TweenManager::create(std::move(tl), time, loop, "ctx", stopIfDestroyed);
  }
  // A manager whose timeline runs `action` on its first tick.
  std::shared_ptr<TweenManager> caller(std::function<void()> action) {
    // The callback sits at time 0, so it runs on the first tick; the recorder beside it keeps the
    // timeline going and the manager registered afterwards.
    auto tl =
        TweenTimeline::builder()
            .insert(0.0f, FT::Tween<>::callback([action](const FT::TweenCallback::Event&) { action(); }))
            .insert(0.0f, std::make_shared<Recorder>(10.0f))
            .build();
    return manager(TweenTime::OnUpdate, tl);
  }
  bool registered(const TweenManager& m) { return runner().lookupSet(m.time).contains(m); }
};

TEST_F(RunnerTest, RunnerIsMadeOnFirstUseAndSurvivesSceneLoads) {
  manager(TweenTime::OnUpdate)->stop();  // nothing to unregister from: no runner is made for it
  EXPECT_EQ(TweenManagerRunner::existing(), nullptr);
  EXPECT_EQ(runner().currentlyRunningTweenCount(), 0u);
  auto& r = runner();
  EXPECT_EQ(r.sceneObject().name(), "TweenManagerRunner");
  EXPECT_TRUE(r.sceneObject().survivesSceneLoads());
  EXPECT_EQ(&runner(), &r);

  auto m = manager(TweenTime::OnUpdate);
  m->play();
  // The id is read before the destruction because r must not be used afterwards. The playing
  // manager is not carried over to the replacement.
  const auto oldId = r.instanceId();
  r.sceneObject().destroyImmediate();
  auto& fresh = runner();
  EXPECT_NE(fresh.instanceId(), oldId);
  EXPECT_EQ(fresh.currentlyRunningTweenCount(), 0u);  // a replacement starts empty
}

// Scaled sets multiply the frame by the time scale, 0.1 · 0.5 = 0.05 for late update, while
// unscaled ones get the full 0.1 even when time is stopped.
TEST_F(RunnerTest, EachSetTicksOnItsClock) {
  struct Case {
    TweenTime time;
    float timeScale;
    float expected;  // time passed after one 0.1 s frame
  } cases[] = {
      {TweenTime::OnUpdate, 1.0f, 0.1f},
      {TweenTime::OnUpdate, 0.0f, 0.0f},
      {TweenTime::OnUpdateUnscaled, 0.0f, 0.1f},
      {TweenTime::OnLateUpdate, 0.5f, 0.05f},
      {TweenTime::OnLateUpdateUnscaled, 0.5f, 0.1f},
      {TweenTime::OnFixedUpdate, 1.0f, 0.1f},
      {TweenTime::OnFixedUpdate, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toString(c.time) + " at time scale " + std::to_string(c.timeScale));
    eng().time().setTimeScale(c.timeScale);
    auto m = manager(c.time);
    m->play();
    eng().tick(0.1f);
    EXPECT_NEAR(m->timeline->timePassed(), c.expected, 1e-5f);
    m->stop();
  }
}

TEST_F(RunnerTest, ManagerThatEndsInATickIsRemovedAfterIt) {
  // The first tick leaves 0.05 s to play, so the second ends the manager while its set is ticking,
  // and the removal has to wait until that tick is over.
  auto m = manager(TweenTime::OnUpdate, TweenTimeline::single(std::make_shared<Recorder>(0.15f)));
  bool ended = false;
  m->addOnEndCallback([&](const TweenManager::Event&) { ended = true; });
  m->play();
  EXPECT_EQ(runner().currentlyRunningTweenCount(), 1u);
  eng().tick(0.1f);
  eng().tick(0.1f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(runner().currentlyRunningTweenCount(), 0u);
}

// b is changed from a's callback, so the requests arrive in mid-tick. The last request decides:
// stop then resume keeps b, resume then stop leaves it out.
TEST_F(RunnerTest, ChangesDuringATickWaitForItsEnd) {
  struct Case {
    const char* name;
    bool bRegisteredBefore;
    std::function<void(TweenManager&)> during;
    bool bRegisteredAfter;
  } cases[] = {
      {"play twice", false, [](TweenManager& b) { b.play().play(); }, true},
      {"stop then resume", true, [](TweenManager& b) { b.stop().resume(); }, true},
      {"resume then stop", false, [](TweenManager& b) { b.resume().stop(); }, false},
      {"stop", true, [](TweenManager& b) { b.stop(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = manager(TweenTime::OnUpdate);
    if (c.bRegisteredBefore) b->play();
    std::size_t countInside = 0;
    auto a = caller([&] {
      c.during(*b);
      countInside = runner().currentlyRunningTweenCount();
    });
    a->play();
    // Taken after the managers are in place, so it is 1 or 2 depending on the case, and the count
    // read inside the callback must match it.
    const std::size_t before = runner().currentlyRunningTweenCount();
    eng().tick(0.1f);
    EXPECT_EQ(countInside, before);  // nothing changed inside the tick
    EXPECT_EQ(registered(*b), c.bRegisteredAfter);
    a->stop();
    b->stop();
  }
}

// If b got time from the tick that adds it, its first step would depend on where it landed in the
// set.
TEST_F(RunnerTest, ManagerAddedDuringATickIsFirstTickedOnTheNext) {
  auto b = manager(TweenTime::OnUpdate);
  auto a = caller([&] { b->play(); });
  a->play();
  eng().tick(0.1f);
  EXPECT_EQ(b->timeline->timePassed(), 0.0f);
  eng().tick(0.1f);
  EXPECT_NEAR(b->timeline->timePassed(), 0.1f, 1e-6f);
}

// A manager that joins its set during that set's own phase applies its state at time 0 straight
// away. The update set's phase is already past, so recFrame receives nothing.
TEST_F(RunnerTest, RegisteringInTheSetsOwnPhaseAppliesTheCurrentState) {
  runner();
  eng().tick(0.1f);  // the last tick of a frame is the late one
  ASSERT_EQ(runner().phase(), FT::StagePhase::LateFrame);
  auto recLate = std::make_shared<Recorder>(1.0f);
  auto recFrame = std::make_shared<Recorder>(1.0f);
  manager(TweenTime::OnLateUpdate, TweenTimeline::single(recLate))->resume();
  manager(TweenTime::OnUpdate, TweenTimeline::single(recFrame))->resume();
  EXPECT_EQ(recLate->states, std::vector<float>{0.0f});
  EXPECT_TRUE(recFrame->states.empty());
}

TEST_F(RunnerTest, DestroyedTargetStopsOrLogsEachTick) {
  auto& obj = eng().createObject("target");
  auto tweener =
      FT::Tweener<>::tweenPosition(obj.transform(), engine::Vector3(1, 0, 0), FT::Eases::linear, 10.0f);
  // Both managers share one tweener. The stopping one warns once and leaves its set; the other
  // stays and logs an error in both ticks, which gives the counts 1 and 2.
  auto stopping = manager(TweenTime::OnUpdate, TweenTimeline::single(tweener), Loop::single(), true);
  auto logging = manager(TweenTime::OnUpdate, TweenTimeline::single(tweener), Loop::single(), false);
  stopping->play();
  logging->play();
  obj.destroyImmediate();
  eng().tick(0.1f);
  eng().tick(0.1f);
  EXPECT_FALSE(registered(*stopping));
  EXPECT_TRUE(registered(*logging));
  EXPECT_EQ(log_.count(engine::LogKind::Warning), 1u);
  EXPECT_TRUE(
      log_.contains(engine::LogKind::Warning, "Tween stopped because target was destroyed. Context: ctx"));
  EXPECT_EQ(log_.count(engine::LogKind::Error), 2u);
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "Tween target was destroyed. Context: ctx"));
}

TEST_F(RunnerTest, ThrowingUpdateStillAppliesPendingChanges) {
  auto b = manager(TweenTime::OnUpdate);
  auto a = caller([&] {
    b->play();
    throw std::runtime_error("boom");
  });
  a->play();
  auto& set = runner().onUpdate;
  // runOn is called directly so that the exception reaches the test. The set must still leave its
  // running state and apply the queued b, or later changes would go on being held back.
  EXPECT_THROW(set.runOn(0.1f), std::runtime_error);
  EXPECT_FALSE(set.running());
  EXPECT_TRUE(registered(*b));
}

// The runner ticks a manager of one float tween on its own; the same tween beside a second (idle) element
// takes the full way through the manager and the timeline. Both must agree on every value and state
// through loops, changes of direction and time scale, outside moves, stops, and setters that move their
// own timeline.
TEST_F(RunnerTest, ALoneFloatTweenTicksLikeTheFullPath) {
  // m is filled in after the setter has been built, so the setter holds the Side and looks m up
  // when it runs.
  struct Side {
    float value = -1.0f;
    std::shared_ptr<TweenManager> m;
    bool jumped = false;
  };
  struct Case {
    const char* name;
    Loop loop;
    FT::Ease ease;
    bool setter;
    bool jumpToEnd;  // the setter moves its timeline to the end the first time the value drops below 0
  } cases[] = {
      {"yo-yo forever, inline ease", Loop::forever(Loop::Mode::YoYo), FT::Eases::quadOut, false, false},
      {"three passes, plain-function ease", Loop(3, Loop::Mode::Normal), FT::Eases::sineInOut, false, false},
      {"yo-yo twice, setter", Loop::singleYoYo(), FT::Eases::cubicInOut, true, false},
      {"forever, setter that jumps to the end", Loop::forever(), FT::Eases::linear, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Side alone, beside;
    for (Side* s : {&alone, &beside}) {
      float* out = &s->value;
      auto setter = [s, out, jump = c.jumpToEnd](float v) {
        *out = v;
        if (jump && v < 0.0f && !s->jumped) {
          // Set before the jump, because moving the timeline can call this setter again with a
          // value below 0, which would otherwise jump once more.
          s->jumped = true;
          s->m->timeline->setTimePassed(s->m->timeline->duration(), true);
        }
      };
      auto tweener = c.setter ? FT::Tweener<>::tweenFloat(2.0f, -3.0f, c.ease, 0.5f, setter)
                              : FT::Tweener<>::tweenFloat(2.0f, -3.0f, c.ease, 0.5f, out);
      auto b = TweenTimeline::builder().insert(0.0f, tweener);
      // The recorder lasts 0.5 s like the tween, so it changes the route but not the duration or
      // the points where passes end.
      if (s == &beside) b.insert(0.0f, std::make_shared<Recorder>(0.5f));
      s->m = manager(TweenTime::OnUpdate, b.build(), c.loop);
    }
    for (int frame = 0; frame < 120; ++frame) {
      SCOPED_TRACE(frame);
      for (Side* s : {&alone, &beside}) {
        TweenManager& m = *s->m;
        // The action of a frame comes before its tick and goes to both sides. Time stands still
        // from frame 40 to 44, and the managers are out of their set from 60 to 64 unless they had
        // already ended.
        switch (frame) {
          case 0:
            m.play();
            break;
          case 10:
            m.timescale = 2.5f;
            break;
          case 25:
            m.reverse();
            break;
          case 40:
            m.timescale = 0.0f;
            break;
          case 45:
            m.timescale = 1.0f;
            m.timeline->setTimePassed(0.2f, true);
            break;
          case 60:
            m.stop();
            break;
          case 65:
            m.resume();
            break;
          case 80:
            m.rewind();
            break;
          default:
            break;
        }
      }
      // 0.5 / 0.037 is about 13.5, so at normal speed a pass ends in the middle of a tick and the
      // leftover time has to be carried over.
      runner().onUpdate.runOn(0.037f);
      // Compared exactly, without a tolerance, so both routes must give the same floats down to
      // the last bit.
      EXPECT_EQ(alone.value, beside.value);
      EXPECT_EQ(alone.m->timeline->timePassed(), beside.m->timeline->timePassed());
      EXPECT_EQ(alone.m->forwards(), beside.m->forwards());
      EXPECT_EQ(alone.m->currentIteration(), beside.m->currentIteration());
      EXPECT_EQ(static_cast<float>(alone.m->timescale), static_cast<float>(beside.m->timescale));
      EXPECT_EQ(registered(*alone.m), registered(*beside.m));
      // The timeline keeps a direction of its own, which forwards() on the manager need not
      // reveal. The cast relies on the builder producing a TweenTimeline.
      EXPECT_EQ(static_cast<TweenTimeline&>(*alone.m->timeline).lastDirectionWasForwards(),
                static_cast<TweenTimeline&>(*beside.m->timeline).lastDirectionWasForwards());
    }
    alone.m->stop();
    beside.m->stop();
    // Read again after stopping, since leaving the set must not alter or lose the time reached.
    EXPECT_EQ(alone.m->timeline->timePassed(), beside.m->timeline->timePassed());
  }
}

// 9 stands for a value outside the known times; both lookups throw and do not fall back to a
// default set.
TEST_F(RunnerTest, UnknownTimeIsRefused) {
  EXPECT_THROW(runner().lookupSet(static_cast<TweenTime>(9)), std::out_of_range);
  EXPECT_THROW(TweenManagerRunner::phaseEqualsTweenTime(FT::StagePhase::Frame, static_cast<TweenTime>(9)),
               std::out_of_range);
}

}  // namespace
