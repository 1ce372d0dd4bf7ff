/*
 * Checks values that can be observed: the settable RxRef, constant and derived RxVal, and the
 * RxValOps functions that build new values from others. Tests change a source through setValue or
 * a Subject, then compare value() or a list of what subscribers received. Setting a value equal to
 * the current one delivers nothing, so the expected lists hold changes rather than writes. A
 * derived value stays attached to its sources while someone holds it or a handle to it, which the
 * subscriber counts make visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Reactive;
using com::quillbeam::WrenLib::Functional::DisposableTracker;
// An owner's tracker: it ends what it holds when it goes.
struct Tracker : DisposableTracker {
  // Ends the subscriptions at scope exit, which also releases the derived values that their
  // handles hold.
  ~Tracker() override { Dispose(); }
};
using com::quillbeam::WrenLib::Functional::NoOpDisposableTracker;
using com::quillbeam::WrenLib::Functional::Option;
template <class A>
using Seen = std::vector<A>;
template <class A>
using Rx = std::shared_ptr<IRxVal<A>>;

// Skips the initial emit, so seen receives later changes only. It is captured by reference and
// must outlive the subscription.
template <class A, class P>
Seen<A>& watch(DisposableTracker& tr, const P& rx, Seen<A>& seen) {
  rx->subscribeWithoutEmit(tr, [&seen](const A& v) { seen.push_back(v); });
  return seen;
}

TEST(RxRefTest, DeliversOnlyChangesAndEmitsOnSubscribe) {
  Tracker tr;
  auto r = RxRef<int>::a(5);
  Seen<int> a, b;
  r->subscribe(tr, [&](const int& v) { a.push_back(v); });
  EXPECT_EQ(a, Seen<int>{5});  // before subscribe returned
  watch(tr, r, b);
  // Equal to the stored 5, so nobody is told. Of the four writes 5, 6, 6, 7, two are changes.
  r->setValue(5);
  r->setValue(6);
  r->setValue(6);
  r->setValue(7);
  EXPECT_EQ(a, (Seen<int>{5, 6, 7}));
  EXPECT_EQ(b, (Seen<int>{6, 7}));
  EXPECT_EQ(toString(*r), "RxRef(7)");
}

TEST(RxRefTest, ComparerDecidesWhatIsAChange) {
  Tracker tr;
  // The comparer answers "are these equal?", so one that returns true turns away each write: the
  // value itself stays 1, not just the notifications.
  auto never = RxRef<int>::a(1, [](const int&, const int&) { return true; });
  // Compares tens by integer division: 15 counts as equal to 10, 21 is a change, 29 equals 21, and
  // 30 is a change again.
  auto byTens = RxRef<int>::a(10, [](const int& a, const int& b) { return a / 10 == b / 10; });
  Seen<int> n, t;
  watch(tr, never, n);
  watch(tr, byTens, t);
  for (int v : {2, 3}) never->setValue(v);
  for (int v : {15, 21, 29, 30}) byTens->setValue(v);
  EXPECT_EQ(never->value(), 1);
  EXPECT_TRUE(n.empty());
  EXPECT_EQ(t, (Seen<int>{21, 30}));
}

TEST(RxRefTest, WriteDuringDeliveryIsStoredAtOnceAndDeliveredAfter) {
  Tracker tr;
  auto r = RxRef<int>::a(0);
  std::vector<std::string> log;
  r->subscribeWithoutEmit(tr, [&](const int& v) {
    log.push_back("a" + std::to_string(v) + "/" + std::to_string(r->value()));
    // The 2 is delivered only after "b" has heard 1; a nested delivery would put "b2" ahead of
    // "b1".
    if (v == 1) r->setValue(2);
  });
  r->subscribeWithoutEmit(tr, [&](const int& v) { log.push_back("b" + std::to_string(v)); });
  r->setValue(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1/1", "b1", "a2/2", "b2"}));
}

TEST(RxRefTest, SubscriberAddedInAHandlerGetsTheValueAtOnceButNotFromTheRunningPass) {
  Tracker tr;
  auto r = RxRef<int>::a(0);
  Seen<int> late;
  r->subscribeWithoutEmit(tr, [&](const int&) {
    // Subscribing emits the current 1 immediately, which fills late and keeps the next run from
    // subscribing again. The pass in progress does not deliver to the new entry, so 1 arrives once
    // and not twice.
    if (late.empty()) r->subscribe(tr, [&](const int& v) { late.push_back(v); });
  });
  r->setValue(1);
  EXPECT_EQ(late, Seen<int>{1});
  r->setValue(2);
  EXPECT_EQ(late, (Seen<int>{1, 2}));
}

TEST(RxValTest, ConstantsAndCache) {
  Tracker tr;
  auto c = RxVal<int>::a(4);
  int calls = 0;
  // Not called at all: had it been, calls would be 5 rather than the 4 added by the next
  // subscription.
  auto h1 = c->subscribeWithoutEmit(tr, [&](const int&) { ++calls; });
  auto h2 = c->subscribe(tr, [&](const int& v) { calls += v; });
  EXPECT_EQ(calls, 4);
  // A constant can't change, so there is nothing to end: both calls return the shared empty
  // subscription and the tracker stores nothing.
  EXPECT_EQ(h1, Subscription::empty());
  EXPECT_EQ(h2, Subscription::empty());
  EXPECT_FALSE(h2->unsubscribe());
  EXPECT_EQ(tr.trackedCount(), 0);
  // These compare pointers: a makes a new object per call, while cached returns the same object
  // for the same value.
  EXPECT_NE(RxVal<int>::a(4), RxVal<int>::a(4));
  EXPECT_EQ(RxVal<int>::cached(4), RxVal<int>::cached(4));
  EXPECT_NE(RxVal<int>::cached(4), RxVal<int>::cached(5));
}

TEST(RxValTest, DerivedValueFollowsItsSourceFromCreationUntilDestroyed) {
  Tracker tr;
  auto s = Subject<int>::a();
  auto v = RxVal<int>::a(0, [s](const RxVal<int>::SetValue& set) {
    // The derived value keeps the returned handle, so no tracker is needed here.
    return s->subscribe(NoOpDisposableTracker::instance(), set);
  });
  EXPECT_EQ(s->subscribers(), 1);  // bound when made, with no subscriber of its own
  s->push(3);
  EXPECT_EQ(v->value(), 3);
  EXPECT_EQ(toString(*v), "RxVal(3)");
  Seen<int> seen;
  v->subscribe(tr, [&](const int& x) { seen.push_back(x); });
  // The value is already 3, so this push is not passed on; the 3 in seen comes from subscribing.
  s->push(3);
  s->push(4);
  EXPECT_EQ(seen, (Seen<int>{3, 4}));
  v.reset();
  EXPECT_EQ(s->subscribers(), 1);  // its subscriber's handle still holds it
  // Ending the last handle releases the value, and its source subscription ends with it.
  tr.Dispose();
  EXPECT_EQ(s->subscribers(), 0);
  s->push(5);  // nothing left to reach
}

TEST(RxValTest, SourceThatDeliversWhileSubscribingSetsTheInitialValue) {
  // The source calls set before returning its handle, so the starting 0 is replaced by 9 before
  // the caller gets the value.
  auto v = RxVal<int>::a(0, [](const RxVal<int>::SetValue& set) {
    set(9);
    return Subscription::empty();
  });
  EXPECT_EQ(v->value(), 9);
}

TEST(RxValOpsTest, MapComputesOncePerSourceChangeAndEmitsOnlyDifferences) {
  Tracker tr;
  auto r = RxRef<int>::a(2);
  int mapperCalls = 0;
  auto m = RxValOps::map(r, [&](int x) {
    ++mapperCalls;
    // Integer division makes 2 and 3 both map to 10, so a source change can leave the result
    // unchanged.
    return x / 2 * 10;
  });
  Seen<int> seen;
  watch(tr, m, seen);
  EXPECT_EQ(m->value(), 10);
  for (int v : {3, 3, 4}) r->setValue(v);
  // One call at creation, one for 3 and one for 4. The repeated 3 stops at r, and reading value()
  // does not compute again.
  EXPECT_EQ(mapperCalls, 3);
  EXPECT_EQ(seen, Seen<int>{20});
}

TEST(RxValOpsTest, FlatMapFollowsOnlyTheCurrentInnerValue) {
  Tracker tr;
  auto x = RxRef<int>::a(1), y = RxRef<int>::a(100);
  auto pick = RxRef<bool>::a(true);
  auto f = RxValOps::flatMap(pick, [x, y](bool useX) { return useX ? Rx<int>(x) : Rx<int>(y); });
  Seen<int> seen;
  watch(tr, f, seen);
  x->setValue(2);
  // Switching emits the new inner value at once, here 100, and ends the subscription on x, so the
  // 3 set next is not heard.
  pick->setValue(false);
  x->setValue(3);
  y->setValue(101);
  EXPECT_EQ(seen, (Seen<int>{2, 100, 101}));
  EXPECT_EQ(x->subscribers(), 0);
  // The tracker's handle holds f too, so both this reset and the Dispose are needed before the
  // sources lose their subscribers.
  f.reset();
  tr.Dispose();
  EXPECT_EQ(y->subscribers(), 0);
  EXPECT_EQ(pick->subscribers(), 0);
}

TEST(RxValOpsTest, ZipReadsTheOtherSourcesWhenOneChanges) {
  Tracker tr;
  auto a = RxRef<int>::a(1), b = RxRef<int>::a(10), c = RxRef<int>::a(100);
  auto z2 = RxValOps::zip(a, b, [](int x, int y) { return x + y; });
  // The weights give each source its own digits, so a stale input would show: 2, 10 and 100 make
  // 20000 + 1000 + 100 = 21100.
  auto z3 = RxValOps::zip(a, b, c, [](int x, int y, int z) { return x * 10000 + y * 100 + z; });
  Seen<int> s2, s3;
  watch(tr, z2, s2);
  watch(tr, z3, s3);
  a->setValue(2);
  b->setValue(20);
  c->setValue(99);
  EXPECT_EQ(s2, (Seen<int>{12, 22}));
  EXPECT_EQ(s3, (Seen<int>{21100, 22100, 22099}));
}

TEST(RxValOpsTest, TraverseRecomputesFromAllCurrentValues) {
  Tracker tr;
  auto sum = [](auto values) {
    int s = 0;
    for (int v : values) s += v;
    return s;
  };
  // With no sources the result is the function's answer for an empty range, here 0.
  auto empty = RxValOps::traverse(std::vector<Rx<int>>{}, sum);
  EXPECT_EQ(empty->value(), 0);
  auto a = RxRef<int>::a(1), b = RxRef<int>::a(2);
  auto t = RxValOps::traverse(std::vector<std::shared_ptr<RxRef<int>>>{a, b}, sum);
  Seen<int> seen;
  watch(tr, t, seen);
  // 5 + 2 gives 7, then 5 + -3 gives 2: each change sums the current values of both sources.
  a->setValue(5);
  b->setValue(-3);
  EXPECT_EQ(seen, (Seen<int>{7, 2}));
}

TEST(RxValOpsTest, AnyThatScenario) {
  Tracker tr;
  auto a = RxRef<int>::a(1), b = RxRef<int>::a(5), c = RxRef<int>::a(7);
  auto any =
      RxValOps::anyThat(std::vector<std::shared_ptr<RxRef<int>>>{a, b, c}, [](int v) { return v > 4; });
  struct Step {
    std::shared_ptr<RxRef<int>> source;
    int value;
    Option<int> expected;
  };
  // The steps build on each other. A shown match stays, with its old value, until its own source
  // fails the test: b at 2 hands over to c's 7, and c at 1 hands over to a's 8. With a at 0
  // nothing matches, until b returns to 5.
  const std::vector<Step> steps = {
      {b, 6, Option<int>(5)},  // the shown match is kept although its source moved on
      {b, 2, Option<int>(7)}, {c, 9, Option<int>(7)}, {a, 8, Option<int>(7)},
      {c, 1, Option<int>(8)}, {a, 0, Option<int>()},  {b, 5, Option<int>(5)},
  };
  EXPECT_EQ(any->value(), Option<int>(5));
  for (const auto& s : steps) {
    s.source->setValue(s.value);
    EXPECT_EQ(any->value(), s.expected) << "after setting " << s.value;
  }
}

TEST(RxValOpsTest, AnyOf) {
  auto a = RxRef<bool>::a(true), b = RxRef<bool>::a(true);
  // The last argument is the value looked for; left out, it is true, as the next line shows.
  auto anyFalse = RxValOps::anyOf(std::vector<std::shared_ptr<RxRef<bool>>>{a, b}, false);
  auto anyTrue = RxValOps::anyOf(std::vector<std::shared_ptr<RxRef<bool>>>{a, b});
  EXPECT_FALSE(anyFalse->value());
  EXPECT_TRUE(anyTrue->value());
  b->setValue(false);
  EXPECT_TRUE(anyFalse->value());
  a->setValue(false);
  EXPECT_FALSE(anyTrue->value());
}

TEST(RxValOpsTest, OptionalValues) {
  using OI = Option<int>;
  auto inner = RxRef<int>::a(3);
  auto innerOpt = RxRef<OI>::a(OI(30));
  auto src = RxRef<OI>::a(OI());
  auto plain = RxValOps::optFlatMap(src, [inner](int) { return inner; });
  // The inner value is optional itself, yet the result is a plain Option<int> and not an option
  // inside an option.
  auto opts = RxValOps::optFlatMap(src, [innerOpt](int) { return innerOpt; });
  EXPECT_EQ(plain->value(), OI());
  src->setValue(OI(1));
  EXPECT_EQ(plain->value(), OI(3));
  EXPECT_EQ(opts->value(), OI(30));
  // The result follows the inner value as well as src, so 4 arrives without src changing.
  inner->setValue(4);
  EXPECT_EQ(plain->value(), OI(4));
  // Compares pointers: extracting from an empty option gives one shared value.
  EXPECT_EQ(RxValOps::extract(Option<Rx<int>>()), RxValOps::extract(Option<Rx<int>>()));
  EXPECT_EQ(RxValOps::extract(Option<std::shared_ptr<RxRef<int>>>(inner))->value(), OI(4));
}

}  // namespace
