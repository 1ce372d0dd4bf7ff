/*
 * Covers values that are computed on first demand and then kept, together with the listeners told
 * about them. strict() forces the computation, while value() and the getOr helpers only look.
 * Counters and a log of strings captured by reference show how often each function ran and in
 * which order, so the sequence of calls inside each test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyValExts.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Functional;

TEST(LazyVal, ComputesOnceAndNotifiesInOrder) {
  int calls = 0;
  std::vector<std::string> order;
  const auto lazy = F::lazy(
      [&] {
        ++calls;
        return 5;
      },
      F::some(Act<int>([&](int v) { order.push_back("after " + std::to_string(v)); })));
  lazy->onComplete([&](int v) { order.push_back("first " + std::to_string(v)); });
  lazy->onComplete([&](int) {
    order.push_back("second");
    // The value is already stored while listeners run, so a listener added from inside another one
    // fires immediately instead of joining the queue, ahead of the creation callback.
    lazy->onComplete([&](int) { order.push_back("nested, at once"); });
  });
  EXPECT_FALSE(lazy->isCompleted());
  EXPECT_EQ(lazy->value(), F::none<int>());  // does not force
  EXPECT_EQ(LazyValExts::getOrElse(lazy, -1), -1);
  // Without a value, getOrNull gives the default of the type, 0 for int, and still does not force
  // the computation.
  EXPECT_EQ(LazyValExts::getOrNull(lazy), 0);
  EXPECT_EQ(calls, 0);

  EXPECT_EQ(lazy->strict(), 5);
  EXPECT_EQ(lazy->strict(), 5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(lazy->isCompleted());
  EXPECT_EQ(lazy->value(), F::some(5));
  EXPECT_EQ(order, (std::vector<std::string>{"first 5", "second", "nested, at once", "after 5"}));

  lazy->onComplete([&](int) { order.push_back("late"); });
  EXPECT_EQ(order.back(), "late");
  EXPECT_EQ(LazyValExts::getOrElse(lazy, -1), 5);
}

TEST(LazyVal, AFailedComputationIsRetried) {
  int attempts = 0, heard = 0;
  const auto lazy = F::lazy([&]() -> std::string {
    if (++attempts == 1) throw std::runtime_error("not yet");
    return "ready";
  });
  lazy->onComplete([&](const std::string&) { ++heard; });
  // A throw leaves the value uncomputed and keeps the listener registered. The second strict()
  // runs the function again, and the listener hears only that success: two attempts, one
  // notification.
  EXPECT_THROW(lazy->strict(), std::runtime_error);
  EXPECT_FALSE(lazy->isCompleted());
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(lazy->strict(), "ready");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(attempts, 2);
}

TEST(LazyVal, AThrowingListenerEndsTheWalkButTheValueStays) {
  int after = 0, later = 0;
  const auto lazy = F::lazy([] { return 1; }, F::some(Act<int>([&](int) { ++after; })));
  lazy->onComplete([](int) { throw std::runtime_error("listener"); });
  lazy->onComplete([&](int) { ++later; });
  // The exception from the first listener leaves strict() and skips both the later listener and
  // the creation callback. The value was stored beforehand, so the next strict() returns 1 and
  // does not replay the walk.
  EXPECT_THROW(lazy->strict(), std::runtime_error);
  EXPECT_TRUE(lazy->isCompleted());
  EXPECT_EQ(after + later, 0);
  EXPECT_EQ(lazy->strict(), 1);
}

TEST(LazyVal, ProjectAndLazyMap) {
  int base = 0, projected = 0, mapped = 0;
  const auto lazy = F::lazy([&] { return ++base * 10; });
  // project keeps no result of its own and runs its function on each read, whereas lazyMap below
  // computes once and remembers.
  const auto view = LazyValExts::project(lazy, [&](int v) {
    ++projected;
    return v + 1;
  });
  const auto once = LazyValExts::lazyMap(lazy, [&](int v) {
    ++mapped;
    return std::to_string(v);
  });
  EXPECT_FALSE(view->isCompleted());
  EXPECT_EQ(view->value(), F::none<int>());
  EXPECT_EQ(projected, 0);
  int heard = 0;
  view->onComplete([&](int v) { heard = v; });

  EXPECT_EQ(view->strict(), 11);  // forces the backing value
  EXPECT_EQ(view->strict(), 11);
  EXPECT_EQ(heard, 11);
  // Checked before the next value() call, since that read may run the projection again.
  EXPECT_EQ(projected, 3);  // the listener and two strict calls
  EXPECT_EQ(view->value(), F::some(11));
  EXPECT_TRUE(view->isCompleted());

  EXPECT_EQ(once->strict(), "10");
  EXPECT_EQ(once->strict(), "10");
  EXPECT_EQ(mapped, 1);
  // Both derived values share one backing value, so its function ran once: base became 1 and the
  // value 10, from which 11 and "10" follow.
  EXPECT_EQ(base, 1);
}

struct Animal {
  virtual ~Animal() = default;
};
struct Cat : Animal {};

TEST(LazyVal, LiftAndUpcast) {
  const auto lifted = F::lazyLift(5);
  EXPECT_TRUE(lifted->isCompleted());
  int heard = 0;
  // A lifted value is complete from the start, so the listener runs inside onComplete itself.
  lifted->onComplete([&](int v) { heard = v; });
  EXPECT_EQ(heard, 5);
  EXPECT_EQ(lifted->value(), F::some(5));

  const auto cat = std::make_shared<Cat>();
  const std::shared_ptr<LazyVal<std::shared_ptr<Animal>>> animal =
      LazyValExts::upcast<std::shared_ptr<Animal>>(F::lazyLift(cat));
  EXPECT_EQ(animal->strict(), cat);
}

}  // namespace
