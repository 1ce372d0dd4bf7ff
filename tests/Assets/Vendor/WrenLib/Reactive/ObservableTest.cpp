/*
 * Checks delivery order, subscription handles and stream lifetimes for Subject, the lazily sourced
 * Observable and ReplaySubject. Most tests subscribe handlers that write to a shared log, push
 * integers, and compare the log with the exact order expected. A stream does not keep a
 * subscription alive by itself: someone must hold the handle, so tests pass a Tracker to hold it,
 * or pass the no-op tracker when they hold the handle themselves or want it lost. Several handlers
 * push, subscribe or unsubscribe while a value is being delivered, because that is where the
 * ordering rules show.
 */
#include "Assets/Vendor/WrenLib/Reactive/Observable.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscriptionExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ReplaySubject.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/log/LogCapture.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Reactive;
using com::quillbeam::WrenLib::Functional::DisposableTracker;
// An owner's tracker: it ends what it holds when it goes.
struct Tracker : DisposableTracker {
  // Runs when a test's scope ends, so tests can ignore the handle that subscribe returns.
  ~Tracker() override { Dispose(); }
};
using com::quillbeam::WrenLib::Functional::NoOpDisposableTracker;
using Log = std::vector<std::string>;

// A subscriber that records "name:value" into a shared log.
Act<const int&> rec(Log& log, std::string name) {
  // The log is held by reference and must outlive the subscription; the name is copied because the
  // parameter is gone once rec returns.
  return [&log, name](const int& v) { log.push_back(name + ":" + std::to_string(v)); };
}

TEST(ObservableDelivery, ValuesPushedDuringADeliveryFollowItInPushOrder) {
  Tracker tr;
  Log log;
  auto s = Subject<int>::a();
  // Pushing from inside a handler queues the value. If 2 were delivered on the spot, "b" would log
  // 2 before 1.
  s->subscribe(tr, [&](const int& v) {
    log.push_back("a:" + std::to_string(v));
    if (v == 1) {
      s->push(2);
      s->push(3);
    }
  });
  s->subscribe(tr, rec(log, "b"));
  s->push(1);
  EXPECT_EQ(log, (Log{"a:1", "b:1", "a:2", "b:2", "a:3", "b:3"}));
}

TEST(ObservableDelivery, SubscriberAddedDuringADeliveryMissesItButGetsQueuedValues) {
  Tracker tr;
  Log log;
  auto s = Subject<int>::a();
  bool added = false;
  s->subscribe(tr, [&](const int& v) {
    log.push_back("a:" + std::to_string(v));
    if (!added) {
      // Set before subscribing, because this handler runs again for 2 and must not add a second
      // "late".
      added = true;
      s->subscribe(tr, rec(log, "late"));
      EXPECT_EQ(s->subscribers(), 1);
      // The new entry waits outside the active list while 1 is being delivered, so the subscriber
      // count is still 1. It becomes active before the queued 2 goes out, which is why the log has
      // "late:2" but no "late:1".
      EXPECT_EQ(s->pendingSubscriptionActivations(), 1);
      s->push(2);
    }
  });
  s->push(1);
  EXPECT_EQ(log, (Log{"a:1", "a:2", "late:2"}));
  EXPECT_EQ(s->subscribers(), 2);
}

TEST(ObservableDelivery, SubscriberRemovedDuringADeliveryIsSkippedAtOnce) {
  Tracker tr;
  Log log;
  auto s = Subject<int>::a();
  // Declared before the handler that refers to it and filled through subscribe's last argument
  // below, so it is set by the time a value is pushed.
  std::shared_ptr<ISubscription> later;
  s->subscribe(tr, [&](const int& v) {
    log.push_back("a:" + std::to_string(v));
    // The handler also runs for 2, when unsubscribe would return false and fail the expectation.
    if (later->isSubscribed()) {
      EXPECT_TRUE(later->unsubscribe());
      EXPECT_EQ(s->subscribers(), 1);
    }
  });
  s->subscribe(tr, rec(log, "b"), later);
  s->push(1);
  s->push(2);
  // "b" was active when the delivery of 1 began, yet it misses even that value: an ended entry is
  // skipped from that moment, not from the next push.
  EXPECT_EQ(log, (Log{"a:1", "a:2"}));
  EXPECT_EQ(s->subscribers(), 1);
}

