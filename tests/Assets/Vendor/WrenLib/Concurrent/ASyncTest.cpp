/*
 * Drives the scheduler on a headless engine whose time advances by explicit ticks, so the exact
 * frame in which an action runs can be asserted. Delays, per-frame actions and hand-written step
 * sequences are started through ASync, and the returned coroutine is then asked whether it has
 * finished. Most expectations depend on which clock a delay uses: the scaled clock hands over to
 * the engine's timed wait, while the others test for being due at once and then keep polling.
 * Further tests cover the helper object that hosts routines, cancellation on physics steps, and
 * the clocks themselves.
 */
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Assets/Vendor/WrenLib/Concurrent/ASyncFixedUpdateHelperBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASyncHelperBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASyncHelperBehaviourEmpty.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/CoroutineInterval.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/StageCoroutine.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeContext.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/WaitForSecondsRealtimeReusable.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using namespace com::quillbeam::WrenLib::Concurrent;
using com::quillbeam::WrenLib::Data::Duration;
using Host = ASync::Host;

class ASyncTest : public wren_test::HeadlessEngineTest {
 protected:
  // The frame in which `schedule`'s action first ran: 0 inside the call, -1 not within `maxFrames`.
  int frameOfAction(const std::function<void(Act<>)>& schedule, int maxFrames = 20) {
    // The action holds references to these two locals, so it must not run after this function
    // returns. A caller has to abandon the engine's pending work before ticking again, as the
    // table test does with restart() for the rows that never fire.
    int ranIn = -1;
    int frame = 0;
    schedule([&] {
      if (ranIn < 0) ranIn = frame;
    });
    // frame is raised before each tick, so an action run by the first tick records 1 and one run
    // inside schedule records 0. The loop ends as soon as the action has run.
    for (frame = 1; frame <= maxFrames && ranIn < 0; ++frame) eng().tick(0.1f);
    return ranIn;
  }
};

// One delay call and the frame expected for it. timeScale is applied before schedule is called, so
// a scale of 0 already holds when the wait begins.
struct DelayRow {
  std::string name;
  float timeScale;
  std::function<void(Act<>)> schedule;
  int frame;  // 0: inside the call; -1: never
};

