/*
 * Drives futures, timeouts, polls, frame streams and the pausing clock against a headless engine.
 * The usual pattern is to start an operation, step the engine with frames(n), and check which
 * results have arrived and which are still open. Each frame is worth 0.1 s here, so a 250 ms wait
 * ends on the third frame. Clocks are chosen by an optional last argument, and the scaled and
 * real-time clocks differ both at zero duration and under a time scale of zero. Subscriptions that
 * take a tracker share the fixture's, which is disposed at tear-down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Concurrent/FrameStream.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/FutureExts.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/RealTimeButPauseWhenAdIsShowing.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeContext.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using namespace com::quillbeam::WrenLib::Concurrent;
using com::quillbeam::WrenLib::Data::Duration;
using com::quillbeam::WrenLib::Functional::Option;
using com::quillbeam::WrenLib::Functional::Unit;
namespace Functional = com::quillbeam::WrenLib::Functional;
namespace Reactive = com::quillbeam::WrenLib::Reactive;
using TC = Option<std::shared_ptr<ITimeContext>>;
using E = Functional::Either<std::string, int>;

class FutureTimersTest : public wren_test::HeadlessEngineTest {
 protected:
  // The tracked callbacks capture locals of the test body by reference, and those are gone once
  // the body returns. No frame may be stepped between that point and this call.
  void TearDown() override { tracker_.Dispose(); }
  // Tests that leave this argument out get the default clock, which follows the engine's time
  // scale.
  static TC realTime() { return TC(TimeContext::realTime()); }
  Functional::DisposableTracker tracker_;
};

TEST_F(FutureTimersTest, DelayCompletesInsideTheCallOnlyOffTheScaledClock) {
  EXPECT_EQ(Future<>::delay(Duration(0), 5, realTime()).value(), Option<int>(5));
  // Without a clock argument even a zero delay stays open until a frame has passed.
  auto staged = Future<>::delay(Duration(0), 5);
  EXPECT_FALSE(staged.isCompleted());
  frames(1);
  EXPECT_EQ(staged.value(), Option<int>(5));

  int made = 0;
  // Two frames make 0.2 s, short of 250 ms; the third makes 0.3 s. The counter staying at 0 until
  // then shows that the function runs when the delay ends, not when it is set up.
  auto later = Future<>::delay<int>(Duration(250), Fn<int>([&] { return ++made; }), realTime());
  frames(2);
  EXPECT_EQ(made, 0);
  frames(1);
  EXPECT_EQ(later.value(), Option<int>(1));
}

TEST_F(FutureTimersTest, Timeouts) {
  // Shared by inTime and never, so the final count of 1 shows that only the one that really timed
  // out called back.
  int onTimeoutCalls = 0;
  auto onTimeout = [&] {
    ++onTimeoutCalls;
    return std::string("late");
  };
  // async() fills this in through the reference, which lets the test complete the future when it
  // chooses.
  std::shared_ptr<Promise<int>> p;
  auto inTime = Future<>::timeout(Future<int>::async(p), Duration(300), onTimeout, realTime());
  auto never = Future<>::timeout(Future<int>::unfulfilled(), Duration(300), onTimeout, realTime());
  auto plain = Future<>::timeout(Future<int>::unfulfilled(), Duration(300), realTime());
  // timeout2 yields the fallback as a plain int, so no Either has to be unpacked.
  auto second =
      Future<>::timeout2(Future<int>::unfulfilled(), Duration(300), Fn<int>([] { return -1; }), realTime());
  frames(1);
  // Completed at 0.1 s, well inside the 300 ms limit, so the result is a Right.
  p->complete(7);
  EXPECT_EQ(inTime.value(), Option<E>(E::Right(7)));
  EXPECT_FALSE(never.isCompleted());
  // Four frames in all, 0.4 s, which takes the remaining futures past 300 ms.
  frames(3);
  EXPECT_EQ(never.value(), Option<E>(E::Left("late")));
  // With no callback given, the Left side carries the timeout's own duration.
  EXPECT_EQ(
      plain.value(),
      (Option<Functional::Either<Duration, int>>(Functional::Either<Duration, int>::Left(Duration(300)))));
  EXPECT_EQ(second.value(), Option<int>(-1));
  EXPECT_EQ(onTimeoutCalls, 1);  // the timer of the completed one found its value
}

TEST_F(FutureTimersTest, TimeoutOnTheScaledClockWaitsUnderTimeScaleZero) {
  eng().time().setTimeScale(0.0f);
  auto f = Future<>::timeout(Future<int>::unfulfilled(), Duration(100), [] { return std::string("t"); });
  // Ten frames are 1 s of real time, ten times the limit, yet the scaled clock has not moved.
  frames(10);
  EXPECT_FALSE(f.isCompleted());
  eng().time().setTimeScale(1.0f);
  frames(2);
  EXPECT_EQ(f.value(), Option<E>(E::Left("t")));
}

TEST_F(FutureTimersTest, FuturesOfRoutinesAndPolls) {
  // A routine that ends in its first step does so inside the start, so its future is already
  // complete on return.
  auto ended = Future<>::fromCoroutine(ASync::EveryFrame([] { return false; }));
  EXPECT_TRUE(ended.isCompleted());
  auto next = Future<>::fromCoroutine(ASync::NextFrame([] {}));
  EXPECT_FALSE(next.isCompleted());
  frames(1);
  EXPECT_TRUE(next.isCompleted());

  int polls = 0;
  auto polled =
      Future<>::fromBusyLoop<int>([&] { return ++polls >= 3 ? Option<int>(polls) : Option<int>(); });
  // The first poll happens inside fromBusyLoop, then one follows per frame: 2 after the first
  // frame, 3 after the second, which gives the value.
  EXPECT_EQ(polls, 1);
  frames(1);
  EXPECT_FALSE(polled.isCompleted());
  frames(1);
  EXPECT_EQ(polled.value(), Option<int>(3));
  // Further frames must not poll again once a value has been found.
  frames(2);
  EXPECT_EQ(polls, 3);
}

TEST_F(FutureTimersTest, CancellableListenersAndExtract) {
  std::shared_ptr<Promise<int>> p;
  auto f = Future<int>::async(p);
  std::vector<int> got;
  // The factors 1, 10 and 100 tell the three listeners apart: completing with 1 would give 1, 10,
  // 100, and the unsubscribed one drops out.
  auto cancelled = FutureExts::onCompleteCancellable<int>(f, [&](int v) { got.push_back(v); });
  FutureExts::onCompleteCancellable<int>(f, [&](int v) { got.push_back(v * 10); });
  FutureExts::onCompleteCancellable<int>(f, tracker_, [&](int v) { got.push_back(v * 100); });
  cancelled->unsubscribe();
  p->complete(1);
  EXPECT_EQ(got, (std::vector<int>{10, 100}));

  // No future at all turns into one that never completes, while a present one keeps its value.
  EXPECT_TRUE(FutureExts::extract(Option<Future<int>>()).isUnfulfilled());
  EXPECT_EQ(FutureExts::extract(Option<Future<int>>(Future<int>::successful(2))).value(), Option<int>(2));
}

TEST_F(FutureTimersTest, FuturesAsReactiveValues) {
  std::shared_ptr<Promise<int>> p;
  auto rx = FutureExts::toRxVal(Future<int>::async(p));
  std::vector<Option<int>> seen;
  // Subscribing delivers the current value at once, so the empty option is seen before the 4.
  rx->subscribe(tracker_, [&](const Option<int>& v) { seen.push_back(v); });
  p->complete(4);
  EXPECT_EQ(seen, (std::vector<Option<int>>{Option<int>(), Option<int>(4)}));
  EXPECT_EQ(FutureExts::toRxVal(Future<int>::successful(3))->value(), Option<int>(3));

  using RxInt = std::shared_ptr<Reactive::IRxVal<int>>;
  std::shared_ptr<Promise<RxInt>> q;
  // The -1 is shown until the outer future delivers a reactive value; from then on its changes are
  // followed, first 5 and then 6.
  auto followed = FutureExts::toRxVal<int>(Future<RxInt>::async(q), -1);
  EXPECT_EQ(followed->value(), -1);
  auto source = Reactive::RxRef<int>::a(5);
  q->complete(source);
  EXPECT_EQ(followed->value(), 5);
  source->setValue(6);
  EXPECT_EQ(followed->value(), 6);
}

TEST_F(FutureTimersTest, TheFrameStreamIsSharedAndStopsWithItsLastSubscriber) {
  int a = 0;
  int b = 0;
  auto subA = FrameStream::everyFrame()->subscribe(tracker_, [&](const Unit&) { ++a; });
  EXPECT_EQ(a, 1);  // inside subscribe
  // The second subscriber joins a stream that is already running and gets nothing inside
  // subscribe, so two frames leave a at 3 and b at 2.
  auto subB = FrameStream::everyFrame()->subscribe(tracker_, [&](const Unit&) { ++b; });
  EXPECT_EQ(b, 0);
  frames(2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 2);
  subA->unsubscribe();
  subB->unsubscribe();
  frames(2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 2);
  int c = 0;
  auto subC = FrameStream::everyFrame()->subscribe(tracker_, [&](const Unit&) { ++c; });
  EXPECT_EQ(c, 1);  // a new routine, started by this subscriber
  subC->unsubscribe();
}

TEST_F(FutureTimersTest, HelperStreams) {
  std::vector<bool> pauses;
  int lates = 0;
  int quits = 0;
  ASync::onAppPause()->subscribe(tracker_, [&](const bool& p) { pauses.push_back(p); });
  ASync::onLateUpdate()->subscribe(tracker_, [&](const Unit&) { ++lates; });
  ASync::onAppQuit()->subscribe(tracker_, [&](const Unit&) { ++quits; });
  eng().setApplicationPaused(true);
  eng().setApplicationPaused(false);
  frames(3);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  // One late update per stepped frame; the pause and resume before them added none.
  EXPECT_EQ(lates, 3);
  eng().quit();
  EXPECT_EQ(quits, 1);
}

TEST_F(FutureTimersTest, ThePausingClockStandsStillWhilePaused) {
  auto clock = RealTimeButPauseWhenAdIsShowing::instance();
  // Fetched before the frames are stepped, so five frames of 0.1 s read as 0.5 s.
  frames(5);
  const float before = clock->passed();
  EXPECT_FLOAT_EQ(before, 0.5f);
  eng().setApplicationPaused(true);
  frames(100);  // 10 s paused
  EXPECT_FLOAT_EQ(clock->passed(), before);
  eng().setApplicationPaused(false);
  frames(1);
  // Only the one frame after resuming is added, not the 10 s spent paused; the tolerance covers
  // float rounding.
  EXPECT_NEAR(clock->passed(), 0.6f, 1e-4f);

  // One value per frame, even when real time moves on within it.
  const float inFrame = clock->passed();
  // Moves real time by 3 s without stepping a frame.
  eng().simulatedClock()->advance(3.0);
  EXPECT_FLOAT_EQ(clock->passed(), inFrame);

  clock->externalPause()->setValue(true);
  frames(10);
  // Read after ten paused frames, so the check is that a clock already held gains nothing more.
  const float held = clock->passed();
  frames(10);
  EXPECT_FLOAT_EQ(clock->passed(), held);
  // Both accessors give the same object, so a pause set through one holds for users of the other.
  EXPECT_EQ(TimeContext::realTimeButPauseWhenAdIsShowing(), std::shared_ptr<ITimeContext>(clock));
}

}  // namespace
