#include "Assets/Vendor/WrenLib/Data/ActiveInstanceTracker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"

namespace {

using com::quillbeam::WrenLib::Data::ActiveInstanceTracker;
using com::quillbeam::WrenLib::Functional::DisposableTracker;
using com::quillbeam::WrenLib::Functional::Option;

struct Gem {};

TEST(ActiveInstanceTrackerTest, ChangesDuringAWalkWaitForItsEndAdditionsFirst) {
  Gem a, b, c, d;
  ActiveInstanceTracker<Gem*> t;
  t.onEnable(&a);
  t.onEnable(&b);
  DisposableTracker subs;
  std::vector<Gem*> enabledSeen, disabledSeen;
  t.track(subs, Option<Act<Gem*>>([&](Gem* g) { enabledSeen.push_back(g); }),
          Option<Act<Gem*>>([&](Gem* g) { disabledSeen.push_back(g); }));
  ASSERT_EQ(enabledSeen.size(), 2u) << "every instance enabled now, before track returns";

  std::vector<Gem*> visited;
  t.forEach([&](Gem* g) {
    if (visited.empty()) {
      t.onEnable(&c);   // not visited by this walk
      t.onDisable(&d);  // d disabled and then enabled within one walk ends up out
      t.onEnable(&d);
      Gem* other = g == &a ? &b : &a;
      t.onDisable(other);  // still visited: the walk has not come to it yet
    }
    visited.push_back(g);
  });
  EXPECT_EQ(visited.size(), 2u);
  EXPECT_TRUE(t.contains(&c));
  EXPECT_FALSE(t.contains(&d));
  EXPECT_EQ(t.count(), 2u);
  EXPECT_EQ(enabledSeen.size(), 4u) << "announced at once";
  EXPECT_EQ(disabledSeen.size(), 2u);

  subs.Dispose();
  t.onEnable(&d);
  EXPECT_EQ(enabledSeen.size(), 4u);
  EXPECT_EQ(toString(t), "3 instances of Gem");
}

TEST(ActiveInstanceTrackerTest, AFailingActionStillAppliesThePendingChanges) {
  Gem a, b;
  ActiveInstanceTracker<Gem*> t;
  t.onEnable(&a);
  EXPECT_THROW(t.forEach([&](Gem*) {
    t.onEnable(&b);
    throw std::runtime_error("boom");
  }),
               std::runtime_error);
  EXPECT_TRUE(t.contains(&b));
  t.onDisable(&b);  // not iterating any more: at once
  EXPECT_FALSE(t.contains(&b));
}

TEST(ActiveInstanceTrackerTest, ANestedWalkDoesNotDisturbTheOuterOne) {
  Gem a, b, c;
  ActiveInstanceTracker<Gem*> t;
  t.onEnable(&a);
  t.onEnable(&b);
  int outer = 0;
  t.forEach([&](Gem*) {
    ++outer;
    t.forEach([](Gem*) {});
    t.onEnable(&c);  // the inner walk's end cleared the flag: goes straight in
  });
  EXPECT_EQ(outer, 2);
  EXPECT_EQ(t.count(), 3u);
}

}  // namespace
