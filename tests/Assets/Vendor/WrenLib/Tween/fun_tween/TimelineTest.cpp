/*
 * Drives timelines of recording elements through chosen times and checks which elements are
 * called, with which local times, in what order and with what result. A builder places elements at
 * start times and build() makes a timeline from them. Moving the timeline turns its old and new
 * time into times counted from an element's own start, and the recorder notes what it was handed.
 * An element's answer comes back through the timeline's result, so a recorder told to answer false
 * also shows whether it was called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tween.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenSequenceExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "TweenFixture.hpp"

namespace {

using namespace tween_test;
using FT::TweenTimeline;

// Logs the name with + for forwards and - for backwards. The journal is captured by reference, so
// it must outlive the timeline holding the callback, while the name is copied.
std::shared_ptr<FT::TweenCallback> recordingCallback(std::vector<std::string>& journal, std::string name) {
  return FT::Tween<>::callback([&journal, name](const FT::TweenCallback::Event& e) {
    journal.push_back(name + (e.playingForwards ? "+" : "-"));
  });
}

// The element spans 0.5 to 0.7. Its local times are the timeline's times minus 0.5, with the
// target held within 0 to 0.2 but the previous time left as it is: moving 0.9 to 0.1 gives 0.4 to
// 0.0, not 0.4 to -0.4. Resting on its end and moving on in the same direction does not call it
// again, but turning round there does, even though it then goes from 0.2 to 0.2.
TEST(TweenTimeline, MovesHandEachTouchedElementItsLocalPart) {
  struct Case {
    const char* name;
    std::vector<float> path;  // times moved to, from a fresh timeline at 0
    std::vector<Move> expected;
  } cases[] = {
      {"into the span", {0.4f, 0.6f}, {{-0.1f, 0.1f, true, true}}},
      {"back inside", {0.8f, 0.6f}, {{-0.5f, 0.2f, true, true}, {0.3f, 0.1f, false, true}}},
      {"jump over forwards", {0.1f, 0.9f}, {{-0.4f, 0.2f, true, true}}},
      {"jump over backwards", {0.9f, 0.1f}, {{-0.5f, 0.2f, true, true}, {0.4f, 0.0f, false, true}}},
      {"start at its end without turning", {0.7f, 0.9f}, {{-0.5f, 0.2f, true, true}}},
      {"turn at its end",
       {0.8f, 0.7f, 0.9f},
       {{-0.5f, 0.2f, true, true}, {0.3f, 0.2f, false, true}, {0.2f, 0.2f, true, true}}},
      {"beyond the duration", {5.0f}, {{-0.5f, 0.2f, true, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto rec = std::make_shared<Recorder>(0.2f);
    // The one-second recorder at 0 stretches the timeline to 1.0, so that 0.8 and 0.9 are real
    // times past the end of the element under test.
    auto tl =
        TweenTimeline::builder().insert(0.5f, rec).insert(0.0f, std::make_shared<Recorder>(1.0f)).build();
    for (float t : c.path) EXPECT_TRUE(tl->setTimePassed(t, true));
    // Stops here on a wrong count, since the loop below indexes both lists together.
    ASSERT_EQ(rec->moves.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(rec->moves[i].from, c.expected[i].from, 1e-6f) << i;
      EXPECT_NEAR(rec->moves[i].to, c.expected[i].to, 1e-6f) << i;
      EXPECT_EQ(rec->moves[i].forwards, c.expected[i].forwards) << i;
    }
  }
}

TEST(TweenTimeline, TimeIsClampedButElementsSeeTheUnclampedTarget) {
  auto rec = std::make_shared<Recorder>(1.0f);
  auto tl = TweenTimeline::builder().append(rec).build();
  // The timeline ends at 1.0, so its own time stops there, and the element's target is 1.0 as
  // well. The second argument reaches the element unchanged as applyRelative.
  EXPECT_TRUE(tl->setTimePassed(6.0f, false));
  EXPECT_EQ(tl->timePassed(), 1.0f);
  ASSERT_EQ(rec->moves.size(), 1u);
  EXPECT_EQ(rec->moves[0], (Move{0.0f, 1.0f, true, false}));
  EXPECT_TRUE(FT::TweenSequenceExts::isAtDuration(*tl));
}

TEST(TweenTimeline, SettingTheCurrentTimeDoesNothing) {
  auto rec = std::make_shared<Recorder>(1.0f);
  auto tl = TweenTimeline::builder().append(rec).build();
  tl->setTimePassed(0.5f, true);
  // From here on a call to the element would turn the result false, so a true below proves that it
  // was left alone. Only the step from 0.5 to 0.6 reaches it.
  rec->ok = false;
  EXPECT_TRUE(tl->setTimePassed(0.5f, true));
  EXPECT_EQ(rec->moves.size(), 1u);
  EXPECT_TRUE(FT::TweenSequenceExts::update(*tl, 0.0f));
  EXPECT_FALSE(FT::TweenSequenceExts::update(*tl, 0.1f));  // a false from an element comes through
}

TEST(TweenTimeline, CallbacksFireOnceInTheMovesDirection) {
  std::vector<std::string> j;
  auto tl = TweenTimeline::builder()
                .insert(0.0f, std::make_shared<Recorder>(1.0f))
                .insert(0.5f, recordingCallback(j, "a"))
                .insert(0.5f, recordingCallback(j, "b"))
                .insert(0.0f, recordingCallback(j, "zero"))
                .build();
  // The move to 0.4 starts on "zero" and fires it. The move to 0.5 reaches "a" and "b", and
  // leaving them for 0.6 in the same direction does not fire them again.
  for (float t : {0.4f, 0.5f, 0.6f}) tl->setTimePassed(t, true);
  EXPECT_EQ(j, (std::vector<std::string>{"zero+", "a+", "b+"}));
  j.clear();
  // Going backwards visits elements in reverse, so callbacks that share a start time undo in the
  // opposite order to the one they fired in.
  tl->setTimePassed(0.3f, true);
  EXPECT_EQ(j, (std::vector<std::string>{"b-", "a-"}));
  j.clear();
  tl->setTimePassed(0.0f, true);  // reaching a callback backwards fires it
  tl->setTimePassed(0.1f, true);  // leaving it forwards turns the direction: it fires again
  EXPECT_EQ(j, (std::vector<std::string>{"zero-", "zero+"}));
}

TEST(TweenTimeline, ApplyStateAtReachesAppliersInTheirSpansOnly) {
  std::vector<std::string> j;
  auto a = std::make_shared<Recorder>(1.0f);
  auto b = std::make_shared<Recorder>(0.5f);
  auto tl = TweenTimeline::builder().append(a).append(recordingCallback(j, "cb")).append(b).build();
  // At 1.0 the first recorder is at its end and the second at its start, and both count as inside
  // their spans. The callback sits at 1.0 too but is not fired, and the timeline's own time does
  // not move.
  EXPECT_TRUE(tl->applyStateAt(1.0f));
  EXPECT_EQ(a->states, std::vector<float>{1.0f});
  EXPECT_EQ(b->states, std::vector<float>{0.0f});
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(tl->timePassed(), 0.0f);
  b->ok = false;
  // 1.2 lies only in the second recorder's span, 1.0 to 1.5, so the false is its answer.
  EXPECT_FALSE(tl->applyStateAt(1.2f));
}

TEST(TweenTimeline, EveryTouchedElementIsCalledAfterAFalse) {
  auto a = std::make_shared<Recorder>(1.0f);
  auto b = std::make_shared<Recorder>(1.0f);
  a->ok = false;
  // The failing element comes first, so stopping at the first false would leave the second one
  // without its move.
  auto tl = TweenTimeline::parallel(a, b).build();
  EXPECT_FALSE(tl->setTimePassed(0.5f, true));
  EXPECT_EQ(b->moves.size(), 1u);
}

TEST(TweenTimelineBuilder, Placement) {
  using com::quillbeam::WrenLib::Data::Duration;
  auto b = TweenTimeline::builder().append(std::make_shared<Recorder>(1.0f));
  // The delay counts from the current end: 1.0 + 0.25 = 1.25, and the half-second element then
  // ends at 1.75.
  b.appendWithDelay(Duration(250), std::make_shared<Recorder>(0.5f));
  EXPECT_FLOAT_EQ(b.effects[1].startsAt, 1.25f);
  EXPECT_FLOAT_EQ(b.totalDuration, 1.75f);
  // Ends at 0.5, inside the existing length, so the total stays as it was.
  b.insert(0.3f, std::make_shared<Recorder>(0.2f));
  EXPECT_FLOAT_EQ(b.totalDuration, 1.75f);
  // An empty option adds no element.
  b.append(com::quillbeam::WrenLib::Functional::Option<FT::TweenTimelineElementPtr>());
  EXPECT_EQ(b.effects.size(), 3u);

  auto tl = b.build();
  ASSERT_EQ(tl->effects.size(), 3u);
  EXPECT_FLOAT_EQ(tl->effects[1].startsAt, 0.3f);  // sorted by start
  b.append(std::make_shared<Recorder>(1.0f));
  EXPECT_EQ(tl->effects.size(), 3u);  // later additions make later timelines only

  auto seq =
      TweenTimeline::sequential(std::make_shared<Recorder>(1.0f), std::make_shared<Recorder>(2.0f)).build();
  EXPECT_FLOAT_EQ(seq->duration(), 3.0f);
  EXPECT_FLOAT_EQ(seq->effects[1].startsAt, 1.0f);
  std::vector<std::shared_ptr<Recorder>> rs{std::make_shared<Recorder>(1.0f),
                                            std::make_shared<Recorder>(2.0f)};
  EXPECT_FLOAT_EQ(TweenTimeline::parallelEnumerable(rs).build()->duration(), 2.0f);
  EXPECT_FLOAT_EQ(TweenTimeline::sequentialEnumerable(rs).build()->duration(), 3.0f);

  auto single = TweenTimeline::single(std::make_shared<Recorder>(1.0f), 0.5f);
  EXPECT_FLOAT_EQ(single->duration(), 1.5f);
  EXPECT_FLOAT_EQ(single->effects[0].startsAt, 0.5f);
}

TEST(TweenTimeline, EmptyTimelineMovesItsTime) {
  // The duration is passed in directly here, so a timeline can have length without having
  // elements.
  auto tl = std::make_shared<TweenTimeline>(2.0f, std::vector<TweenTimeline::Effect>{});
  EXPECT_TRUE(tl->setTimePassed(1.5f, true));
  EXPECT_EQ(tl->timePassed(), 1.5f);
}

TEST(TweenTimeline, NestedTimelineIsMovedThroughItsLocalTime) {
  auto inner = std::make_shared<Recorder>(1.0f);
  auto nested = TweenTimeline::builder().insert(0.5f, inner).build();  // 1.5 s
  auto outer = TweenTimeline::builder().insert(1.0f, nested).build();  // 2.5 s
  // The outer move from 0 to 2.0 is -1.0 to 1.0 for the nested timeline, and taking off its 0.5
  // gives -1.5 to 0.5 for the inner element. The -1.0 is passed down although the nested
  // timeline's own time was still 0.
  outer->setTimePassed(2.0f, true);
  EXPECT_FLOAT_EQ(nested->timePassed(), 1.0f);
  ASSERT_EQ(inner->moves.size(), 1u);
  EXPECT_FLOAT_EQ(inner->moves[0].from, -1.5f);
  EXPECT_FLOAT_EQ(inner->moves[0].to, 0.5f);
}

}  // namespace
