/*
 * Drives whole engines through tick with chosen frame times and checks which hooks run, in what
 * order and how often. Components from Recorder.hpp write into a journal shared with the test,
 * which is compared entry by entry or counted. Physics steps are 0.02 s of scaled time, so the
 * length of a tick decides whether fixedUpdate appears at all. Clearing the journal between ticks
 * cuts the awake and start entries off from the frame under test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/engine/core/Recorder.hpp"

using namespace engine;
using namespace enginetest;

namespace {

// Also records routine resumptions at the three routine points of a frame.
class PhaseProbe : public Recorder {
 public:
  using Recorder::Recorder;
  // Each routine runs up to its first yield inside startRoutine, so starting them adds no entry
  // beyond the one from Recorder::start.
  void start() override {
    Recorder::start();
    startRoutine(waitLoop(WaitValue{WaitForFixedUpdate{}}, "routine.fixed"));
    startRoutine(waitLoop(WaitValue{NextFrame{}}, "routine.frame"));
    startRoutine(waitLoop(WaitValue{WaitForEndOfFrame{}}, "routine.endOfFrame"));
  }
  // The parameters are taken by value because the coroutine outlives the call; a reference to the
  // temporary label would dangle after the first yield. The label is written only on resuming.
  Steps waitLoop(WaitValue w, std::string label) {
    for (;;) {
      co_yield w;
      journal->push_back(label);
    }
  }
};

TEST(FrameLoop, OneFrameWithTwoPhysicsStepsRunsThePhasesInOrder) {
  Engine engine;
  auto j = makeJournal();
  engine.addModule<JournalModule>(j);
  engine.createObject("probe").addComponent<PhaseProbe>(j, "c");
  engine.tick(0.0f);  // first frame: start, no physics step yet
  j->clear();

  // 0.04 s holds two steps of 0.02 s, so the block from c.fixedUpdate to module.afterFixedStep
  // appears twice before the single update.
  engine.tick(0.04f);

  const std::vector<std::string> expected = {
      "module.onFrameStart",   "c.fixedUpdate",      "routine.fixed",       "module.onFixedStep",
      "module.afterFixedStep", "c.fixedUpdate",      "routine.fixed",       "module.onFixedStep",
      "module.afterFixedStep", "c.update",           "routine.frame",       "c.lateUpdate",
      "module.onRender",       "routine.endOfFrame", "module.onEndOfFrame",
  };
  EXPECT_EQ(*j, expected);
  EXPECT_NEAR(engine.time().fixedTime(), 0.04f, 1e-6f);
  EXPECT_EQ(engine.time().frameCount(), 2);
}

TEST(FrameLoop, PhysicsStepsFollowScaledGameTime) {
  struct Case {
    float scale;
    std::vector<float> frames;
    int steps;
  };
  // Steps are the summed scaled time divided by 0.02: two frames of 0.04 at scale 0.5 give 0.04
  // and so 2 steps. The 5 s stall counts as 1/3 s, which holds 16 whole steps.
  const std::vector<Case> cases = {
      {1.0f, {0.01f, 0.01f, 0.01f, 0.01f}, 2},  // fractions add up
      {1.0f, {0.1f}, 5},
      {0.5f, {0.04f, 0.04f}, 2},
      {0.0f, {0.04f, 0.04f, 1.0f}, 0},  // time scale 0: none
      {1.0f, {5.0f}, 16},               // one long stall is capped at the maximum delta (1/3 s)
  };
  for (const auto& c : cases) {
    // A new engine per case keeps left-over fractions of a step from reaching the next case.
    Engine engine;
    engine.time().setTimeScale(c.scale);
    auto j = makeJournal();
    engine.createObject("o").addComponent<Recorder>(j, "c");
    for (float dt : c.frames) engine.tick(dt);
    EXPECT_EQ(std::count(j->begin(), j->end(), "c.fixedUpdate"), c.steps) << "scale " << c.scale;
  }
}

TEST(FrameLoop, LifecycleOrderAndComponentsCreatedDuringAFrameJoinTheNextOne) {
  Engine engine;
  auto j = makeJournal();
  struct Spawner : Recorder {
    using Recorder::Recorder;
    bool spawned = false;
    void update() override {
      Recorder::update();
      if (!spawned) {
        // Without this flag every update would create another object.
        spawned = true;
        engine().createObject("late").addComponent<Recorder>(journal);
      }
    }
  };
  engine.createObject("first").addComponent<Spawner>(j);
  EXPECT_EQ(*j, (std::vector<std::string>{"first.awake", "first.onEnable"}));  // at once when active
  j->clear();

  engine.tick(0.01f);
  // The new object woke at once but runs its start and frame hooks from the next frame on.
  EXPECT_EQ(*j, (std::vector<std::string>{"first.start", "first.update", "late.awake", "late.onEnable",
                                          "first.lateUpdate"}));
  j->clear();
  // The two ticks of 0.01 s add up to one physics step, which is why fixedUpdate shows up only
  // now. The late object's start comes ahead of it.
  engine.tick(0.01f);
  EXPECT_EQ(*j,
            (std::vector<std::string>{"late.start", "first.fixedUpdate", "late.fixedUpdate", "first.update",
                                      "late.update", "first.lateUpdate", "late.lateUpdate"}));
}

TEST(FrameLoop, ExceptionInAHookIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
  // Throws in every frame: two ticks must give two logged errors, so one failure does not take the
  // component out of later frames.
  struct Thrower : Component {
    void update() override { throw std::runtime_error("boom"); }
  };
  LogCapture log;
  Engine engine;
  engine.createObject("bad").addComponent<Thrower>();
  auto& counter = engine.createObject("good").addComponent<UpdateCounter>();
  engine.tick(0.01f);
  engine.tick(0.01f);
  EXPECT_EQ(counter.updates, 2);
  EXPECT_EQ(log.count(LogKind::Error), 2u);
  EXPECT_TRUE(log.contains(LogKind::Error, "update of \"bad\": boom"));
}

TEST(FrameLoop, DisabledAndInactiveComponentsGetNoFrameHooks) {
  Engine engine;
  auto& a = engine.createObject("a").addComponent<UpdateCounter>();
  auto& bObj = engine.createObject("b");
  auto& b = bObj.addComponent<UpdateCounter>();
  engine.tick(0.01f);
  // One counter is switched off through its component, the other through its object. Both miss the
  // second of three ticks and end at 2.
  a.setEnabled(false);
  bObj.setActive(false);
  engine.tick(0.01f);
  a.setEnabled(true);
  bObj.setActive(true);
  engine.tick(0.01f);
  EXPECT_EQ(a.updates, 2);
  EXPECT_EQ(b.updates, 2);
}

TEST(FrameLoop, ClocksAndWallClock) {
  Engine engine;
  engine.time().setTimeScale(0.5f);
  engine.tick(0.1f);
  engine.tick(0.1f);
  EXPECT_NEAR(engine.time().time(), 0.1f, 1e-6f);
  EXPECT_NEAR(engine.time().unscaledTime(), 0.2f, 1e-6f);
  EXPECT_NEAR(engine.time().deltaTime(), 0.05f, 1e-6f);
  // Real time here is the sum of the tick lengths, untouched by the scale.
  EXPECT_NEAR(engine.time().realtimeSinceStartup(), 0.2f, 1e-6f);
  EXPECT_THROW(engine.time().setTimeScale(-1.0f), std::invalid_argument);

  using namespace std::chrono;
  const auto at = sys_days{year{2024} / 3 / 1} + hours{12};
  engine.time().wallClock().set(at, minutes{120});
  engine.tick(1.0f);  // the set wall clock moves on with real time
  // A full 1000 ms pass although the scale is still 0.5 and the tick is longer than the 1/3 s cap
  // on game time. The offset of 120 minutes does not shift now().
  EXPECT_EQ(duration_cast<milliseconds>(engine.time().wallClock().now() - at).count(), 1000);
  EXPECT_EQ(engine.time().wallClock().utcOffset(), minutes{120});
}

}  // namespace
