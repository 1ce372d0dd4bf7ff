/*
 * Covers the three kinds of future, already successful, never completing and pending on a promise,
 * along with the operators and factories that combine them. A pending future is obtained together
 * with its promise, and completing the promise runs the registered listeners before the call
 * returns, so every effect can be asserted on the next line. Operators follow the kind of their
 * source: they answer at once, never, or when the source completes. Several tests count calls or
 * log their order, because timing is part of the behaviour.
 */
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/IllegalStateException.hpp"

namespace {

using namespace com::quillbeam::WrenLib;
using Concurrent::Future;
using Concurrent::Promise;
using Functional::Option;

// The three kinds of future, each holding (or to be completed with) 5.
struct Kinds {
  Future<int> successful = Future<int>::successful(5);
  Future<int> unfulfilled = Future<int>::unfulfilled();
  // Must stay declared before pending: members are initialised in declaration order, and pending's
  // initialiser stores the new promise here. Declared after it, the pointer would be reset to
  // null.
  std::shared_ptr<Promise<int>> promise;
  Future<int> pending = Future<int>::async(promise);
};

// A listener on the successful future runs inside onComplete, and one on the pending future waits
// for the promise. The listener on the never completing future is accepted but never called.
TEST(Future, KindsAnswerCompletionValueAndListenersByKind) {
  Kinds k;
  std::vector<std::string> calls;
  k.successful.onComplete([&](int v) { calls.push_back("successful " + std::to_string(v)); });
  k.unfulfilled.onComplete([&](int v) { calls.push_back("unfulfilled " + std::to_string(v)); });
  k.pending.onComplete([&](int v) { calls.push_back("pending " + std::to_string(v)); });
  EXPECT_EQ(calls, std::vector<std::string>{"successful 5"});
  EXPECT_TRUE(k.successful.isCompleted());
  EXPECT_FALSE(k.unfulfilled.isCompleted());
  EXPECT_FALSE(k.pending.isCompleted());
  EXPECT_EQ(k.unfulfilled.value(), Option<int>());

  k.promise->complete(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"successful 5", "pending 5"}));
  EXPECT_EQ(k.pending.value(), Option<int>(5));
}

// The value is in place before the first listener runs. A listener added from within "b" therefore
// finds the future completed and runs on the spot, ahead of "c", which was registered earlier but
// has not had its turn.
TEST(Future, ListenersRunInOrderAndLateOrNestedOnesRunAtOnce) {
  std::shared_ptr<Promise<int>> p;
  auto f = Future<int>::async(p);
  std::vector<std::string> log;
  f.onComplete([&](int v) { log.push_back("a" + std::to_string(v)); });
  f.onComplete([&](int) {
    log.push_back("b");
    // Registered during the completion: the future is completed already, so this runs nested.
    f.onComplete([&](int) { log.push_back("nested"); });
  });
  f.onComplete([&](int) { log.push_back("c"); });
  EXPECT_TRUE(p->tryComplete(7));
  f.onComplete([&](int) { log.push_back("late"); });
  EXPECT_EQ(log, (std::vector<std::string>{"a7", "b", "nested", "c", "late"}));
}

// Completing p2 inside a listener runs all of f2's listeners before control returns to f1's
// remaining ones. Nothing is queued for later.
TEST(Future, CompletionsNestDepthFirst) {
  std::shared_ptr<Promise<int>> p1;
  std::shared_ptr<Promise<int>> p2;
  auto f1 = Future<int>::async(p1);
  auto f2 = Future<int>::async(p2);
  std::vector<std::string> log;
  f1.onComplete([&](int) {
    log.push_back("f1 first");
    p2->complete(2);
  });
  f1.onComplete([&](int) { log.push_back("f1 second"); });
  f2.onComplete([&](int) { log.push_back("f2"); });
  p1->complete(1);
  EXPECT_EQ(log, (std::vector<std::string>{"f1 first", "f2", "f1 second"}));
}

TEST(Future, CompletingTwice) {
  std::shared_ptr<Promise<int>> p;
  auto f = Future<int>::async(p);
  EXPECT_TRUE(p->tryComplete(1));
  EXPECT_FALSE(p->tryComplete(2));
  // Caught by hand because the message matters too: it names both the rejected value and the one
  // already held.
  try {
    p->complete(3);
    FAIL() << "no exception";
  } catch (const IllegalStateException& e) {
    EXPECT_STREQ(e.what(), "Trying to complete future with \"3\" but it is already completed with \"1\"");
  }
  EXPECT_EQ(f.value(), Option<int>(1));
}