TEST(ObservableDelivery, SubscriberThatUnsubscribesItselfHearsNothingMore) {
  Tracker tr;
  Log log;
  auto s = Subject<int>::a();
  std::shared_ptr<ISubscription> self;
  s->subscribe(
      tr,
      [&](const int& v) {
        log.push_back("once:" + std::to_string(v));
        self->unsubscribe();
        // With v = 1 this queues 11 after the handler has ended its own handle. "b" first gets 1,
        // then 11, and "once" gets neither 11 nor 2.
        s->push(v + 10);
      },
      self);
  s->subscribe(tr, rec(log, "b"));
  s->push(1);
  s->push(2);
  EXPECT_EQ(log, (Log{"once:1", "b:1", "b:11", "b:2"}));
}

TEST(ObservableDelivery, ThrowingHandlerEndsThatValueOnlyAndTheLastFailureReachesThePusher) {
  Tracker tr;
  Log log;
  auto s = Subject<int>::a();
  // Traced: 1 reaches "a", which queues 2 and 3 and throws, so "b" misses 1. The queue still runs:
  // 2 reaches both, then 3 makes "a" throw again and "b" misses 3.
  s->subscribe(tr, [&](const int& v) {
    log.push_back("a:" + std::to_string(v));
    if (v == 1) {
      s->push(2);
      s->push(3);
      throw std::runtime_error("first");
    }
    if (v == 3) throw std::runtime_error("third");
  });
  s->subscribe(tr, rec(log, "b"));
  try {
    s->push(1);
    // Reached only if push returns normally; the exception must come out of the outermost push,
    // after the queue is empty.
    FAIL() << "expected the handler's exception";
  } catch (const std::runtime_error& e) {
    // The later failure replaces the earlier one, so "first" is not seen by the caller.
    EXPECT_STREQ(e.what(), "third");
  }
  EXPECT_EQ(log, (Log{"a:1", "a:2", "b:2", "a:3"}));
  // The stream is usable afterwards: nothing is left half-delivered.
  log.clear();
  s->push(4);
  EXPECT_EQ(log, (Log{"a:4", "b:4"}));
}

TEST(ObservableDelivery, RemovalMovesTheLastEntryIntoTheHole) {
  Tracker tr;
  Log log;
  auto s = Subject<int>::a();
  auto a = s->subscribe(tr, rec(log, "a"));
  s->subscribe(tr, rec(log, "b"));
  s->subscribe(tr, rec(log, "c"));
  // The list [a, b, c] becomes [c, b]: the last entry fills the free slot. Delivery order
  // therefore equals subscription order only until something is removed.
  a->unsubscribe();
  s->push(1);
  EXPECT_EQ(log, (Log{"c:1", "b:1"}));
}

