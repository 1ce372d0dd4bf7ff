// Tracks, cross-fades, queues and notices of the animation state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/LogCapture.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "tests/engine/skeleton/SkeletonTestData.hpp"

namespace engine::testing {
namespace {

// Every notice of a state as text: "start:a", "complete:step", "event:foot/2/right", "end:a".
struct NoticeLog {
  std::vector<std::string> lines;
  // The callbacks capture this log's address, so the log must stay where it is and outlive any
  // notice the state can still send.
  explicit NoticeLog(AnimationState& s) {
    AnimationStateListener l;
    l.start = [this](TrackEntry& e) { lines.push_back("start:" + e.animationName()); };
    l.complete = [this](TrackEntry& e) { lines.push_back("complete:" + e.animationName()); };
    l.end = [this](TrackEntry& e) { lines.push_back("end:" + e.animationName()); };
    // The event's floatValue is left out of the text. An event with no string still ends in a
    // slash, as in "event:blink/0/".
    l.event = [this](TrackEntry&, const Event& ev) {
      lines.push_back("event:" + ev.name + "/" + std::to_string(ev.intValue) + "/" + ev.stringValue);
    };
    s.addListener(l);
  }
  // Joins the notices with single spaces and empties the log, so each expectation covers only what
  // happened since the previous call, and silence reads as "".
  std::string take() {
    std::string out;
    for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
    lines.clear();
    return out;
  }
};

// The bones go back to the setup pose first because an animation writes only what it keys; without
// the reset, a bone no longer keyed would keep its rotation from the previous call.
void pose(AnimationState& state, Skeleton& sk) {
  sk.setBonesToSetupPose();
  state.apply(sk);
  sk.updateWorldTransform();
}

TEST(AnimationStateMix, CrossFadeWeightsProgressOverTheMixDuration) {
  auto data = armRig();
  Skeleton sk(data);
  AnimationState state(data);
  state.setAnimation(0, "a", true);
  state.update(0.1f);
  auto b = state.setAnimation(0, "b", true);
  ASSERT_TRUE(b);
  EXPECT_FLOAT_EQ(b->mixDuration, 0.4f);  // the pair's own mix
  struct Row {
    float weight;
    float armRotation;   // keyed by both: 90 w
    float handRotation;  // keyed by "a" only: fades back to the setup pose, 30 (1 - w)
    bool fading;
  };
  // One row per 0.1 s of a 0.4 s fade, the first before any update. At 0.1 s the weight is 0.1 /
  // 0.4 = 0.25, giving the arm 90 x 0.25 = 22.5 and the hand 30 x 0.75 = 22.5. The last row runs
  // past the end, where the weight must stay at 1.
  const Row rows[] = {
      {0.0f, 0.0f, 30.0f, true},  {0.25f, 22.5f, 22.5f, true}, {0.5f, 45.0f, 15.0f, true},
      {0.75f, 67.5f, 7.5f, true}, {1.0f, 90.0f, 0.0f, false},  {1.0f, 90.0f, 0.0f, false},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) state.update(0.1f);
    pose(state, sk);
    EXPECT_NEAR(b->mixWeight(), rows[i].weight, 1e-4f);
    EXPECT_NEAR(sk.findBone("arm")->rotation, rows[i].armRotation, 1e-3f);
    EXPECT_NEAR(sk.findBone("hand")->rotation, rows[i].handRotation, 1e-3f);
    // The entry being faded out is let go in the same update that brings the weight to 1, not one
    // later.
    EXPECT_EQ(b->mixingFrom() != nullptr, rows[i].fading);
  }
}

TEST(AnimationStateMix, MinimumMixTimeScaleKeepsAFadeGoingWhenTimeStandsStill) {
  auto data = armRig();
  struct Row {
    float stateTimeScale, entryTimeScale, minMixTimeScale;
    float weightAfter200ms;
    float trackTimeAfter200ms;
  };
  // The fade advances by the larger of the minimum and the size of state scale x entry scale,
  // while track time follows the signed product alone. With 0.5, 1 and a minimum of 1, two updates
  // of 0.1 s move the fade 0.2 / 0.4 = 0.5 but the track only 0.1.
  const Row rows[] = {
      {1.0f, 1.0f, 0.0f, 0.5f, 0.2f},  {0.0f, 1.0f, 0.0f, 0.0f, 0.0f},  // stands still without a minimum
      {0.0f, 1.0f, 1.0f, 0.5f, 0.0f},  // the fade runs on; the animation does not
      {0.5f, 1.0f, 0.0f, 0.25f, 0.1f}, {0.5f, 1.0f, 1.0f, 0.5f, 0.1f},   {2.0f, 1.0f, 1.0f, 1.0f, 0.4f},
      {1.0f, 0.5f, 0.0f, 0.25f, 0.1f}, {-1.0f, 1.0f, 0.0f, 0.5f, -0.2f},  // backwards still fades
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message()
                 << r.stateTimeScale << " " << r.entryTimeScale << " " << r.minMixTimeScale);
    AnimationState state(data);
    state.setAnimation(0, "a", true);
    state.timeScale = r.stateTimeScale;
    auto b = state.setAnimation(0, "b", true);
    b->timeScale = r.entryTimeScale;
    b->minMixTimeScale = r.minMixTimeScale;
    state.update(0.1f);
    state.update(0.1f);
    EXPECT_NEAR(b->mixWeight(), r.weightAfter200ms, 1e-4f);
    EXPECT_NEAR(b->trackTime(), r.trackTimeAfter200ms, 1e-4f);
  }
}

