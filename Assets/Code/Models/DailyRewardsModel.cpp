/*
 * Settles streak and claim state once, in the constructor, by comparing the stored day with today;
 * claiming and the reward rule work separately from that. The streak counts from 0 while reward
 * days count from 1.
 */
#include "Assets/Code/Models/DailyRewardsModel.hpp"

#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_ClaimDailyReward.hpp"
#include "engine/core/Saturating.hpp"

namespace Assets::Code::Models {

DailyRewardsModel::DailyRewardsModel(
    std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics_, ModelServices services)
    : analytics(std::move(analytics_)), clock_(services.clock) {
  const DateTime now = services.clock->localNow();
  const DateTime today = Clock::dayOf(now);
  _streakLength = services.storage->uinteger("daily-reward-streak", 0);
  // Defaults to now, so a first start compares as the same day: streak 0, reward unclaimed.
  lastPlayDay = services.storage->dateTime("last-play-day", now);
  claimed = services.storage->boolean("claimed-todays-reward", false);

  const std::int64_t days = Clock::daysBetween(Clock::dayOf(lastPlayDay->value()), today);
  if (days != 0) {
    claimed->setValue(false);
    // A stored streak of 4 becomes 5 after one day, but 0 after a gap of 3 or a clock set back
    // (-1). The add saturates, so a huge streak cannot wrap to 0.
    _streakLength->setValue(days == 1 ? engine::saturatingAdd(_streakLength->value(), 1u) : 0);
  }
  // Must follow the comparison above, which needs the previous start's day.
  lastPlayDay->setValue(today);
  nextRewardAvailableAt_ = today.addTicks(DateTime::TicksPerDay);
}

void DailyRewardsModel::registerDConsole(
    const com::quillbeam::WrenLib::Components::DebugConsole::DConsoleRegistrar& r) const {
  // The commands hold the stored values, not the model: they stay in the console for the whole run.
  r.registerToggle("claimed", claimed);
  const auto streak = _streakLength;
  r.register_("streakLength?", [streak] { return streak->value(); });
  r.register_("streakLength += 1", [streak] {
    streak->setValue(engine::saturatingAdd(streak->value(), 1u));
    return streak->value();
  });
  r.register_("streakLength = 0", [streak] {
    streak->setValue(0);
    return streak->value();
  });
  r.register_("Set last play day yesterday", [day = lastPlayDay, clock = clock_] {
    // One day back makes the next start, if still today, see a difference of 1 and extend the
    // streak.
    day->setValue(clock->localNow().addTicks(-DateTime::TicksPerDay));
    return day->value();
  });
}

void DailyRewardsModel::claimReward() {
  claimed->setValue(true);
  // Streak 4 is reported as day 5.
  analytics->report(Init::AE_ClaimDailyReward(streakLength() + 1));
}

DailyRewardsModel::DailyReward DailyRewardsModel::getDailyRewardByDay(
    std::int32_t day, const std::vector<std::shared_ptr<WorldModel>>& worlds,
    GameType::DailyCarRewardEnabled dailyCarRewardEnabled) {
  using Reward = com::quillbeam::WrenLib::Functional::Either<CoinReward, BoxReward>;
  const auto lockedCarExists = [&] {
    for (const auto& w : worlds)
      for (const auto& car : w->carsSkinModelsWithoutDefaultCars)
        if (!car->isUnlocked->value()) return true;
    return false;
  };
  // The world scan comes last, so it runs only on fifth days. Day 10 gives 2 boxes, or 750 coins
  // once no car is locked.
  if (dailyCarRewardEnabled.value && day > 0 && day % 5 == 0 && lockedCarExists())
    return {Reward::Right(BoxReward{day / 5})};
  return {Reward::Left(CoinReward{day * 75})};
}

}  // namespace Assets::Code::Models