TEST(ObservableDelivery, OneHandlerSubscribedTwiceEndsOnlyTheEndedHandle) {
  Tracker tr;
  int calls = 0;
  Act<const int&> h = [&](const int&) { ++calls; };
  auto s = Subject<int>::a();
  auto first = s->subscribe(tr, h);
  auto second = s->subscribe(tr, h);
  // Both entries hold the same handler, so removal has to go by handle. The call count alone would
  // not show which entry went; the check on first does.
  second->unsubscribe();
  s->push(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(first->isSubscribed());
  EXPECT_EQ(s->subscribers(), 1);
}

TEST(ObservableDelivery, SubjectDroppedByItsOwnHandlerLivesUntilTheDeliveryReturns) {
  Tracker tr;
  Log log;
  auto owner = std::make_shared<std::shared_ptr<Subject<int>>>(Subject<int>::a());
  // A plain pointer, so that the test adds no owner of its own that would keep the subject alive
  // during the push.
  auto raw = owner->get();
  // The handles are kept by the tracker; the subject keeps itself alive only through them.
  raw->subscribe(tr, [&, owner](const int& v) {
    log.push_back("a:" + std::to_string(v));
    // Clears the test's own reference. After this the subject is held by the two handles in the
    // tracker.
    owner->reset();
    tr.Dispose();  // drops the handles, and with them the last owners of the subject
  });
  raw->subscribe(tr, rec(log, "b"));
  // Taken before the push, because the handler empties *owner.
  std::weak_ptr<Subject<int>> watch = *owner;
  raw->push(1);
  // "b" hears nothing, since Dispose ended its handle while "a" was still running.
  EXPECT_EQ(log, (Log{"a:1"}));
  EXPECT_TRUE(watch.expired());
}

TEST(Subscriptions, EndOnceAndJoinInOrder) {
  Log log;
  auto mk = [&](std::string name) {
    // The action logs the name, so the log shows both how often and in what order handles end.
    return std::make_shared<Subscription>([&log, name] { log.push_back(name); });
  };
  auto a = mk("a");
  EXPECT_TRUE(a->isSubscribed());
  EXPECT_TRUE(a->unsubscribe());
  // An ended handle answers false and does not run its action again; Dispose on it is likewise
  // without effect, so "a" is logged once.
  EXPECT_FALSE(a->unsubscribe());
  a->Dispose();
  EXPECT_EQ(log, (Log{"a"}));
  // The empty subscription counts as already ended from the start.
  EXPECT_FALSE(Subscription::empty()->isSubscribed());
  EXPECT_FALSE(Subscription::empty()->unsubscribe());

  log.clear();
  // A joined handle ends its parts in argument order and, like a single one, ends them once.
  auto j = ISubscriptionExts::join(mk("x"), mk("y"));
  EXPECT_TRUE(j->unsubscribe());
  EXPECT_FALSE(j->unsubscribe());
  auto all = ISubscriptionExts::joinSubscriptions(ISubscriptionExts::Handles{mk("1"), mk("2"), mk("3")});
  all->Dispose();
  auto e = ISubscriptionExts::joinEnum(mk("h"), std::vector<std::shared_ptr<ISubscription>>{mk("i")});
  e->unsubscribe();
  // The extra action runs after the wrapped handle's own, giving "s" and then "then".
  auto t = ISubscriptionExts::andThen(mk("s"), [&] { log.push_back("then"); });
  t->unsubscribe();
  EXPECT_EQ(log, (Log{"x", "y", "1", "2", "3", "h", "i", "s", "then"}));
}

TEST(Subscriptions, ThrowingActionLeavesTheHandleSubscribed) {
  bool fail = true;
  Subscription s([&] {
    if (fail) throw std::runtime_error("no");
  });
  // The exception reaches the caller and the handle stays subscribed, so the same call can be
  // repeated and succeeds once the action stops throwing.
  EXPECT_THROW(s.unsubscribe(), std::runtime_error);
  EXPECT_TRUE(s.isSubscribed());
  fail = false;
  EXPECT_TRUE(s.unsubscribe());
}

TEST(Subscriptions, TrackerEndsThemAndRecordsTheCaller) {
  Tracker tr;
  int calls = 0;
  auto s = Subject<int>::a();
  // The + 1 points at the subscribe call on the next line; keep the two lines together.
  const auto line = std::source_location::current().line() + 1;
  auto h = s->subscribe(tr, [&](const int&) { ++calls; });
  ASSERT_EQ(tr.trackedCount(), 1);
  EXPECT_EQ(tr.trackedDisposables()[0].callerLineNumber(), static_cast<int>(line));
  // GoogleTest turns a test's code into a method called TestBody, and that is the function name
  // source_location gives.
  EXPECT_EQ(tr.trackedDisposables()[0].callerMemberName(), "TestBody");
  // Ends the subscription even though h is still held here: ownership and being subscribed are
  // separate.
  tr.Dispose();
  EXPECT_FALSE(h->isSubscribed());
  s->push(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(s->subscribers(), 0);
}

TEST(LostSubscription, IsReportedOnceWithItsOriginAndNeverCalled) {
  engine::LogCapture capture;
  int calls = 0;
  auto s = Subject<int>::a();
  // Both expected line numbers derive from this one: the next line records its own position, here
  // + 1, while the second subscription is given this position and the name "refresh" explicitly.
  const auto here = std::source_location::current();
  s->subscribe(NoOpDisposableTracker::instance(), [&](const int&) { ++calls; });  // handle dropped
  s->subscribe(
      NoOpDisposableTracker::instance(), [&](const int&) { ++calls; }, CallerInfo(here, "refresh"));
  EXPECT_EQ(s->subscribers(), 2);  // not known to be lost until a delivery reaches it
  // This delivery finds both handles gone, reports each and removes the entries, so the second
  // push has nothing to report and the log holds two records.
  s->push(1);
  s->push(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(s->subscribers(), 0);
  const auto records = capture.records();
  ASSERT_EQ(records.size(), 2u);
  // Has to match the path recorded at compile time, so it changes if the file is moved.
  const std::string file = "tests/Assets/Vendor/WrenLib/Reactive/ObservableTest.cpp";
  const std::string prefix =
      "Active subscription was garbage collected! You should always properly track your subscriptions. "
      "Subscribed from ";
  // The default logger decorates the line: "[WrenLog][time|thread|ERROR]> message".
  auto text = [](const std::string& line) { return line.substr(line.find("]> ") + 3); };
  // Guards the helper above: without the marker, npos + 3 wraps round to 2 and text would just cut
  // off two characters.
  EXPECT_NE(records[0].message.find("|ERROR]> "), std::string::npos);
  EXPECT_EQ(text(records[0].message),
            prefix + "TestBody @ " + file + ":" + std::to_string(here.line() + 1) + ".");
  EXPECT_EQ(text(records[1].message), prefix + "refresh @ " + file + ":" + std::to_string(here.line()) + ".");
}

// A derived stream over a subject, counting the source subscriptions it makes and ends.
struct Derived {
  std::shared_ptr<Subject<int>> src = Subject<int>::a();
  int subscribed = 0, ended = 0;
  // Must stay the last member. Members are destroyed in reverse order, and destroying the stream
  // may still run the action that increments ended. The lambdas capture this, so a Derived must
  // not be copied or moved.
  std::shared_ptr<Observable<int>> stream = Observable<int>::a([this](Act<const int&> sink) {
    ++subscribed;
    auto h = src->subscribe(NoOpDisposableTracker::instance(), std::move(sink));
    // The stream holds this returned handle, which is why the source subscription above needs no
    // tracker.
    return ISubscriptionExts::andThen(h, [this] { ++ended; });
  });
};

TEST(DerivedStream, SubscribesItsSourceWithTheFirstSubscriberAndDropsItWithTheLast) {
  Derived d;
  Tracker tr;
  Log log;
  EXPECT_EQ(d.subscribed, 0);
  auto h1 = d.stream->subscribe(tr, rec(log, "a"));
  auto h2 = d.stream->subscribe(tr, rec(log, "b"));
  // The second subscriber shares the source subscription that the first one started.
  EXPECT_EQ(d.subscribed, 1);
  d.src->push(1);
  h1->unsubscribe();
  EXPECT_EQ(d.ended, 0);
  h2->unsubscribe();
  EXPECT_EQ(d.ended, 1);
  EXPECT_EQ(d.src->subscribers(), 0);
  d.stream->subscribe(tr, rec(log, "c"));
  // Once the source has been dropped, the next subscriber starts a fresh subscription, and "c"
  // does not hear the earlier 1.
  EXPECT_EQ(d.subscribed, 2);
  d.src->push(2);
  EXPECT_EQ(log, (Log{"a:1", "b:1", "c:2"}));
}

TEST(DerivedStream, LastSubscriberLeavingDuringADeliveryKeepsTheSourceUntilALaterUnsubscription) {
  Derived d;
  Tracker tr;
  std::shared_ptr<ISubscription> h;
  d.stream->subscribe(
      tr, [&](const int&) { h->unsubscribe(); }, h);
  d.src->push(1);
  EXPECT_EQ(d.stream->subscribers(), 0);
  // Leaving in the middle of a delivery empties the list but does not end the source subscription.
  EXPECT_EQ(d.ended, 0);
  EXPECT_TRUE(d.stream->sourceSubscribed());
  d.src->push(2);  // submitted to an empty list
  // The new subscriber reuses the source that is still attached, so subscribed stays at 1; its
  // leaving outside a delivery is what ends the source.
  d.stream->subscribe(tr, [](const int&) {})->unsubscribe();
  EXPECT_EQ(d.ended, 1);
  EXPECT_EQ(d.subscribed, 1);
}

TEST(DerivedStream, StreamThatNobodyHoldsGoesAndEndsItsSource) {
  Derived d;
  std::weak_ptr<Observable<int>> watch = d.stream;
  auto h = d.stream->subscribe(NoOpDisposableTracker::instance(), [](const int&) {});
  d.stream.reset();
  EXPECT_FALSE(watch.expired());  // its subscriber's handle holds it
  h->unsubscribe();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(d.src->subscribers(), 0);
  // A subscriber that drops its handle unended is reported when the stream goes with it.
  engine::LogCapture capture;
  Derived lost;
  lost.stream->subscribe(NoOpDisposableTracker::instance(), [](const int&) {});
  // Nothing has noticed the dropped handle yet, so the source is still attached.
  EXPECT_EQ(lost.src->subscribers(), 1);
  // Destroying the stream both reports the lost subscriber and ends the source subscription.
  lost.stream.reset();
  EXPECT_EQ(lost.src->subscribers(), 0);
  EXPECT_EQ(lost.ended, 1);
  ASSERT_EQ(capture.records().size(), 1u);
  EXPECT_NE(capture.records()[0].message.find("Active subscription was garbage collected!"),
            std::string::npos);
}

TEST(DerivedStream, SourceValuesDeliveredWhileSubscribingReachTheNewEntry) {
  Tracker tr;
  Log log;
  auto s = Observable<int>::a([](Act<const int&> sink) {
    // Runs inside subscribe, before a source handle exists. The subscriber's entry must already be
    // in place, or 7 would be lost.
    sink(7);
    return Subscription::empty();
  });
  s->subscribe(tr, rec(log, "a"));
  EXPECT_EQ(log, (Log{"a:7"}));
}

TEST(EmptyStream, IsSharedAndNeverDelivers) {
  Tracker tr;
  EXPECT_EQ(Observable<int>::empty(), Observable<int>::empty());
  int calls = 0;
  auto h = Observable<int>::empty()->subscribe(tr, [&](const int&) { ++calls; });
  EXPECT_TRUE(h->isSubscribed());
  // The count belongs to an instance shared across tests, so it is 1 only if no other test leaves
  // a subscriber on it.
  EXPECT_EQ(Observable<int>::empty()->subscribers(), 1);
  EXPECT_TRUE(h->unsubscribe());
  EXPECT_EQ(calls, 0);
}

TEST(ReplaySubjectTest, ReplaysEverythingToTheNewSubscriberOnly) {
  Tracker tr;
  Log log;
  auto s = ReplaySubject<int>::a();
  s->subscribe(tr, rec(log, "early"));
  for (int v : {1, 2, 3}) s->push(v);
  // Removes what "early" logged live; any replay to it would then show up beside the "late"
  // entries.
  log.clear();
  s->subscribe(tr, rec(log, "late"));
  EXPECT_EQ(log, (Log{"late:1", "late:2", "late:3"}));
  std::shared_ptr<ISubscription> h;
  // Pushing while the history is being replayed is refused, and the error comes out of subscribe.
  EXPECT_THROW(s->subscribe(
                   tr,
                   [&](const int& v) {
                     if (v == 1) s->push(9);
                   },
                   h),
               std::logic_error);
  // The handle was stored through the last argument before the replay, so the caller has it even
  // though subscribe threw.
  EXPECT_TRUE(h->isSubscribed());
}

TEST(StreamsAreShared, AStreamOutsideASharedPointerRefusesSubscribers) {
  struct Local : Subject<int> {};
  // An object on the stack has no shared_ptr owner that a handle could share, so subscribe throws
  // instead of returning one.
  Local local;
  EXPECT_THROW(local.subscribe(NoOpDisposableTracker::instance(), [](const int&) {}), std::logic_error);
}

}  // namespace