TEST(AnimationStateMix, AMixDurationSetBeforeTheFirstUpdateIsUsed) {
  auto data = armRig();
  AnimationState state(data);
  NoticeLog log(state);
  state.setAnimation(0, "b", true);
  auto a = state.setAnimation(0, "a", true);  // the default mix, 0.1
  // With the default mix, the 0.05 s update below would leave the fade at weight 0.5 and "b" still
  // mixing; with zero, that first update finishes it and ends "b".
  a->mixDuration = 0.0f;
  EXPECT_EQ(log.take(), "start:b start:a");
  state.update(0.05f);
  EXPECT_EQ(log.take(), "end:b");
  EXPECT_EQ(a->mixingFrom(), nullptr);
  EXPECT_FLOAT_EQ(a->mixWeight(), 1.0f);
}

TEST(AnimationStateEvents, EventsFireOnceAtTheirTimesAcrossLoops) {
  auto data = armRig();
  AnimationState state(data);
  NoticeLog log(state);
  state.setAnimation(0, "step", true);
  EXPECT_EQ(log.take(), "start:step");
  struct Row {
    float dt;
    const char* notices;
  };
  // Track time after each row: 0, 0.25, 0.5, 0.75, 1.0, 1.25, 2.15, 2.15, 4.15. A key lying
  // exactly on the end of a step belongs to that step and must not fire again in the next one, and
  // an update of zero fires nothing once the key at 0 is past. At a loop boundary, the complete
  // notice comes before the new cycle's first event.
  const Row rows[] = {
      {0.0f, "event:foot/7/left"},  // the key at 0 fires on the first update
      {0.25f, ""},
      {0.25f, "event:foot/2/right"},  // exactly at its time
      {0.25f, ""},
      {0.25f, "complete:step event:foot/7/left"},  // the loop boundary: 1.0 is the next cycle's 0
      {0.25f, ""},
      {0.9f, "event:foot/2/right complete:step event:foot/7/left"},  // 1.25 -> 2.15 crosses 1.5 and 2.0
      {0.0f, ""},
      {2.0f,
       "event:foot/2/right complete:step event:foot/7/left event:foot/2/right complete:step "
       "event:foot/7/left"},  // two whole cycles in one step
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    state.update(rows[i].dt);
    EXPECT_EQ(log.take(), rows[i].notices) << "row " << i;
  }
}

TEST(AnimationStateEvents, AnimationsThatDoNotLoopFireAndCompleteOnce) {
  auto data = armRig();
  AnimationState state(data);
  NoticeLog log(state);
  auto e = state.setAnimation(0, "jump", false);
  // Drops the start notice, so that the list below holds only what the updates cause.
  log.take();
  std::vector<std::string> seen;
  // "jump" lasts 0.5 s: the second update reaches its event at 0.25 and the fourth its end. The
  // other four, up to 1.0 s, must stay silent, with the animation time held at 0.5.
  for (int i = 0; i < 8; ++i) {
    state.update(0.125f);
    seen.push_back(log.take());
  }
  const std::vector<std::string> want{"", "event:blink/0/", "", "complete:jump", "", "", "", ""};
  EXPECT_EQ(seen, want);
  EXPECT_TRUE(e->isComplete());
  EXPECT_FLOAT_EQ(e->animationTime(), 0.5f);
  // The log's text has no float value, so it is checked on the animation's data.
  EXPECT_FLOAT_EQ(data->findAnimation("jump")->events[0].floatValue, 1.5f);
}

