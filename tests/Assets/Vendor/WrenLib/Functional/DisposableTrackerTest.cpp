/*
 * Checks what a tracker promises about the disposables handed to it: order, repeat entries,
 * behaviour on failure and the recorded call site. Probe writes its name to a log shared with the
 * fixture, so the tests read the order of disposal from that log. The two shared trackers are
 * tested for ownership instead, by watching through a weak pointer whether a probe stays alive.
 */
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/UnpooledDisposable.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Functional;

// Records its disposals into a shared log; may run an extra step while disposing.
class Probe final : public IDisposable {
 public:
  // The log is held by reference and must outlive any use of the probe.
  Probe(std::string name, std::vector<std::string>& log, std::function<void()> onDispose = {})
      : name_(std::move(name)), log_(log), onDispose_(std::move(onDispose)) {}
  void Dispose() override {
    // Logged before the extra step, so a probe that throws still shows up in the log.
    log_.push_back(name_);
    if (onDispose_) onDispose_();
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  std::function<void()> onDispose_;
};

struct TrackerTest : ::testing::Test {
  // Declared before the tracker and so destroyed after it, because tracked probes refer to this
  // log.
  std::vector<std::string> log;
  DisposableTracker tracker;
  std::shared_ptr<Probe> probe(std::string name, std::function<void()> onDispose = {}) {
    return std::make_shared<Probe>(std::move(name), log, std::move(onDispose));
  }
};

TEST_F(TrackerTest, DisposesInTrackingOrderThenEmpties) {
  tracker.Dispose();  // empty: nothing happens
  const auto b = probe("B");
  tracker.track(probe("A"));
  tracker.track(b);
  tracker.track(probe("C"));
  tracker.track(b);  // twice: two entries
  EXPECT_EQ(tracker.trackedCount(), 4);
  tracker.Dispose();
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C", "B"}));
  EXPECT_EQ(tracker.trackedCount(), 0);
  // Zero capacity means the storage was released as well, not just cleared.
  EXPECT_EQ(tracker.trackedDisposables().capacity(), 0u);
  tracker.Dispose();  // a second time finds nothing
  EXPECT_EQ(log.size(), 4u);

  tracker.track(probe("D"));  // usable after Dispose
  tracker.Dispose();
  EXPECT_EQ(log.back(), "D");
}

TEST_F(TrackerTest, AThrowingDisposalStopsTheWalkAndKeepsTheList) {
  tracker.track(probe("A"));
  tracker.track(probe("B", [] { throw std::runtime_error("B failed"); }));
  tracker.track(probe("C"));
  EXPECT_THROW(tracker.Dispose(), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
  // C was not reached, and A stays in the list although it has already been disposed.
  EXPECT_EQ(tracker.trackedCount(), 3);
}

TEST_F(TrackerTest, TrackingDuringTheWalkFailsAndKeepsEveryEntry) {
  // Tracks a new entry while the walk is on its first one. The entry is still added, but the walk
  // fails before it reaches B, so the log holds only A and the count is 3.
  tracker.track(probe("A", [&] { tracker.track(probe("late")); }));
  tracker.track(probe("B"));
  EXPECT_THROW(tracker.Dispose(), std::logic_error);
  EXPECT_EQ(log, std::vector<std::string>{"A"});
  EXPECT_EQ(tracker.trackedCount(), 3);
  EXPECT_EQ(tracker.trackedDisposables().back().callerMemberName().empty(), false);
}

TEST_F(TrackerTest, RecordsTheCaller) {
  const auto d = probe("A");
  tracker.track(d, "refresh", "a/b.src", 12);
  // With only a name given, the path stays empty and the line is 0; the name itself is kept even
  // when empty.
  tracker.track(d, "");
  // Must stay directly above the track call, since it computes that call's line number.
  const int line = __LINE__ + 1;
  tracker.track(d);
  const auto& entries = tracker.trackedDisposables();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].asString(), "refresh @ a/b.src:12");
  EXPECT_EQ(entries[1].asString(), " @ :0");
  EXPECT_EQ(entries[2].callerMemberName(), "TestBody");
  EXPECT_NE(entries[2].callerFilePath().find("DisposableTrackerTest.cpp"), std::string::npos);
  EXPECT_EQ(entries[2].callerLineNumber(), line);
  EXPECT_EQ(toString(entries[0]),
            "TrackedDisposable(disposable: Probe, callerMemberName: refresh, callerFilePath: a/b.src, "
            "callerLineNumber: 12)");
  // Entries are equal when they share the same disposable and the same call site; a different
  // probe with the same name is not enough.
  EXPECT_EQ(entries[0], TrackedDisposable(d, "refresh", "a/b.src", 12));
  EXPECT_NE(entries[0], TrackedDisposable(probe("A"), "refresh", "a/b.src", 12));  // another disposable
  EXPECT_THROW(tracker.track(nullptr), std::invalid_argument);
}

// A named function outside the test body, so that the recorded caller can differ from TestBody.
void refreshScreen(IDisposableTracker& t, std::shared_ptr<IDisposable> d) {
  t.track(std::move(d));
}

TEST_F(TrackerTest, CallerNameIsTheBareFunctionName) {
  refreshScreen(tracker, probe("A"));
  // A lambda is reported under the function that contains it.
  [&] { tracker.track(probe("B")); }();
  EXPECT_EQ(tracker.trackedDisposables()[0].callerMemberName(), "refreshScreen");
  EXPECT_EQ(tracker.trackedDisposables()[1].callerMemberName(), "TestBody");
}

TEST_F(TrackerTest, SharedTrackers) {
  auto& noop = NoOpDisposableTracker::instance();
  EXPECT_EQ(&noop, &NoOpDisposableTracker::instance());
  // Observes the probe without keeping it alive, so it expires once nobody else owns the probe.
  std::weak_ptr<Probe> weak;
  {
    auto p = probe("noop");
    weak = p;
    noop.track(p);
  }
  EXPECT_TRUE(weak.expired());  // not referenced
  noop.Dispose();

  auto& never = NeverDisposeDisposableTracker::instance();
  // The instance is shared by the whole process and may already hold entries, so the test compares
  // against this count rather than zero.
  const auto held = never.heldCount();
  {
    auto p = probe("never");
    weak = p;
    never.track(p);
  }
  EXPECT_FALSE(weak.expired());  // kept alive
  // Has no effect: the probe stays held, and its name never reaches the log.
  never.Dispose();
  EXPECT_EQ(never.heldCount(), held + 1);
  EXPECT_TRUE(log.empty());
}

TEST(UnpooledDisposable, DisposesItsValueEveryTime) {
  std::vector<int> disposed;
  const auto d = Disposable::unpooled<int>(7, [&](int v) { disposed.push_back(v); });
  EXPECT_EQ(d->value(), 7);
  d->Dispose();
  // There is no guard against repeats, so the callback receives 7 a second time.
  d->Dispose();
  EXPECT_EQ(disposed, (std::vector<int>{7, 7}));
}

}  // namespace