// With ticks of 0.1 s, a 0.25 s delay is not yet due after 0.2 s and runs in frame 3, at 0.3 s.
// Under scale 0 the scaled clocks stand still and the action never runs, while real and unscaled
// time still reach it in frame 3.
TEST_F(ASyncTest, WhichDelaysRunInsideTheCallAndWhichOnALaterFrame) {
  // The row lambdas capture these durations by reference, so they are declared first and outlive
  // the table.
  const Duration zero(0);
  const Duration ms250(250);
  const std::vector<DelayRow> rows = {
      // The scaled game clock waits with the engine's timed wait: never inside the call.
      {"Stage 0 s", 1, [](Act<> a) { ASync::WithDelay(0.0f, a); }, 1},
      {"Stage 0.25 s", 1, [](Act<> a) { ASync::WithDelay(0.25f, a); }, 3},
      {"playMode 0", 1, [&](Act<> a) { ASync::WithDelay(zero, a, TimeContext::playMode()); }, 1},
      {"Stage under scale 0", 0, [](Act<> a) { ASync::WithDelay(0.25f, a); }, -1},
      // Other clocks check at once, then every frame (fixedTime: every physics step).
      {"Realtime 0", 1, [&](Act<> a) { ASync::WithDelay(zero, a, TimeContext::realTime()); }, 0},
      {"Realtime 0.0004 s rounds to 0 ms", 1,
       [](Act<> a) { ASync::WithDelay(0.0004f, a, Host{}, TimeScale::Realtime); }, 0},
      {"Realtime 0.25 s", 1, [&](Act<> a) { ASync::WithDelay(ms250, a, TimeContext::realTime()); }, 3},
      {"Realtime under scale 0", 0, [&](Act<> a) { ASync::WithDelay(ms250, a, TimeContext::realTime()); }, 3},
      {"UnscaledTime 0", 1, [&](Act<> a) { ASync::WithDelay(zero, a, Host{}, TimeScale::UnscaledTime); }, 0},
      {"UnscaledTime under scale 0", 0,
       [&](Act<> a) { ASync::WithDelay(ms250, a, Host{}, TimeScale::UnscaledTime); }, 3},
      {"negative on Realtime", 1, [](Act<> a) { ASync::WithDelay(Duration(-5), a, TimeContext::realTime()); },
       0},
      {"FixedTime 0", 1, [&](Act<> a) { ASync::WithDelay(zero, a, TimeContext::fixedTime()); }, 0},
      {"FixedTime 50 ms in the first frame's steps", 1,
       [](Act<> a) { ASync::WithDelay(Duration(50), a, TimeContext::fixedTime()); }, 1},
      {"FixedTime under scale 0", 0,
       [](Act<> a) { ASync::WithDelay(Duration(50), a, TimeContext::fixedTime()); }, -1},
      // A copy of the scaled clock is another object: it polls, so a due delay runs inside the call.
      {"withBehaviour copy of playMode 0", 1,
       [&](Act<> a) {
         // The host is created when the row is scheduled, after that row's restart(), so that it
         // belongs to the engine the row is ticked on.
         auto& host = eng().createObject("host").addComponent<ASyncHelperBehaviourEmpty>();
         ASync::WithDelay(zero, a, TimeContext::playMode()->withBehaviour(host));
       },
       0},
      {"withBehaviour copy under scale 0", 0,
       [&](Act<> a) {
         auto& host = eng().createObject("host").addComponent<ASyncHelperBehaviourEmpty>();
         ASync::WithDelay(ms250, a, TimeContext::playMode()->withBehaviour(host));
       },
       -1},
      {"NextFrame", 1, [](Act<> a) { ASync::NextFrame(a); }, 1},
      {"NextFrame under scale 0", 0, [](Act<> a) { ASync::NextFrame(a); }, 1},
      {"EveryFrame", 1,
       [](Act<> a) {
         // The action is copied into the body, which the scheduler may keep after this lambda's
         // parameter is gone. Returning false ends the repetition after the first run.
         ASync::EveryFrame([a] {
           a();
           return false;
         });
       },
       0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The restart has to come before the time scale is set, since the scale belongs to the
    // engine's own clock, and it keeps one row's unfinished delays out of the next.
    restart();
    eng().time().setTimeScale(row.timeScale);
    EXPECT_EQ(frameOfAction(row.schedule), row.frame);
  }
}

// A zero delay on real time runs its action and finishes before WithDelay returns, so the caller
// can receive a coroutine that is already over. The same delay on the stage clock needs one frame
// first.
TEST_F(ASyncTest, ADueDelayReportsFinishedWhenReturned) {
  int runs = 0;
  auto c = ASync::WithDelay(
      Duration(0), [&] { ++runs; }, TimeContext::realTime());
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(c->finished());
  auto staged = ASync::WithDelay(0.0f, [&] { ++runs; });
  EXPECT_FALSE(staged->finished());
  frames(1);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(staged->finished());
}

// stop() does not interrupt a wait that the engine is already timing. The routine remains
// unfinished until the 5 s have passed, then finishes once, without running the body beyond its
// yield.
TEST_F(ASyncTest, ARoutineStoppedDuringAWaitFinishesAfterTheWait) {
  int advanced = 0;
  int finishes = 0;
  auto& host = eng().createObject("host").addComponent<ASyncHelperBehaviourEmpty>();
  // The counter is passed as an argument because arguments are copied into the coroutine frame,
  // whereas captures would stay in the lambda object and be reached through it on every resume.
  auto body = [](int* advanced) -> engine::Steps {
    co_yield engine::WaitForSeconds{5.0f};
    ++*advanced;
  };
  auto c = std::make_shared<StageCoroutine>(host, std::make_shared<engine::Steps>(body(&advanced)));
  c->addOnFinish([&] { ++finishes; });
  frames(10);  // 1 s of 5
  c->stop();
  EXPECT_FALSE(c->finished());
  frames(38);  // 4.9 s
  EXPECT_FALSE(c->finished());
  EXPECT_EQ(finishes, 0);
  frames(2);  // past 5 s
  EXPECT_TRUE(c->finished());
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(advanced, 0);
}

// An action that removes itself while the list is being run must not make the following one be
// skipped: "last" still runs after it.
TEST_F(ASyncTest, FinishActionsRunInOrderAndMayRemoveThemselves) {
  std::vector<std::string> log;
  auto c = ASync::NextFrame([] {});
  // The token is known only after addOnFinish returns, so the action captures the variable by
  // reference and reads it when it runs. This works because NextFrame cannot finish before the
  // next tick.
  Coroutine::FinishToken selfToken = 0;
  selfToken = c->addOnFinish([&] {
    log.push_back("self-removing");
    c->removeOnFinish(selfToken);
  });
  auto removed = c->addOnFinish([&] { log.push_back("removed"); });
  c->addOnFinish([&] { log.push_back("last"); });
  c->removeOnFinish(removed);
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"self-removing", "last"}));
}

