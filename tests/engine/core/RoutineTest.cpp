/*
 * Checks routines: bodies that run in steps and are resumed by the engine when what they yielded
 * is over. Bodies are coroutines or the hand-written CountDown, and both count their steps through
 * a pointer into the test, which shows exactly when each step ran. Fixture supplies an engine with
 * one host and ticks it in frames of 0.1 s. A routine ends either as finished, when its body runs
 * out, or as stopped, by a call, an exception or the loss of its host.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/engine/core/Recorder.hpp"

using namespace engine;
using namespace enginetest;

namespace {

class Host : public Component {};

// Counts steps; yields one wait value, then ends.
Steps waitOnce(WaitValue w, int* steps) {
  // Reaches 1 inside startRoutine and 2 on resuming. The counter must outlive the routine.
  ++*steps;
  co_yield w;
  ++*steps;
}

// A hand-written sequence: yields `n` next-frame waits.
class CountDown : public StepSequence {
 public:
  explicit CountDown(int n, int* steps) : left_(n), steps_(steps) {}
  bool moveNext() override {
    ++*steps_;
    // With n = 2 the calls return true, true, false, which makes three steps; with n = 0 the first
    // call already ends the sequence.
    return left_-- > 0;
  }
  WaitValue current() const override { return NextFrame{}; }

 private:
  int left_;
  int* steps_;
};

struct Fixture {
  // Must stay declared ahead of host, whose initializer uses it.
  Engine engine;
  Host& host = engine.createObject("host").addComponent<Host>();
  // Frames (of 0.1 s each) after which the routine has finished; -1 when it has not within `maxFrames`.
  int framesUntilDone(const std::shared_ptr<Routine>& r, int maxFrames = 50) {
    for (int f = 1; f <= maxFrames; ++f) {
      // Ticks before asking, so a routine that had already finished would give 1 as well.
      engine.tick(0.1f);
      if (r->finished()) return f;
    }
    return -1;
  }
};

TEST(Routine, FirstStepRunsInsideStartRoutine) {
  Fixture fx;
  int steps = 0;
  auto r = fx.host.startRoutine(waitOnce(NextFrame{}, &steps));
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(r->running());
  auto done = fx.host.startRoutine(std::make_shared<CountDown>(0, &steps));
  EXPECT_TRUE(done->finished());  // ended in its first step
}

TEST(Routine, WaitsUnderTimeScale) {
  struct Case {
    const char* what;
    float scale;
    WaitValue wait;
    int frames;  // of 0.1 s real time each; -1: never within 50 frames
  };
  // At scale 0.5 a frame brings 0.05 s of game time, so 1 s takes 20 frames, while the real-time
  // wait still takes 10. A frame of 0.1 s contains physics steps, so the fixed wait ends in the
  // first one; at scale 0 there are none and it never ends.
  const std::vector<Case> cases = {
      {"next frame", 1.0f, NextFrame{}, 1},
      {"next frame at scale 0", 0.0f, NextFrame{}, 1},
      {"1 s scaled", 1.0f, WaitForSeconds{1.0f}, 10},
      {"1 s scaled at 0.5", 0.5f, WaitForSeconds{1.0f}, 20},
      {"1 s scaled at 0 stands still", 0.0f, WaitForSeconds{1.0f}, -1},
      {"1 s real at 0.5", 0.5f, WaitForSecondsRealtime{1.0f}, 10},
      {"1 s real at 0", 0.0f, WaitForSecondsRealtime{1.0f}, 10},
      {"fixed step", 1.0f, WaitForFixedUpdate{}, 1},
      {"fixed step at 0", 0.0f, WaitForFixedUpdate{}, -1},
      {"end of frame", 1.0f, WaitForEndOfFrame{}, 1},
  };
  for (const auto& c : cases) {
    Fixture fx;
    fx.engine.time().setTimeScale(c.scale);
    int steps = 0;
    auto r = fx.host.startRoutine(waitOnce(c.wait, &steps));
    EXPECT_EQ(fx.framesUntilDone(r), c.frames) << c.what;
  }
}

TEST(Routine, EndOfFrameWaitResumesInTheSameFrame) {
  Fixture fx;
  struct Starter : Component {
    std::shared_ptr<Routine> r;
    int steps = 0;
    void update() override {
      // Started from within a frame, so finishing after the only tick shows that the wait did not
      // carry over to the next frame. The check keeps later updates from starting another.
      if (!r) r = startRoutine(waitOnce(WaitForEndOfFrame{}, &steps));
    }
  };
  auto& s = fx.host.sceneObject().addComponent<Starter>();
  fx.engine.tick(0.1f);
  EXPECT_TRUE(s.r->finished());
}

TEST(Routine, StopsWhenItsHostIsDeactivatedOrDestroyed) {
  for (int variant = 0; variant < 4; ++variant) {
    Fixture fx;
    auto& child = fx.host.sceneObject().createChild("child");
    auto& h = child.addComponent<Host>();
    int steps = 0;
    // 100 waits are far more than the ticks below, so the routine cannot finish by itself.
    auto r = h.startRoutine(std::make_shared<CountDown>(100, &steps));
    fx.engine.tick(0.1f);
    // One step inside startRoutine and one in the tick.
    EXPECT_EQ(steps, 2);
    switch (variant) {
      case 0:
        child.setActive(false);
        break;
      case 1:
        fx.host.sceneObject().setActive(false);
        break;  // the parent
      case 2:
        h.destroyImmediate();
        break;
      case 3:
        child.destroy();
        break;  // at the end of the next frame
    }
    for (int i = 0; i < 3; ++i) fx.engine.tick(0.1f);
    EXPECT_TRUE(r->stopped()) << variant;
    EXPECT_FALSE(r->finished()) << variant;
    // The deferred destroy of variant 3 takes effect at the end of the next frame, so the routine
    // gets one more step first.
    EXPECT_EQ(steps, variant == 3 ? 3 : 2) << variant;
    // Only the first two variants leave the child and its host component in place to be activated
    // again.
    if (variant < 2) {
      // Reactivating does not resume it, and a disabled component keeps its routines.
      child.setActive(true);
      fx.host.sceneObject().setActive(true);
      fx.engine.tick(0.1f);
      EXPECT_EQ(steps, 2);
    }
  }
}

TEST(Routine, DisablingTheComponentKeepsItsRoutinesRunning) {
  Fixture fx;
  int steps = 0;
  auto r = fx.host.startRoutine(std::make_shared<CountDown>(100, &steps));
  fx.host.setEnabled(false);
  fx.engine.tick(0.1f);
  // Deactivating the object stops a routine, but disabling the component does not: the second step
  // still runs.
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(r->running());
}

TEST(Routine, NestedSequenceRunsWithItsOwnWaitsAndTheOuterGoesOnInTheStepItEnds) {
  Fixture fx;
  std::vector<std::string> log;
  struct Outer {
    static Steps inner(std::vector<std::string>* log) {
      log->push_back("inner 1");
      co_yield WaitForSeconds{0.25f};
      log->push_back("inner 2");
    }
    static Steps outer(std::vector<std::string>* log) {
      log->push_back("outer 1");
      // The yielded sequence starts in this same step, so "inner 1" is logged before startRoutine
      // returns.
      co_yield inner(log);
      log->push_back("outer 2");
      static int ignored = 0;
      co_yield std::make_shared<CountDown>(0, &ignored);  // ends at once: no wait
      log->push_back("outer 3");
    }
  };
  auto r = fx.host.startRoutine(Outer::outer(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1"}));
  // The inner wait of 0.25 s is over in the third frame of 0.1 s. "inner 2", "outer 2" and "outer
  // 3" all follow in that frame, as nothing between them waits.
  EXPECT_EQ(fx.framesUntilDone(r), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1", "inner 2", "outer 2", "outer 3"}));
}

TEST(Routine, WaitsForAnAsyncOperation) {
  Fixture fx;
  auto op = std::make_shared<AsyncOperation>();
  int steps = 0;
  auto r = fx.host.startRoutine(waitOnce(op, &steps));
  fx.engine.tick(0.1f);
  fx.engine.tick(0.1f);
  // Two frames pass without a step; the wait depends on complete() and not on time.
  EXPECT_EQ(steps, 1);
  op->complete();
  fx.engine.tick(0.1f);
  EXPECT_TRUE(r->finished());
}

TEST(Routine, StopFromOutsideAndFromInsideTheBody) {
  Fixture fx;
  int steps = 0;
  auto r = fx.host.startRoutine(std::make_shared<CountDown>(100, &steps));
  r->stop();
  fx.engine.tick(0.1f);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(r->stopped());

  struct SelfStop {
    // Takes the address of the shared pointer because the first step runs before startRoutine has
    // returned and filled it. The pointer is therefore read only in the second step.
    static Steps body(std::shared_ptr<Routine>* self, int* n) {
      for (;;) {
        // Stopping from inside does not cut the step short: the body goes on to its yield and is
        // then not resumed, so n stays at 2 over the remaining ticks.
        if (++*n == 2) (*self)->stop();
        co_yield NextFrame{};
      }
    }
  };
  std::shared_ptr<Routine> self;
  int n = 0;
  self = fx.host.startRoutine(SelfStop::body(&self, &n));
  for (int i = 0; i < 4; ++i) fx.engine.tick(0.1f);
  EXPECT_EQ(n, 2);
}

TEST(Routine, ExceptionInABodyIsLoggedAndEndsTheRoutine) {
  LogCapture log;
  Fixture fx;
  struct Bad {
    static Steps body() {
      // Puts the throw into a step resumed by the tick and not into the startRoutine call.
      co_yield NextFrame{};
      throw std::runtime_error("routine failed");
    }
  };
  auto r = fx.host.startRoutine(Bad::body());
  fx.engine.tick(0.1f);
  EXPECT_TRUE(r->stopped());
  EXPECT_TRUE(log.contains(LogKind::Error, "routine failed"));
}

TEST(Routine, CannotStartOnAnInactiveObject) {
  LogCapture log;
  Fixture fx;
  fx.host.sceneObject().setActive(false);
  int steps = 0;
  // The caller still gets a routine object to ask, already stopped, and the body has not run even
  // its first step.
  auto r = fx.host.startRoutine(waitOnce(NextFrame{}, &steps));
  EXPECT_EQ(steps, 0);
  EXPECT_TRUE(r->stopped());
  EXPECT_EQ(log.count(LogKind::Error), 1u);
}

}  // namespace
