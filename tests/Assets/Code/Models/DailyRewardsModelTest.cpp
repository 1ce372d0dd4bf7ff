// The day rule of the daily rewards over a wall clock the test sets, and the reward of a day.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/DailyRewardsModel.hpp"
#include "Assets/Code/Models/VOXsStateModel.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace game_state_test {
namespace {

namespace R = com::quillbeam::WrenLib::Reactive;
using Models::DailyRewardsModel;

// Central European time of 2026: UTC+1, and UTC+2 from 29 March 01:00 UTC to 25 October 01:00 UTC.
std::int64_t europe(DateTime utc) {
  // Both changeovers are compared in UTC, the start included and the end excluded: 01:00 UTC on 29
  // March is already UTC+2, and 01:00 UTC on 25 October is back at UTC+1.
  const bool summer = utc >= DateTime(2026, 3, 29, 1, 0, 0) && utc < DateTime(2026, 10, 25, 1, 0, 0);
  return FakeClock::hours(summer ? 2 : 1);
}

// One story of two starts: what was stored at the last one, when the game is started again, and
// what the model must then say. Both starts are in UTC, while the expected next reward is in local
// time.
struct DayCase {
  std::string name;
  DateTime lastStartUtc;
  std::uint32_t streak;  // stored at the last start
  bool claimed;          // today's reward claimed at the last start
  DateTime nowUtc;
  std::uint32_t expectStreak;
  bool expectAvailable;
  DateTime expectNextReward;  // local midnight after today
};

// GoogleTest finds this function by its argument type and uses it in failure output; without it a
// case would be printed as raw bytes.
void PrintTo(const DayCase& c, std::ostream* os) {
  *os << c.name;
}

class DayRule : public GameStateFixture, public ::testing::WithParamInterface<DayCase> {};

// The first start stores a state, the restart drops everything held in memory, and the second
// start has to work out the day from the store and the clock alone.
TEST_P(DayRule, StreakAvailabilityAndRewardOfTheDay) {
  const DayCase& c = GetParam();
  // Set before a model is built, since the local day depends on the offset as much as on the
  // clock.
  clock->setOffset(europe);
  clock->set(c.lastStartUtc);
  {
    DailyRewardsModel first(analytics, services());
    // Written after the model is built, so it replaces whatever streak that first start worked out
    // for itself.
    first.streakPref()->setValue(c.streak);
    if (c.claimed) first.claimReward();
  }
  file.restart();
  clock->set(c.nowUtc);
  DailyRewardsModel daily(analytics, services());

  // The test makes no call to move the day on: building the model at the new time and reading it
  // has to be enough.
  EXPECT_EQ(daily.streakLength(), c.expectStreak);
  EXPECT_EQ(daily.isDailyRewardAvailable(), c.expectAvailable);
  EXPECT_EQ(daily.nextRewardAvailableAt(), c.expectNextReward);
  // Today's start is stored as local midnight.
  EXPECT_EQ(daily.lastPlayDayPref()->value(), c.expectNextReward.addTicks(-DateTime::TicksPerDay));
  // The day claimed today is streak + 1, worth 75 coins a day without car rewards.
  const auto reward = DailyRewardsModel::getDailyRewardByDay(
      static_cast<std::int32_t>(daily.streakLength()) + 1, {}, {false});
  // A streak of 3 makes today day 4, worth 4 * 75 = 300 coins; a reset streak gives 75. If the
  // reward were not coins, the -1 would be compared and fail, as no expected amount is negative.
  EXPECT_EQ(reward.reward.leftValue().map([](const auto& r) { return r.amount; }).getOrElse(-1),
            static_cast<std::int32_t>(c.expectStreak + 1) * 75);
}

// In the local midnight case, 22:30 UTC is 23:30 on the 10th and 23:30 UTC is 00:30 on the 11th.
// Both are 10 March in UTC, yet the streak must grow from 3 to 4. The closing lambda turns each
// case name into a test name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Days, DayRule,
    ::testing::Values(DayCase{"SameDayKeepsAClaimedReward", DateTime(2026, 3, 10, 8, 0, 0), 3, true,
                              DateTime(2026, 3, 10, 21, 0, 0), 3, false, DateTime(2026, 3, 11)},
                      DayCase{"LocalMidnightNotUtcMidnightStartsTheNextDay", DateTime(2026, 3, 10, 22, 30, 0),
                              3, true, DateTime(2026, 3, 10, 23, 30, 0), 4, true, DateTime(2026, 3, 12)},
                      DayCase{"NextDayGrowsTheStreakEvenUnclaimed", DateTime(2026, 3, 10, 8, 0, 0), 3, false,
                              DateTime(2026, 3, 11, 8, 0, 0), 4, true, DateTime(2026, 3, 12)},
                      DayCase{"SkippedDayResetsTheStreak", DateTime(2026, 3, 10, 8, 0, 0), 3, true,
                              DateTime(2026, 3, 12, 8, 0, 0), 0, true, DateTime(2026, 3, 13)},
                      DayCase{"ClockSetBackResetsTheStreak", DateTime(2026, 3, 10, 8, 0, 0), 3, true,
                              DateTime(2026, 3, 9, 8, 0, 0), 0, true, DateTime(2026, 3, 10)},
                      // Local midnights 23 hours apart: still the next day.
                      DayCase{"NextDayOverTheSpringShift", DateTime(2026, 3, 28, 12, 0, 0), 3, true,
                              DateTime(2026, 3, 29, 21, 30, 0), 4, true, DateTime(2026, 3, 30)},
                      DayCase{"SameDayOverTheSpringShift", DateTime(2026, 3, 29, 0, 30, 0), 3, true,
                              DateTime(2026, 3, 29, 20, 0, 0), 3, false, DateTime(2026, 3, 30)},
                      // Local midnights 25 hours apart: still the next day.
                      DayCase{"NextDayOverTheAutumnShift", DateTime(2026, 10, 24, 12, 0, 0), 3, true,
                              DateTime(2026, 10, 25, 22, 30, 0), 4, true, DateTime(2026, 10, 26)},
                      DayCase{"FirstStartEver", DateTime(2026, 3, 10, 8, 0, 0), 0, false,
                              DateTime(2026, 3, 10, 8, 0, 0), 0, true, DateTime(2026, 3, 11)}),
    [](const auto& info) { return info.param.name; });