// The exception does not escape from the tick. It ends up in the engine log as an error, and the
// coroutine goes on reporting unfinished, so code that waits for finished() would wait forever.
TEST_F(ASyncTest, ABodyThatThrowsNeverFinishes) {
  auto c = ASync::NextFrame([] { throw std::runtime_error("boom"); });
  frames(2);
  EXPECT_FALSE(c->finished());
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "boom"));
}

TEST_F(ASyncTest, WithDelayOnADestroyedHostRunsOnTheHelper) {
  auto& go = eng().createObject("doomed");
  // The handle is taken while the component is alive and goes stale with the destruction below.
  // That makes it different from an empty Host{}, which never named a component.
  engine::Handle<engine::Component> host(go.addComponent<ASyncHelperBehaviourEmpty>());
  go.destroyImmediate();
  int runs = 0;
  auto c = ASync::WithDelay(
      0.1f, [&] { ++runs; }, Host(host));
  frames(2);
  EXPECT_EQ(runs, 1);
  // The concrete type is needed to reach the engine routine and see which component really hosts
  // it.
  auto stage = std::dynamic_pointer_cast<StageCoroutine>(c);
  ASSERT_TRUE(stage);
  ASSERT_TRUE(ASync::behaviour().isSome());
  EXPECT_EQ(stage->routine()->host(), ASync::behaviour().unsafeGetValue().get());
}

TEST_F(ASyncTest, TheHelperIsNotMadeOffTheMainThread) {
  // Drops any existing helper, so that the worker thread's request would have to create one.
  ASync::resetForTests();
  bool made = true;
  std::thread worker([&] { made = ASync::behaviour().isSome(); });
  // Joining before made is read both waits for the result and avoids a data race on it.
  worker.join();
  EXPECT_FALSE(made);
  EXPECT_TRUE(
      log_.contains(engine::LogKind::Error,
                    "Failed to create ASync Helper! Make sure ASync is initialized from main thread!"));
  // The next use on the main thread tries again.
  EXPECT_TRUE(ASync::behaviour().isSome());
}

// The helper must outlive a Single scene load, or routines hosted on it would be lost with the old
// scene. The final comparison shows that the later call returned the same helper and did not make
// a replacement.
TEST_F(ASyncTest, TheHelperObjectSurvivesSceneLoads) {
  auto helper = ASync::behaviour();
  ASSERT_TRUE(helper.isSome());
  EXPECT_EQ(helper.unsafeGetValue()->sceneObject().name(), "ASync Helper");
  eng().scenes().registerScene("Other", [](engine::Scene&) {});
  eng().scenes().loadScene("Other", engine::LoadSceneMode::Single);
  frames(1);
  EXPECT_TRUE(helper.unsafeGetValue().alive());
  EXPECT_EQ(ASync::behaviour().unsafeGetValue(), helper.unsafeGetValue());
}