TEST(AnimationStateQueue, QueuedAnimationsStartWhenThePreviousEndsOrAfterTheirDelay) {
  auto data = armRig();
  AnimationState state(data);
  NoticeLog log(state);
  state.setAnimation(1, "jump", false);
  // A delay of zero means waiting for the end of "jump", at 0.5 s, rather than starting at once.
  auto air = state.addAnimation(1, "air", true, 0.0f);
  ASSERT_TRUE(air);
  EXPECT_EQ(state.current(1)->animationName(), "jump");
  EXPECT_EQ(state.current(1)->next(), air);
  log.take();
  state.update(0.25f);
  state.update(0.25f);  // jump's end: air starts, fading from jump over the default 0.1
  EXPECT_EQ(state.current(1), air);
  EXPECT_EQ(log.take(), "event:blink/0/ complete:jump start:air");
  // Ending comes later than completing: "jump" completed at 0.5 s but ends only when the 0.1 s
  // fade into "air" is over.
  state.update(0.1f);
  EXPECT_EQ(log.take(), "end:jump");
  EXPECT_EQ(state.current(1)->animationName(), "air");
  EXPECT_EQ(state.current(0), nullptr);

  // A positive delay counts from the previous entry's start; on an empty track, from now.
  AnimationState s2(data);
  NoticeLog log2(s2);
  // On an empty track the entry becomes current immediately, yet it only waits: its start notice
  // comes when the delay has run out.
  s2.addAnimation(0, "a", true, 0.25f);
  EXPECT_TRUE(s2.current(0)->waiting());
  s2.addAnimation(0, "b", true, 0.5f);
  s2.update(0.125f);
  EXPECT_EQ(log2.take(), "");
  // At 0.375 s in all, "a" is due since 0.25, and the 0.125 left over goes into its track time
  // instead of being lost.
  s2.update(0.25f);  // 0.125 into a
  EXPECT_EQ(log2.take(), "start:a");
  EXPECT_FLOAT_EQ(s2.current(0)->trackTime(), 0.125f);
  s2.update(0.375f);  // a at 0.5: b starts
  EXPECT_EQ(log2.take(), "start:b");
  EXPECT_EQ(s2.current(0)->animationName(), "b");

  // Setting an animation drops the queue.
  s2.addAnimation(0, "a", false, 0.0f);
  // No update runs between queueing and setting, so the queued "a" gets an end notice without ever
  // having had a start.
  s2.setAnimation(0, "step", true);
  EXPECT_EQ(log2.take(), "end:a end:a start:step");  // the queued a, then the a that b was fading out
  s2.clearTracks();
  // Clearing also ends the entry still fading out: "b" first, then the current "step".
  EXPECT_EQ(log2.take(), "end:b end:step");
  EXPECT_EQ(s2.current(0), nullptr);
}

TEST(AnimationStateQueue, ListenersMayChangeTheTracksAndUnknownNamesAreLogged) {
  auto data = armRig();
  AnimationState state(data);
  AnimationStateListener l;
  l.complete = [&state](TrackEntry& e) {
    // The name check matters because "air" loops: without it, each completed cycle would set the
    // animation again.
    if (e.animationName() == "jump") state.setAnimation(0, "air", true);
  };
  const int id = state.addListener(l);
  state.setAnimation(0, "jump", false);
  // Passes the 0.5 s end of "jump", so the track is replaced from inside the update that is still
  // working on it; the new entry must survive that update.
  state.update(0.6f);
  EXPECT_EQ(state.current(0)->animationName(), "air");
  state.removeListener(id);

  LogCapture log;
  EXPECT_EQ(state.setAnimation(0, "fly", true), nullptr);
  EXPECT_EQ(state.addAnimation(0, "fly", true, 0), nullptr);
  EXPECT_TRUE(log.contains(LogKind::Error, "has no animation \"fly\""));
  // A failed lookup returns null and leaves the track as it was.
  EXPECT_EQ(state.current(0)->animationName(), "air");
}

TEST(AnimationStateTracks, HigherTracksOverrideWhatTheyKeyByTheirAlpha) {
  auto data = armRig();
  Skeleton sk(data);
  AnimationState state(data);
  state.setAnimation(0, "a", true);
  // Being alone on its own track, "b" has nothing to fade from and counts in full at time 0,
  // unlike an animation that replaces another on the same track.
  auto top = state.setAnimation(1, "b", true);
  state.update(0.0f);
  pose(state, sk);
  EXPECT_NEAR(sk.findBone("arm")->rotation, 90.0f, 1e-4f);   // b over a
  EXPECT_NEAR(sk.findBone("hand")->rotation, 30.0f, 1e-4f);  // b leaves the hand to a
  top->alpha = 0.5f;
  // Alpha is read when the state is applied, so no update is needed: halfway between 0 from "a"
  // and 90 from "b" is 45.
  pose(state, sk);
  EXPECT_NEAR(sk.findBone("arm")->rotation, 45.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