// The exception reaches whoever completes the promise, and the listeners after the throwing one
// are skipped. The future nevertheless counts as completed with 4, since the value was stored
// first.
TEST(Future, ThrowingListenerKeepsTheValueAndStopsLaterListeners) {
  std::shared_ptr<Promise<int>> p;
  auto f = Future<int>::async(p);
  bool laterRan = false;
  f.onComplete([](int) { throw std::runtime_error("boom"); });
  f.onComplete([&](int) { laterRan = true; });
  EXPECT_THROW(p->complete(4), std::runtime_error);
  EXPECT_FALSE(laterRan);
  EXPECT_EQ(f.value(), Option<int>(4));
}

// Two futures are equal when their current values are, so a pending one equals a never completing
// one as long as neither has a value. Completion changes both equality and hash, so a pending
// future is no stable key for a hashed container.
TEST(Future, EqualityAndHashFollowTheCurrentValue) {
  std::shared_ptr<Promise<int>> p1;
  std::shared_ptr<Promise<int>> p2;
  auto a = Future<int>::async(p1);
  auto b = Future<int>::async(p2);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, Future<int>::unfulfilled());
  p1->complete(3);
  EXPECT_NE(a, b);
  EXPECT_EQ(a, Future<int>::successful(3));
  EXPECT_EQ(hashCode(a), hashCode(Future<int>::successful(3)));
}

// The text of a pending future also follows its state, from None to Some(2), while the kind shown
// in it stays ASync.
TEST(Future, Texts) {
  std::shared_ptr<Promise<int>> p;
  auto pending = Future<int>::async(p);
  EXPECT_EQ(toString(Future<int>::successful(5)), "Future<int>.Successful(5)");
  EXPECT_EQ(toString(Future<int>::unfulfilled()), "Future<int>.Unfulfilled");
  EXPECT_EQ(toString(pending), "Future<int>.ASync(None)");
  p->complete(2);
  EXPECT_EQ(toString(pending), "Future<int>.ASync(Some(2))");
  EXPECT_EQ(toString(Concurrent::UnfulfilledFuture{}), "UnfulfilledFuture");
  EXPECT_EQ(hashCode(Concurrent::UnfulfilledFuture{}),
            Functional::defaultHash(std::string("UnfulfilledFuture")));
}

TEST(Future, AsyncBodiesRunAtOnceWithThePromiseAndTheFuture) {
  Future<int> seen;
  auto f = Future<int>::async([&](std::shared_ptr<Promise<int>> p, Future<int> self) {
    // Copied before the promise is completed, yet it shows 9 afterwards: copies of a pending
    // future share one state.
    seen = self;
    p->complete(9);
  });
  EXPECT_EQ(f.value(), Option<int>(9));
  EXPECT_EQ(seen.value(), Option<int>(9));
  auto g = Future<>::a<std::string>([](std::shared_ptr<Promise<std::string>> p) { p->complete("x"); });
  EXPECT_EQ(g.value(), Option<std::string>("x"));
}

// Operators by source kind: completed sources are handled inside the call, never completing ones give
// the never completing result, pending ones complete with the source.
TEST(FutureOperators, MapFlatMapFilterCollectByKind) {
  // One operator with its expected result for a source that is completed beforehand and for one
  // completed afterwards. An empty option means that the result never receives a value, as when a
  // filter rejects 5.
  struct Row {
    std::string name;
    std::function<Future<int>(const Future<int>&)> op;
    Option<int> fromSuccessful;    // source completed with 5
    Option<int> fromPendingAfter;  // source completed with 5 later
  };
  const std::vector<Row> rows = {
      {"map", [](const Future<int>& f) { return f.map([](int v) { return v * 2; }); }, Option<int>(10),
       Option<int>(10)},
      {"flatMap",
       [](const Future<int>& f) { return f.flatMap([](int v) { return Future<int>::successful(v + 1); }); },
       Option<int>(6), Option<int>(6)},
      {"flatMap to never",
       [](const Future<int>& f) { return f.flatMap([](int) { return Future<int>::unfulfilled(); }); },
       Option<int>(), Option<int>()},
      {"filter pass", [](const Future<int>& f) { return f.filter([](int v) { return v > 1; }); },
       Option<int>(5), Option<int>(5)},
      {"filter fail", [](const Future<int>& f) { return f.filter([](int v) { return v > 9; }); },
       Option<int>(), Option<int>()},
      {"collect some",
       [](const Future<int>& f) { return f.collect([](int v) { return Option<int>(v - 1); }); },
       Option<int>(4), Option<int>(4)},
      {"collect none", [](const Future<int>& f) { return f.collect([](int) { return Option<int>(); }); },
       Option<int>(), Option<int>()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.op(Future<int>::successful(5)).value(), row.fromSuccessful);
    // Checks the kind, not just the missing value: the operator passes the never completing state
    // on instead of returning a future that looks pending.
    EXPECT_TRUE(row.op(Future<int>::unfulfilled()).isUnfulfilled());
    std::shared_ptr<Promise<int>> p;
    auto result = row.op(Future<int>::async(p));
    // Holds for every operator, even those that will reject the value, because none can decide
    // before the source has one.
    EXPECT_FALSE(result.isCompleted());
    p->complete(5);
    EXPECT_EQ(result.value(), row.fromPendingAfter);
  }
}

