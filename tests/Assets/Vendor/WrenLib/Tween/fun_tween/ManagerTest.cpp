/*
 * Drives tween managers by hand and checks their position, loop count, direction and the start and
 * end events they raise. Playing a manager registers it with the runner's set for its time, update
 * moves the timeline by scaled time and starts further passes, and the end of the last pass raises
 * an event and unregisters it. The tests call update directly and ask the runner just whether a
 * manager is registered. A recorder in the timeline notes the moves it receives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tween.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "TweenFixture.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

using namespace tween_test;
using FT::TweenManager;
using FT::TweenTime;
using FT::TweenTimeline;
using Loop = TweenManager::Loop;

class TweenManagerTest : public EngineTest {
 protected:
  // A manager over a 1 s recorder (plus any extra elements), with its start and end events journaled.
  std::shared_ptr<TweenManager> make(Loop loop, TweenTime time = TweenTime::OnUpdate, float duration = 1.0f) {
    // After a second call rec belongs to the newest manager, while events keeps the older entries
    // until a test clears it.
    rec = std::make_shared<Recorder>(duration);
    auto m = TweenManager::create(TweenTimeline::builder().append(rec).build(), time, loop, "ctx", false);
    m->addOnStartCallback(
        [this](const TweenManager::Event& e) { events.push_back(e.playingForwards ? "start+" : "start-"); });
    m->addOnEndCallback(
        [this](const TweenManager::Event& e) { events.push_back(e.playingForwards ? "end+" : "end-"); });
    return m;
  }
  bool registered(const TweenManager& m) { return runner().lookupSet(m.time).contains(m); }

  std::shared_ptr<Recorder> rec;
  std::vector<std::string> events;
};

TEST_F(TweenManagerTest, SinglePlayStartsEndsAndUnregisters) {
  auto m = make(Loop::single());
  m->play();
  EXPECT_TRUE(registered(*m));
  std::vector<float> times;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(m->update(0.4f));
    times.push_back(m->timeline->timePassed());
    // The start event comes with the first tick that moves the timeline, not with play.
    if (i == 0) {
      EXPECT_EQ(events, std::vector<std::string>{"start+"});
    }
  }
  EXPECT_NEAR(times[0], 0.4f, 1e-6f);
  EXPECT_NEAR(times[1], 0.8f, 1e-6f);
  // The third tick would reach 1.2, but a single play stops exactly at the duration.
  EXPECT_EQ(times[2], 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"start+", "end+"}));
  EXPECT_FALSE(registered(*m));
}

// Iterations count from 0. Forever yo-yo with 3.25 s is 0.25 s into iteration 3, which runs
// backwards, so the time is 1 - 0.25 = 0.75. The plain yo-yo gets 1.4 s, one pass up and 0.4 back
// to 0.6; a further 0.7 stops at 0.
TEST_F(TweenManagerTest, LoopsWithinOneTick) {
  struct Case {
    const char* name;
    Loop loop;
    std::vector<float> ticks;
    float time;
    unsigned iteration;
    bool forwards;
    std::vector<std::string> events;
  } cases[] = {
      {"forever passes the end twice", Loop::forever(), {2.5f}, 0.5f, 2, true, {"start+"}},
      {"yo-yo", Loop::singleYoYo(), {0.7f, 0.7f}, 0.6f, 1, false, {"start+"}},
      {"yo-yo to its end", Loop::singleYoYo(), {0.7f, 0.7f, 0.7f}, 0.0f, 1, false, {"start+", "end-"}},
      {"three normal passes",
       Loop(3, Loop::Mode::Normal),
       {1.2f, 1.2f, 1.2f},
       1.0f,
       2,
       true,
       {"start+", "end+"}},
      {"forever yo-yo", Loop::forever(Loop::Mode::YoYo), {3.25f}, 0.75f, 3, false, {"start+"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    auto m = make(c.loop);
    m->play();
    for (float t : c.ticks) m->update(t);
    EXPECT_NEAR(m->timeline->timePassed(), c.time, 1e-5f);
    EXPECT_EQ(m->currentIteration(), c.iteration);
    EXPECT_EQ(m->forwards(), c.forwards);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(TweenManagerTest, TimeScaleAppliesOnceToTimeCarriedIntoTheNextIteration) {
  auto m = make(Loop::forever());
  m->timescale = 2.0f;
  m->play();
  m->update(0.3f);
  // Carried time is already scaled. Scaling the leftover 0.2 s again would put the timeline at
  // 0.4.
  m->update(0.3f);  // 1.2 s of timeline time: one loop and 0.2 s into the next
  EXPECT_NEAR(m->timeline->timePassed(), 0.2f, 1e-5f);
  EXPECT_EQ(m->currentIteration(), 1u);
}

TEST_F(TweenManagerTest, NothingMovesWithoutElapsedTime) {
  auto m = make(Loop::single());
  m->play();
  m->timescale = 0.0f;
  EXPECT_TRUE(m->update(0.5f));
  m->timescale = 1.0f;
  EXPECT_TRUE(m->update(0.0f));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(rec->moves.empty());
}

TEST_F(TweenManagerTest, PlayBackwardsJumpsToTheEndWithoutRelativeTweens) {
  auto m = make(Loop::single());
  m->play(false);
  ASSERT_EQ(rec->moves.size(), 1u);
  // The jump happens inside play, before a tick, and raises no event. The last field is false here
  // and true in the rewind test, where relative tweens are asked for.
  EXPECT_EQ(rec->moves[0], (Move{0.0f, 1.0f, true, false}));
  EXPECT_TRUE(events.empty());
  m->update(0.25f);
  EXPECT_EQ(events, std::vector<std::string>{"start-"});
  EXPECT_FLOAT_EQ(m->timeline->timePassed(), 0.75f);
}

TEST_F(TweenManagerTest, RewindAppliesRelativeTweensWhenAsked) {
  auto m = make(Loop::single());
  m->play();
  m->update(0.6f);
  m->rewind(true);
  ASSERT_EQ(rec->moves.size(), 2u);
  EXPECT_EQ(rec->moves[1], (Move{0.6f, 0.0f, false, true}));
  EXPECT_EQ(m->currentIteration(), 0u);
  EXPECT_TRUE(registered(*m));  // rewinding leaves the registration alone
}

// Resume does not rewind, so the next tick finds nothing left to play: the end event repeats and
// the manager unregisters, without another start event or recorder move.
TEST_F(TweenManagerTest, ResumingAFinishedManagerEndsItAgain) {
  auto m = make(Loop::single());
  m->play();
  m->update(2.0f);
  const auto moves = rec->moves.size();
  m->resume();
  EXPECT_TRUE(registered(*m));
  m->update(0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"start+", "end+", "end+"}));
  EXPECT_EQ(rec->moves.size(), moves);
  EXPECT_FALSE(registered(*m));
}

// A pass of zero length uses up none of the tick's time, so looping until that time ran out would
// never finish. One tick counts as one iteration instead.
TEST_F(TweenManagerTest, ZeroLengthTimelineLoopsOncePerTick) {
  auto m = make(Loop::forever(), TweenTime::OnUpdate, 0.0f);
  m->play();
  m->update(1.0f);
  m->update(1.0f);
  EXPECT_EQ(m->currentIteration(), 2u);
}

TEST_F(TweenManagerTest, DisposeStopsAndEndsTheCallbackSubscriptions) {
  auto m = make(Loop::forever());
  m->play();
  m->Dispose();
  EXPECT_FALSE(registered(*m));
  // Rewinding and updating are still possible after Dispose, but no callback hears of them.
  m->rewind(false);
  m->update(0.1f);
  EXPECT_TRUE(events.empty());
}

TEST(Loop, TextEqualityAndHash) {
  EXPECT_EQ(toString(Loop::singleYoYo()), "Loop(YoYo x 2)");
  EXPECT_EQ(toString(Loop::forever()), "Loop(Normal x forever)");
  EXPECT_EQ(Loop::single(), Loop(1, Loop::Mode::Normal));
  EXPECT_NE(Loop::single(), Loop(1, Loop::Mode::YoYo));
  // Multiplication binds tighter than ^, so this is 794 ^ 1 = 795.
  EXPECT_EQ(hashCode(Loop(2, Loop::Mode::YoYo)), 2 * 397 ^ 1);
  // The argument is the zero-based iteration: of three passes, 1 has a successor and 2 does not.
  EXPECT_TRUE(Loop(3, Loop::Mode::Normal).shouldLoop(1));
  EXPECT_FALSE(Loop(3, Loop::Mode::Normal).shouldLoop(2));
  EXPECT_TRUE(Loop::forever().shouldLoop(1000000));
}

TEST_F(TweenManagerTest, ManagedRecordsTheCallSite) {
  // The call must stay on the very next line, since the expected context is built from that
  // number.
  const int line = __LINE__ + 1;
  auto m = FT::TweenManagerExts::managed(TweenTimeline::single(std::make_shared<Recorder>(1.0f)),
                                         TweenTime::OnUpdate);
  EXPECT_EQ(m->context, FT::TweenManagerExts::createContext("TestBody", __FILE__, line));
  EXPECT_EQ(FT::TweenManagerExts::createContext("open", "a/b.cs", 12), "open @ a/b.cs:12.");
  EXPECT_FALSE(m->stopIfDestroyed);
  EXPECT_EQ(m->looping, Loop::single());
  auto e = FT::TweenManagerExts::managed(std::make_shared<Recorder>(1.0f), Loop::singleYoYo(),
                                         TweenTime::OnLateUpdate, 0.5f);
  EXPECT_FLOAT_EQ(e->timeline->duration(), 1.5f);
}

}  // namespace
