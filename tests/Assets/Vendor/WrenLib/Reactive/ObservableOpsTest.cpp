/*
 * Tests the operators that derive one stream from another. A derived stream holds no source
 * subscription until someone subscribes, and gives it up when the last subscriber leaves; many
 * tests check this through subscribers(). Most tests push values into a Subject, record what comes
 * out as text and compare the list. The operators differ in what they remember between values and
 * in whether a new subscription starts afresh: changes and onceEvery forget, while buffer keeps
 * its window. FrameOps covers those that depend on engine frames and time.
 */
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ReplaySubject.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {
namespace W = com::quillbeam::WrenLib;
using namespace W::Reactive;
namespace Ops = W::Reactive::ObservableOps;
using W::Concurrent::Future;
using W::Concurrent::Promise;
using W::Data::Duration;
using W::Functional::DisposableTracker;
// An owner's tracker: it ends what it holds when it goes.
struct Tracker : DisposableTracker {
  // A subscription made with this tracker therefore cannot outlast the scope that holds it, even
  // when a test leaves early on a failed ASSERT.
  ~Tracker() override { Dispose(); }
};
using W::Functional::Option;
using W::Functional::Unit;
using Texts = std::vector<std::string>;

// Subscribes to a stream and records the text of each value.
template <class P>
std::shared_ptr<ISubscription> record(DisposableTracker& tr, const P& stream, Texts& out) {
  using A = Ops::ElementOf<P>;
  // Keeps a reference to out, so the list must stay alive for as long as values can be pushed.
  return stream->subscribe(tr, [&out](const A& v) { out.push_back(W::Functional::text(v)); });
}

TEST(StreamOps, TransformsAreLazyAndEndTheirUpstreamWithTheLastSubscriber) {
  Tracker tr;
  auto s = Subject<int>::a();
  struct Case {
    std::string name;
    // A factory instead of a finished stream, so the test can check that building one adds no
    // subscriber.
    std::function<std::shared_ptr<IRxObservable<std::string>>()> make;
    Texts expected;
  };
  // Turns each element into text, which lets operators with different element types share one
  // table.
  auto str = [](const auto& o) { return Ops::map(o, [](const auto& v) { return W::Functional::text(v); }); };
  const std::vector<Case> cases = {
      {"map", [&] { return Ops::map(s, [](int v) { return std::to_string(v * 10); }); }, {"10", "20", "30"}},
      {"filter", [&] { return str(Ops::filter(s, [](int v) { return v != 2; })); }, {"1", "3"}},
      {"collect",
       [&] { return str(Ops::collect(s, [](int v) { return v == 2 ? Option<int>() : Option<int>(-v); })); },
       {"-1", "-3"}},
      {"discardValue", [&] { return str(Ops::discardValue(s)); }, {"()", "()", "()"}},
  };
  for (const auto& c : cases) {
    auto derived = c.make();
    EXPECT_EQ(s->subscribers(), 0) << c.name;
    Texts seen;
    auto h = record(tr, derived, seen);
    EXPECT_EQ(s->subscribers(), 1) << c.name;
    for (int v : {1, 2, 3}) s->push(v);
    h->unsubscribe();
    EXPECT_EQ(s->subscribers(), 0) << c.name;
    // Comes after the last subscriber left, so a 4 in any result would mean the source was still
    // connected.
    s->push(4);
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

TEST(StreamOps, ChangeDetection) {
  Tracker tr;
  using Make = std::function<std::shared_ptr<IRxObservable<std::string>>(std::shared_ptr<Subject<int>>)>;
  auto str = [](const auto& o) { return Ops::map(o, [](const auto& v) { return W::Functional::text(v); }); };
  struct Case {
    std::string name;
    Make make;
    std::vector<int> input;
    Texts expected;
  };
  // changes needs a predecessor, so the first value yields nothing: 1, 1, 2, 2, 3 gives (1,2) and
  // (2,3). changesOpt and changedValues report the first value as well.
  const std::vector<Case> cases = {
      {"changes", [&](auto s) { return str(Ops::changes(s)); }, {1, 1, 2, 2, 3}, {"(1,2)", "(2,3)"}},
      {"changes, all equal",
       [&](auto s) { return str(Ops::changes(s, [](const int&, const int&) { return true; })); },
       {1, 2, 3},
       {}},
      {"changes, previous first",
       [&](auto s) {
         // A falling value counts as equal here. From 5 to 3 nothing is sent, but 3 still becomes
         // the previous value, so 7 gives (3,7). The step down to 6 is silent again.
         return str(Ops::changes(s, [](const int& prev, const int& next) { return next < prev; }));
       },
       {5, 3, 7, 6},
       {"(3,7)"}},
      {"changedValues", [&](auto s) { return str(Ops::changedValues(s)); }, {1, 1, 2, 1}, {"1", "2", "1"}},
      {"changesOpt", [&](auto s) { return str(Ops::changesOpt(s)); }, {5, 5, 6}, {"(None,5)", "(Some(5),6)"}},
      {"changesOpt with zipper",
       [&](auto s) {
         // The first 5 has no predecessor and gives 0 + 5. The second 5 is equal and skipped, and
         // 6 gives 5 + 6 = 11.
         return Ops::changesOpt(
             s, [](const Option<int>& last, const int& v) { return std::to_string(last.getOrElse(0) + v); });
       },
       {5, 5, 6},
       {"5", "11"}},
  };
  for (const auto& c : cases) {
    auto s = Subject<int>::a();
    Texts seen;
    record(tr, c.make(s), seen);
    for (int v : c.input) s->push(v);
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

TEST(StreamOps, ChangesForgetsThePreviousValueWhenTheSourceIsSubscribedAgain) {
  Tracker tr;
  auto s = Subject<int>::a();
  auto changes = Ops::changes(s);
  Texts seen;
  auto h = record(tr, changes, seen);
  s->push(1);
  h->unsubscribe();
  // Subscribes to the same derived stream again. Had it kept the 1 from before, the next push
  // would deliver (1,2).
  record(tr, changes, seen);
  s->push(2);
  s->push(3);
  EXPECT_EQ(seen, Texts{"(2,3)"});
}

TEST(StreamOps, ChangesKeepsThePreviousValueWhenDeliveryThrows) {
  Tracker tr;
  auto s = Subject<int>::a();
  Texts seen;
  Ops::changes(s)->subscribe(tr, [&](const Tpl<int, int>& t) {
    // Thrown while (1,2) is being delivered, and it travels out through push(). The previous value
    // may advance only after a successful delivery, so it is still 1 when 3 arrives.
    if (t._2 == 2) throw std::runtime_error("no");
    seen.push_back(toString(t));
  });
  s->push(1);
  EXPECT_THROW(s->push(2), std::runtime_error);
  s->push(3);
  EXPECT_EQ(seen, Texts{"(1,3)"});
}

TEST(StreamOps, ZipCombinesTheNewestOfEachSide) {
  Tracker tr;
  auto a = Subject<std::string>::a();
  auto b = Subject<int>::a();
  Texts seen;
  // Sends nothing until both sides have a value, then once per push on either side. a2 replaces a1
  // before 1 arrives, so the results are a21, a22 and a32; values are not queued into pairs.
  record(tr, Ops::zip(a, b, [](const std::string& x, int y) { return x + std::to_string(y); }), seen);
  a->push("a1");
  a->push("a2");
  b->push(1);
  b->push(2);
  a->push("a3");
  EXPECT_EQ(seen, (Texts{"a21", "a22", "a32"}));
}

TEST(StreamOps, JoinKeepsArrivalOrderAndEndsTheFirstSideFirst) {
  Tracker tr;
  auto a = Subject<int>::a(), b = Subject<int>::a();
  Texts seen;
  auto h = record(tr, Ops::join(a, b), seen);
  a->push(1);
  b->push(2);
  a->push(3);
  Texts joined;
  // Subscribed after three values have passed, so it sees only the 4.
  record(tr, Ops::joinDiscard(a, b), joined);
  b->push(4);
  EXPECT_EQ(seen, (Texts{"1", "2", "3", "4"}));
  EXPECT_EQ(joined, Texts{"()"});
  // Ending the joined stream ends a first: seen from a's subscriber count at the moment b is ended.
  int aSubscribersWhenBEnds = -1;
  // Wraps b so that ending its subscription records how many subscribers a has at that moment.
  auto spyB = Observable<int>::a([&](Act<const int&> sink) {
    auto inner = b->subscribe(W::Functional::NoOpDisposableTracker::instance(), std::move(sink));
    return ISubscriptionExts::andThen(inner, [&] { aSubscribersWhenBEnds = a->subscribers(); });
  });
  auto h2 = Ops::join(a, spyB)->subscribe(tr, [](const int&) {});
  // The three are the first join, joinDiscard and the join with the spy. The 2 recorded later
  // shows that a's side had already been dropped when b's ended.
  EXPECT_EQ(a->subscribers(), 3);
  h2->unsubscribe();
  EXPECT_EQ(aSubscribersWhenBEnds, 2);
  h->unsubscribe();
}

TEST(StreamOps, JoinAll) {
  Tracker tr;
  auto a = Subject<int>::a(), b = Subject<int>::a(), c = Subject<int>::a();
  Texts seen;
  // This overload takes one stream plus a list of others. Values come out in the order they were
  // pushed, not in the order of the streams.
  auto h = record(tr, Ops::joinAll(a, std::vector<std::shared_ptr<Subject<int>>>{b, c}), seen);
  c->push(3);
  a->push(1);
  b->push(2);
  EXPECT_EQ(seen, (Texts{"3", "1", "2"}));
  h->unsubscribe();
  EXPECT_EQ(a->subscribers() + b->subscribers() + c->subscribers(), 0);
  // An empty list is allowed: the stream stays silent, yet its subscription is live, so the first
  // unsubscribe() reports true.
  auto none = Ops::joinAll(std::vector<std::shared_ptr<Subject<int>>>{});
  EXPECT_TRUE(none->subscribe(tr, [](const int&) {})->unsubscribe());
}

TEST(StreamOps, SubscribeForOneEventAndHandleAwareHandlers) {
  Tracker tr;
  auto s = Subject<int>::a();
  Texts seen;
  auto once = Ops::subscribeForOneEvent(s, tr, [&](const int& v) {
    seen.push_back(std::to_string(v));
    // The subscription has to end before the handler runs. Otherwise 1 would cause 101, then 201,
    // and so on without end.
    s->push(v + 100);  // caused by the handler: does not reach it again
  });
  for (int v : {1, 2, 3}) s->push(v);
  EXPECT_EQ(seen, Texts{"1"});
  EXPECT_FALSE(once->isSubscribed());
  // The handle is known for the value a reactive value hands over while subscribing.
  auto r = RxRef<int>::a(7);
  std::shared_ptr<ISubscription> inside;
  // The value 7 is delivered before subscribe() returns, so the handler cannot use the variable
  // outside and gets the handle as an argument.
  auto outside =
      Ops::subscribe(r, tr, [&](const int&, const std::shared_ptr<ISubscription>& h) { inside = h; });
  EXPECT_EQ(inside, outside);
  // The result is the same object seen through its interface, not a wrapper around it.
  EXPECT_EQ(Ops::asObservable(s).get(), static_cast<IRxObservable<int>*>(s.get()));
}

TEST(StreamOps, FlatMapFollowsTheLatestInnerStream) {
  Tracker tr;
  auto outer = Subject<std::string>::a();
  auto x = Subject<int>::a(), y = Subject<int>::a();
  auto rx = RxRef<int>::a(42);
  Texts seen;
  auto h = record(tr,
                  Ops::flatMap(outer,
                               [&](const std::string& k) -> std::shared_ptr<IRxObservable<int>> {
                                 if (k == "x") return x;
                                 if (k == "y") return y;
                                 return rx;
                               }),
                  seen);
  outer->push("x");
  x->push(1);
  // Switching to y drops the subscription to x, so the 2 pushed next is lost.
  outer->push("y");
  x->push(2);
  y->push(3);
  outer->push("rx");  // a reactive value hands over its value at once
  EXPECT_EQ(seen, (Texts{"1", "3", "42"}));
  EXPECT_EQ(x->subscribers() + y->subscribers(), 0);
  // Ends the outer subscription and the current inner one together.
  h->unsubscribe();
  EXPECT_EQ(outer->subscribers() + rx->subscribers(), 0);
}

TEST(StreamOps, FlatMapOverFuturesDeliversInCompletionOrder) {
  Tracker tr;
  auto s = Subject<int>::a();
  std::vector<std::shared_ptr<Promise<int>>> promises(2);
  Texts seen;
  record(tr,
         Ops::flatMap(s,
                      [&](int i) {
                        if (i >= 2) return Future<int>::successful(100 + i);
                        // async() fills the promise slot passed by reference, which lets the test
                        // complete each future later and in any order.
                        return Future<int>::async(promises[static_cast<std::size_t>(i)]);
                      }),
         seen);
  s->push(0);
  s->push(1);
  s->push(2);
  EXPECT_EQ(seen, Texts{"102"});  // already complete: delivered during the upstream delivery
  // A newer future does not replace an older one, unlike inner streams in flatMap. Both still
  // deliver, 11 before 10, because promise 1 completes first.
  promises[1]->complete(11);
  promises[0]->complete(10);
  EXPECT_EQ(seen, (Texts{"102", "11", "10"}));
}

TEST(StreamOps, ExtractSubscribesTheDeliveredStreamOnlyWhileWanted) {
  Tracker tr;
  auto inner = Subject<int>::a();
  std::shared_ptr<Promise<std::shared_ptr<Subject<int>>>> promise;
  auto extracted = Ops::extract(Future<std::shared_ptr<Subject<int>>>::async(promise));
  Texts seen;
  auto h = record(tr, extracted, seen);
  // The future yields a stream, and only now can the waiting subscriber be connected to it.
  promise->complete(inner);
  inner->push(1);
  EXPECT_EQ(seen, Texts{"1"});
  // Leaving and returning must work repeatedly once the future is complete. Each round ends with a
  // new subscription, so the count starts the next one at 1.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(inner->subscribers(), 1);
    h->unsubscribe();
    EXPECT_EQ(inner->subscribers(), 0);
    h = record(tr, extracted, seen);
  }
  // Left before the completion: never subscribes.
  std::shared_ptr<Promise<std::shared_ptr<Subject<int>>>> late;
  auto waiting = Ops::extract(Future<std::shared_ptr<Subject<int>>>::async(late));
  record(tr, waiting, seen)->unsubscribe();
  late->complete(inner);
  // The one subscriber is h from the last round; the stream that was left early added none.
  EXPECT_EQ(inner->subscribers(), 1);
}

TEST(StreamOps, ToFutureTakesTheFirstValue) {
  Tracker tr;
  auto s = Subject<int>::a();
  // An ordinary subscriber that stays. The drop from 3 to 1 after the pushes shows that each
  // future ended only its own subscription.
  s->subscribe(tr, [](const int&) {});
  auto f = Ops::toFuture(s);
  // The second argument is a fixed result, so the future reports that something arrived, not what
  // it was.
  auto g = Ops::toFuture(s, std::string("seen"));
  EXPECT_EQ(s->subscribers(), 3);
  s->push(1);
  s->push(2);
  EXPECT_EQ(f.value(), Option<int>(1));
  EXPECT_EQ(g.value(), Option<std::string>("seen"));
  EXPECT_EQ(s->subscribers(), 1);
  auto r = RxRef<int>::a(5);
  // The value arrives while toFuture is still subscribing. The subscription must be dropped even
  // so, which the zero count below checks.
  EXPECT_EQ(Ops::toFuture(r).value(), Option<int>(5));
  EXPECT_EQ(r->subscribers(), 0);
  // A replay hands over several values while subscribing: the first one counts.
  auto replay = ReplaySubject<int>::a();
  for (int v : {7, 8, 9}) replay->push(v);
  EXPECT_EQ(Ops::toFuture(replay).value(), Option<int>(7));
  EXPECT_EQ(replay->subscribers(), 0);
}

TEST(StreamOps, ToRxValTakesEveryValueAndAnnouncesChanges) {
  Tracker tr;
  auto s = Subject<int>::a();
  auto v = Ops::toRxVal(s, 0);
  // The start value is used as it is and does not go through the mapping function.
  auto mapped = Ops::toRxVal(s, std::string("none"), [](int i) { return std::to_string(i % 2); });
  EXPECT_EQ(v->value(), 0);
  EXPECT_EQ(mapped->value(), "none");
  Texts seen;
  // Skips the current "none". Of 1, 3 and 4, mapped to "1", "1" and "0", the repeated "1" is not
  // announced, so two texts arrive.
  mapped->subscribeWithoutEmit(tr, [&](const std::string& t) { seen.push_back(t); });
  for (int i : {1, 3, 4}) s->push(i);
  EXPECT_EQ(v->value(), 4);
  EXPECT_EQ(seen, (Texts{"1", "0"}));
}

TEST(StreamOps, BufferDeliversOneSharedViewOfTheWindow) {
  Tracker tr;
  auto s = Subject<int>::a();
  Texts seen;
  std::vector<W::Collection::ReadOnlyLinkedList<int>> views;
  auto buffered = Ops::buffer(s, 3);
  auto h = buffered->subscribe(tr, [&](const W::Collection::ReadOnlyLinkedList<int>& w) {
    // Copies the window into text at once, because the view itself changes with later values.
    seen.push_back(W::Functional::text(std::vector<int>(w.begin(), w.end())));
    views.push_back(w);
  });
  for (int v : {1, 2, 3, 4}) s->push(v);
  EXPECT_EQ(seen, (Texts{"[1]", "[1, 2]", "[1, 2, 3]", "[2, 3, 4]"}));
  // The view kept from the first delivery now shows the latest window: all views share one list. A
  // subscriber that needs a snapshot must copy it.
  EXPECT_EQ(std::vector<int>(views[0].begin(), views[0].end()), (std::vector<int>{2, 3, 4}));
  h->unsubscribe();  // the window belongs to the stream, not to one source subscription
  record(tr, Ops::map(buffered, [](const auto& w) { return w.Count(); }), seen);
  // The window still holds 2, 3, 4, so 5 pushes out the 2 and the count stays 3. A fresh window
  // would report 1.
  s->push(5);
  EXPECT_EQ(seen.back(), "3");
  Texts empties;
  // Size 0 is valid: each value still causes a delivery, with an empty window.
  record(tr, Ops::map(Ops::buffer(s, 0), [](const auto& w) { return w.Count(); }), empties);
  s->push(6);
  EXPECT_EQ(empties, Texts{"0"});
}

// A clock that the test sets.
class FakeClock final : public W::Concurrent::ITimeContext {
 public:
  Duration now = Duration(0);
  Duration passedSinceStartup() const override { return now; }
  // Never runs the action and returns an empty pointer, so this clock suits only code that reads
  // passedSinceStartup().
  std::shared_ptr<W::Concurrent::Coroutine> after(Duration, Act<>, Option<std::string>) override {
    return {};
  }
};

TEST(StreamOps, OnceEveryLetsAValuePassPerSpan) {
  Tracker tr;
  auto s = Subject<int>::a();
  auto clock = std::make_shared<FakeClock>();
  auto thinned =
      Ops::onceEvery(s, Duration(1000), Option<std::shared_ptr<W::Concurrent::ITimeContext>>(clock));
  Texts seen;
  auto h = record(tr, thinned, seen);
  // Spans count from the last value that passed, and a full span is enough. 1000 passes after 0,
  // 1200 is only 200 later and is dropped, and 2100 passes because 1100 have gone by.
  const std::vector<int> at = {0, 500, 1000, 1200, 2100};
  for (int ms : at) {
    clock->now = Duration(ms);
    s->push(ms);
  }
  EXPECT_EQ(seen, (Texts{"0", "1000", "2100"}));
  h->unsubscribe();
  record(tr, thinned, seen);
  clock->now = Duration(2200);
  // Only 100 after the last passed value, yet it gets through, because a new subscription starts
  // without a remembered time.
  s->push(2200);
  EXPECT_EQ(seen.back(), "2200");
}

class FrameOps : public wren_test::HeadlessEngineTest {
 protected:
  // Ends the subscriptions before the fixture and its engine are destroyed.
  void TearDown() override { tr.Dispose(); }
  Tracker tr;
};

TEST_F(FrameOps, OncePerFrameDeliversTheLatestValueAtTheLateUpdate) {
  auto s = Subject<int>::a();
  Texts seen;
  auto h = record(tr, Ops::oncePerFrame(s), seen);
  for (int v : {1, 2, 3}) s->push(v);
  EXPECT_TRUE(seen.empty());
  engine_->tick(0.02f);
  // A frame without a new value delivers nothing, so the 3 is not sent twice.
  engine_->tick(0.02f);
  s->push(4);
  engine_->tick(0.02f);
  EXPECT_EQ(seen, (Texts{"3", "4"}));
  h->unsubscribe();
  s->push(5);
  // The 5 was pushed after unsubscribing, and the frame shows that no delivery was left pending.
  engine_->tick(0.02f);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(FrameOps, WithinTimeframeNeedsCountValuesInsideTheSpan) {
  auto s = Subject<int>::a();
  Texts seen;
  auto quick = Ops::withinTimeframe(s, 3, Duration(1000));
  record(tr,
         Ops::map(quick,
                  [](const auto& w) {
                    std::string out;
                    // Each window element pairs a value, _1, with its time. The pushed numbers are
                    // the times in tenths of a second, so "048" means 0, 0.4 and 0.8, which fit
                    // into one second.
                    for (const auto& t : w) out += std::to_string(t._1);
                    return out;
                  }),
         seen);
  s->push(0);
  engine_->tick(0.4f);
  s->push(4);
  EXPECT_TRUE(seen.empty());  // fewer than count values
  engine_->tick(0.4f);
  s->push(8);
  engine_->tick(1.2f);
  s->push(20);  // (0.4, 0.8, 2.0) spans more than a second
  EXPECT_EQ(seen, Texts{"048"});
}

}  // namespace
