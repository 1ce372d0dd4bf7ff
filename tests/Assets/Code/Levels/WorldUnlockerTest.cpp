// The weekly world unlock over a fake clock and a test store.

#include <gtest/gtest.h>

#include "Assets/Code/Worlds/WorldUnlocker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace game_state_test {
namespace {

using Assets::Code::WorldUnlocker;
namespace R = com::quillbeam::WrenLib::Reactive;

// worlds(n) builds the models "W0" up to "W(n-1)" over the fixture's one store and one car
// factory. Saved state is keyed by world name, so two lists built in the same test share what is
// stored for equal names.
class WorldUnlockerTest : public GameStateFixture {
 protected:
  // The flag that unlocks everything is a constant false here, so it cannot make any car count as
  // unlocked.
  Models::CarsSkinModel::Factory factory =
      Models::CarsSkinModel::createFactory(R::RxVal<bool>::a(false), file.storage());
  WorldUnlocker::Worlds worlds(int n) {
    WorldUnlocker::Worlds out;
    for (int i = 0; i < n; ++i)
      out.push_back(std::make_shared<Models::WorldModel>(
          std::make_shared<TestWorld>("W" + std::to_string(i), 3), analytics, factory, services()));
    return out;
  }
};

TEST_F(WorldUnlockerTest, NextDayOfTheWeekFollowsTheWeekdayRuleNotTheNextFriday) {
  struct Row {
    const char* today;
    int day;  // of March 2026
    int result;
    int resultWeekday;
  };
  // 8 March 2026 is a Sunday.
  const std::vector<Row> rows = {{"Sunday", 8, 10, 2},     {"Monday", 9, 12, 4},    {"Tuesday", 10, 14, 6},
                                 {"Wednesday", 11, 16, 1}, {"Thursday", 12, 18, 3}, {"Friday", 13, 20, 5},
                                 {"Saturday", 14, 20, 5}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.today);
    clock->set(DateTime(2026, 3, row.day, 15, 30, 0));
    WorldUnlocker u(services());
    const auto next = u.getNextDayOfTheWeek(5);
    EXPECT_EQ(WorldUnlocker::dayOfWeek(DateTime(2026, 3, row.day)), (row.day - 8) % 7);
    EXPECT_EQ(next.year(), 2026);
    EXPECT_EQ(next.month(), 3);
    EXPECT_EQ(next.day(), row.result);
    // The clock stands at 15:30, yet the result is midnight, so the time of day is dropped and not
    // carried over.
    EXPECT_EQ(next.hour(), 0);
    EXPECT_EQ(WorldUnlocker::dayOfWeek(next), row.resultWeekday);
  }
}

TEST_F(WorldUnlockerTest, NextIndexSkipsTheFirstWorldAndNeedsThree) {
  struct Row {
    int stored, count, next;  // -1: none
  };
  // Index 0 is never the answer: 3 of 4 wraps round to 1, and so does 2 of 3. A stored index below
  // the range, -7, gives 1 as well.
  const std::vector<Row> rows = {{0, 2, -1}, {0, 5, 1}, {3, 4, 1}, {1, 4, 2}, {2, 3, 1}, {-7, 4, 1}};
  for (const auto& row : rows) {
    const auto n = WorldUnlocker::nextWorldIdx(row.stored, row.count);
    EXPECT_EQ(n.isSome() ? n.get() : -1, row.next) << row.stored << " of " << row.count;
  }
}

TEST_F(WorldUnlockerTest, FirstRunUnlocksTheSecondWorldUntilTheComputedDay) {
  // Wednesday is weekday 3, so the wait is 7 - |5 - 3| = 5 days and ends on the 16th.
  clock->set(DateTime(2026, 3, 11, 9, 0, 0));  // a Wednesday
  auto ws = worlds(5);
  WorldUnlocker u(services());
  ASSERT_TRUE(u.needNotification(ws).isSome());
  // Asked before unlocking, the notification must carry the same model object that the unlock then
  // opens.
  EXPECT_EQ(u.needNotification(ws).get().second, ws[1]);
  u.unlockWorldIfNeeded(ws);
  EXPECT_EQ(u.unlockedWorldIdx()->value(), 1);
  EXPECT_EQ(u.worldUnlockedTill()->value().day(), 16);  // the Monday after
  EXPECT_TRUE(ws[1]->isUnlockedTimed());
  // Again on the same day: nothing changes.
  u.unlockWorldIfNeeded(ws);
  EXPECT_EQ(u.unlockedWorldIdx()->value(), 1);
  // On the due day the next world follows.
  clock->set(DateTime(2026, 3, 16, 8, 0, 0));
  // At 8:00 on the 16th the stored midnight has passed, so the index moves from 1 to 2.
  u.unlockWorldIfNeeded(ws);
  EXPECT_EQ(u.unlockedWorldIdx()->value(), 2);
  EXPECT_TRUE(ws[2]->isUnlockedTimed());
}

TEST_F(WorldUnlockerTest, TwoWorldsNeverUnlockAndAnUnlockedNextWorldNeedsNoNotification) {
  auto two = worlds(2);
  WorldUnlocker u(services());
  u.unlockWorldIfNeeded(two);
  // World 0 is never picked, so an index of 0 means that nothing has been unlocked.
  EXPECT_EQ(u.unlockedWorldIdx()->value(), 0);
  EXPECT_FALSE(u.needNotification(two).isSome());

  auto four = worlds(4);
  // The unlocker's index is still 0, which makes four[1] the next world; as it is already open,
  // there is nothing to announce.
  four[1]->unlockTemporary();
  EXPECT_FALSE(u.needNotification(four).isSome());
}

}  // namespace
}  // namespace game_state_test