using DailyRewards = GameStateFixture;

// Goes through the whole state model instead of a separate DailyRewardsModel, so it also checks
// that the parts it holds start out right.
TEST_F(DailyRewards, FirstStartOffersDayOneAndClaimingReportsTheDay) {
  Models::VOXsStateModel state(analytics, services());
  EXPECT_EQ(state.dailyRewardsModel.streakLength(), 0u);
  EXPECT_TRUE(state.dailyRewardsModel.isDailyRewardAvailable());
  EXPECT_EQ(state.gameFreeBoxes.boxes(), 0);
  state.dailyRewardsModel.streakPref()->setValue(4);
  state.dailyRewardsModel.claimReward();
  EXPECT_FALSE(state.dailyRewardsModel.isDailyRewardAvailable());
  // The day reported is the streak plus one, 4 + 1 = 5. The whole list is compared, so the claim
  // must be reported exactly once and the start itself must report nothing.
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"claim_daily_reward day_number=5"}));
}

// Checks which kind of reward a day gives. Boxes need a multiple of five, the car reward switch
// and a world with a car still to win; when one of these is missing, the day pays coins.
TEST_F(DailyRewards, RewardOfTheDay) {
  const auto freeCar = std::make_shared<TestCar>("free");
  const auto prize = std::make_shared<TestCar>("prize");
  const auto factory = Models::CarsSkinModel::createFactory(R::RxVal<bool>::a(false), file.storage());
  const auto withPrize = std::make_shared<Models::WorldModel>(
      std::make_shared<TestWorld>("A", 3, std::vector<TestWorld::Car>{freeCar, prize}, 1), analytics, factory,
      services());
  // Its only car is free, so it has none to win, locked or not.
  const auto onlyFree = std::make_shared<Models::WorldModel>(
      std::make_shared<TestWorld>("B", 3, std::vector<TestWorld::Car>{freeCar}, 1), analytics, factory,
      services());

  struct Row {
    int day;
    bool carRewards;
    std::vector<std::shared_ptr<Models::WorldModel>> worlds;
    bool unlockPrize;
    std::string expect;
  };
  // Coins are 75 times the day: 300 on day 4, 375 on day 5, 750 on day 10. Boxes are one per five
  // days, so day 10 gives 2. With two worlds on day 10, a single one with a prize left is enough.
  const std::vector<Row> rows = {
      {1, true, {withPrize}, false, "coins 75"},  {4, true, {withPrize}, false, "coins 300"},
      {5, true, {withPrize}, false, "boxes 1"},   {5, false, {withPrize}, false, "coins 375"},
      {5, true, {onlyFree}, false, "coins 375"},  {10, true, {onlyFree, withPrize}, false, "boxes 2"},
      {10, true, {withPrize}, true, "coins 750"},
  };
  for (const auto& r : rows) {
    // Index 1 is the prize, as the free car comes first in the list. The unlock lasts for the rest
    // of the test, so the row that uses it has to stay last.
    if (r.unlockPrize) withPrize->carsSkinModels[1]->unlockPermanently();
    const auto reward = DailyRewardsModel::getDailyRewardByDay(r.day, r.worlds, {r.carRewards});
    // Both sides of the reward become text, so a right amount of the wrong kind fails as well.
    const std::string got =
        reward.reward.fold([](const auto& c) { return "coins " + std::to_string(c.amount); },
                           [](const auto& b) { return "boxes " + std::to_string(b.amount); });
    EXPECT_EQ(got, r.expect) << "day " << r.day;
  }
}

}  // namespace
}  // namespace game_state_test