// On a completed source the mapper runs inside map() and the result is itself of the successful
// kind. On a pending source it waits for the promise and then runs once.
TEST(FutureOperators, MapperRunsOnceAtTheRightTime) {
  int calls = 0;
  auto now = Future<int>::successful(1).map([&](int v) {
    ++calls;
    return v;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(now.isSuccessful());
  std::shared_ptr<Promise<int>> p;
  auto later = Future<int>::async(p).map([&](int v) {
    ++calls;
    return v;
  });
  EXPECT_EQ(calls, 1);
  p->complete(1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(later.value(), Option<int>(1));
}

// The combining function is called only when both values exist, so pairing with a never completing
// future leaves the counter untouched and the count after the second zip is 1.
TEST(FutureOperators, Zip) {
  int calls = 0;
  auto add = [&](int a, int b) {
    ++calls;
    return a + b;
  };
  EXPECT_TRUE(Future<int>::successful(1).zip(Future<int>::unfulfilled(), add).isUnfulfilled());
  EXPECT_EQ(Future<int>::successful(1).zip(Future<int>::successful(2), add).value(), Option<int>(3));
  EXPECT_EQ(calls, 1);

  std::shared_ptr<Promise<int>> p;
  auto pending = Future<int>::async(p);
  auto zipped = Future<int>::successful(1).zip(pending, add);
  EXPECT_FALSE(zipped.isCompleted());
  p->complete(10);
  EXPECT_EQ(zipped.value(), Option<int>(11));
  EXPECT_EQ(calls, 2);

  // Both sides are one heap object: each listener finds both values; the second result is dropped.
  std::shared_ptr<Promise<int>> q;
  auto same = Future<int>::async(q);
  auto self = same.zip(same, add);
  q->complete(4);
  EXPECT_EQ(self.value(), Option<int>(8));
  // The two earlier zips made 2 calls. Zipping the future with itself adds one for each side's
  // listener, both computing 4 + 4 = 8.
  EXPECT_EQ(calls, 4);
}

TEST(FutureFactories, SequenceKeepsInputOrder) {
  EXPECT_EQ(
      Future<>::sequence({Future<int>::successful(1), Future<int>::successful(2), Future<int>::successful(3)})
          .value(),
      Option<std::vector<int>>({1, 2, 3}));
  // An empty input gives a future that is not completed, so a caller waiting on a list that may be
  // empty has to handle that case itself.
  EXPECT_FALSE(Future<>::sequence(std::vector<Future<int>>{}).isCompleted());
  EXPECT_FALSE(Future<>::sequence({Future<int>::successful(1), Future<int>::unfulfilled()}).isCompleted());

  std::shared_ptr<Promise<int>> p1;
  std::shared_ptr<Promise<int>> p2;
  auto all = Future<>::sequence({Future<int>::async(p1), Future<int>::async(p2)});
  // Completed out of order on purpose: 20 still ends up second, in the position of its input.
  p2->complete(20);
  EXPECT_FALSE(all.isCompleted());
  p1->complete(10);
  EXPECT_EQ(all.value(), Option<std::vector<int>>({10, 20}));
}

// Among futures that are already completed, the one earliest in the list wins. Among pending ones,
// the first to complete wins.
TEST(FutureFactories, FirstOf) {
  EXPECT_EQ(Future<>::firstOf({Future<int>::successful(1), Future<int>::successful(2)}).value(),
            Option<int>(1));
  EXPECT_FALSE(Future<>::firstOf({Future<int>::unfulfilled()}).isCompleted());
  std::shared_ptr<Promise<int>> p1;
  std::shared_ptr<Promise<int>> p2;
  auto first = Future<>::firstOf({Future<int>::async(p1), Future<int>::async(p2)});
  p2->complete(2);
  // The losing promise can still be completed normally; its value is dropped from the combined
  // result, which stays at 2.
  p1->complete(1);
  EXPECT_EQ(first.value(), Option<int>(2));
}

// The factories on Future<> can deduce the value type from their argument; unfulfilled has no
// argument, so its type must be written out.
TEST(FutureFactories, ExtractAndHelpers) {
  EXPECT_EQ(Future<>::successful(std::string("a")).value(), Option<std::string>("a"));
  EXPECT_TRUE(Future<>::unfulfilled<int>().isUnfulfilled());
}

}  // namespace