// The first call happens inside EveryFrame itself, which is why the recorded frame numbers start
// at 0, before any tick. The third call returns false, so frames 3 to 5 add nothing.
TEST_F(ASyncTest, EveryFrameAndEveryXSeconds) {
  int calls = 0;
  auto once = ASync::EveryFrame([&] {
    ++calls;
    return false;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(once->finished());

  std::vector<int> frameNos;
  ASync::EveryFrame([&] {
    frameNos.push_back(eng().time().frameCount());
    return frameNos.size() < 3;
  });
  frames(5);
  EXPECT_EQ(frameNos, (std::vector<int>{0, 1, 2}));

  // A 0.25 s period on 0.1 s frames: at once, then at the first frame at or past each period's end.
  std::vector<int> ticks;
  // Each period is counted from the frame in which the action last ran, not from a fixed grid.
  // Starting at frame 5, 0.25 s is reached at frame 8, and the next period starts there and ends
  // at frame 11. Fixed multiples of 0.25 s would have given 5, 8, 10, 13.
  ASync::EveryXSeconds(0.25f, [&] {
    ticks.push_back(eng().time().frameCount());
    return true;
  });
  frames(10);
  EXPECT_EQ(ticks, (std::vector<int>{5, 8, 11, 14}));
}

// One wait object is yielded twice and has to start over each time. The first wait ends in frame
// 3, at 0.3 s, and the second runs from there to frame 6. If the old deadline were kept, the
// second yield would already be due.
TEST_F(ASyncTest, ReusableRealtimeWaitWaitsAFullPeriodEachTime) {
  auto wait = std::make_shared<WaitForSecondsRealtimeReusable>(0.25f);
  std::vector<int> resumed;
  // The shared pointer keeps the wait alive for as long as the coroutine frame exists. The output
  // vector is a raw pointer, so it must outlive the routine.
  auto body = [](std::shared_ptr<WaitForSecondsRealtimeReusable> w, std::vector<int>* out,
                 engine::Engine* e) -> engine::Steps {
    co_yield w;
    out->push_back(e->time().frameCount());
    co_yield w;
    out->push_back(e->time().frameCount());
  };
  ASync::StartCoroutine(std::make_shared<engine::Steps>(body(wait, &resumed, &eng())));
  frames(8);
  EXPECT_EQ(resumed, (std::vector<int>{3, 6}));
}

// A delay of zero runs inside the call, yet a cancel function is still returned and may be called
// without effect.
TEST_F(ASyncTest, WithDelayFixedUpdate) {
  auto& go = eng().createObject("go");
  int now = 0;
  auto cancelNothing = ASync::WithDelayFixedUpdate(go, 0.0f, [&] { ++now; });
  EXPECT_EQ(now, 1);
  cancelNothing();

  // 0.06 s is three steps of 0.02: it fires in the third step (frame 1 of 0.1 s runs five).
  std::vector<std::string> fired;
  auto cancelA = ASync::WithDelayFixedUpdate(go, 0.06f, [&] { fired.push_back("a"); });
  auto cancelB = ASync::WithDelayFixedUpdate(go, 0.06f, [&] { fired.push_back("b"); });
  // Each pending call has its own component on the object, so cancelling "a" leaves "b" running.
  // By the end both components are gone, one through cancelling and one through firing.
  EXPECT_EQ(go.getComponents<ASyncFixedUpdateHelperBehaviour>().size(), 2u);
  cancelA();
  frames(1);  // the components join the physics steps at the end of this frame
  frames(1);
  EXPECT_EQ(fired, std::vector<std::string>{"b"});
  cancelB();  // after it fired: nothing
  frames(2);
  EXPECT_EQ(fired, std::vector<std::string>{"b"});
  EXPECT_TRUE(go.getComponents<ASyncFixedUpdateHelperBehaviour>().empty());
}

// The follow-up action costs no extra frame: it runs in the same step in which the inner sequence
// reports its end.
TEST_F(ASyncTest, AfterThisRunsTheActionInTheStepInWhichTheInnerSequenceEnds) {
  std::vector<std::string> log;
  auto inner = ASync::NextFrameEnumerator([&] { log.push_back("inner"); });
  ASync::StartCoroutine(ASync::afterThis(inner, [&] { log.push_back("after"); }));
  EXPECT_TRUE(log.empty());
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "after"}));
}

// EveryFrame normally calls its body at once, but outside play mode not even that first call
// happens. The caller still gets a coroutine object, which stays unfinished.
TEST_F(ASyncTest, NotPlayingStartsNothing) {
  eng().setPlaying(false);
  int runs = 0;
  auto c = ASync::EveryFrame([&] {
    ++runs;
    return true;
  });
  frames(3);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(c->finished());
}

TEST_F(ASyncTest, TimeScaleClocks) {
  // Comparing pointers shows that each enum value maps to the one shared clock object, not to an
  // equal copy.
  EXPECT_EQ(TimeScaleExts::asContext(TimeScale::Stage),
            std::shared_ptr<ITimeContext>(TimeContext::playMode()));
  EXPECT_EQ(TimeScaleExts::asContext(TimeScale::Realtime),
            std::shared_ptr<ITimeContext>(TimeContext::realTime()));
  EXPECT_EQ(TimeScaleExts::asContext(TimeScale::FixedTime),
            std::shared_ptr<ITimeContext>(TimeContext::fixedTime()));
  EXPECT_EQ(TimeScaleExts::asContext(TimeScale::UnscaledTime),
            std::shared_ptr<ITimeContext>(TimeContext::unscaledTime()));
  EXPECT_THROW(TimeScaleExts::asContext(static_cast<TimeScale>(7)), std::out_of_range);
  EXPECT_THROW(TimeScaleExts::now(static_cast<TimeScale>(-1)), std::out_of_range);

  // At half speed, game time and physics time both advance 200 ms while the real and unscaled
  // clocks advance 400 ms.
  eng().time().setTimeScale(0.5f);
  frames(4);  // 0.4 s real, 0.2 s game
  EXPECT_EQ(TimeContext::realTime()->passedSinceStartup(), Duration(400));
  EXPECT_EQ(TimeContext::unscaledTime()->passedSinceStartup(), Duration(400));
  EXPECT_EQ(TimeContext::playMode()->passedSinceStartup(), Duration(200));
  EXPECT_EQ(TimeContext::fixedTime()->passedSinceStartup(), Duration(200));
  // The copy reads the same time but is a different object. That identity is what makes a delay on
  // it poll instead of using the engine's timed wait.
  auto copy = TimeContext::playMode()->withBehaviour(
      eng().createObject("h").addComponent<ASyncHelperBehaviourEmpty>());
  EXPECT_NE(copy.get(), TimeContext::playMode().get());
  EXPECT_EQ(copy->passedSinceStartup(), Duration(200));
}

// Progress is elapsed time over duration, capped at 1. For 1 s sampled at 0.25 s and 1.5 s,
// alwaysFinish yields 0.25 and then a final 1.0, while without it the second sample simply ends
// the sequence. A zero duration yields 0 instead of dividing by zero.
TEST_F(ASyncTest, CoroutineIntervalProgress) {
  struct Row {
    std::string name;
    int durationMs;
    bool alwaysFinish;
    std::vector<float> frameDts;  // one sample after each
    std::vector<float> progress;  // the progress of every step it yields
  };
  const std::vector<Row> rows = {
      {"1 s sampled at 0.25 and 1.5", 1000, true, {0.25f, 1.25f, 0.1f}, {0.25f, 1.0f}},
      {"without alwaysFinish it stops past the end", 1000, false, {0.25f, 1.25f}, {0.25f}},
      {"0 ms with alwaysFinish: one step", 0, true, {0.0f, 0.1f}, {0.0f}},
      {"0 ms without alwaysFinish, same millisecond: one step", 0, false, {0.0f, 0.1f}, {0.0f}},
      {"0 ms without alwaysFinish, a later millisecond: none", 0, false, {0.1f}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    restart();
    // Real time, which a long frame advances in full.
    CoroutineInterval ci(Duration(row.durationMs), TimeScale::Realtime, row.alwaysFinish);
    // The enumerator is made before the first tick, so every sample lies after the start by the
    // sum of the ticks so far.
    auto it = ci.GetEnumerator();
    std::vector<float> seen;
    for (float dt : row.frameDts) {
      eng().tick(dt);
      // The first false ends the sampling. The spare last tick in some rows is there to show that
      // no further step follows.
      if (!it.MoveNext()) break;
      seen.push_back(it.Current().value());
    }
    // This has to stop the test on a mismatch, because the loop below indexes both lists by the
    // same position.
    ASSERT_EQ(seen.size(), row.progress.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], row.progress[i]);
  }
}

}  // namespace
