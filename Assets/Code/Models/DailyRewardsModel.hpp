#pragma once

// DailyRewardsModel: a reward once per calendar day, growing with the streak of consecutive days on
// which the game was started. The day rule runs once, when the model is made at start-up:
//   same local day as the last start     nothing changes (a claimed reward stays claimed);
//   the next local day                   streak + 1, today's reward available again;
//   any other day (skipped, or earlier)  streak 0, reward available.
// Days are calendar days of the local clock, so a daylight-saving shift never makes or breaks a
// streak. Stored: "daily-reward-streak" (uint), "last-play-day" (local midnight of the last start),
// "claimed-todays-reward" (bool).

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Code/Configuration/EditionFlags.hpp"
#include "Assets/Code/Models/ModelServices.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"

namespace Assets::Code::Models {

class WorldModel;

class DailyRewardsModel final {
 public:
  using DateTime = com::quillbeam::WrenLib::system::DateTime;

  struct CoinReward final {
    std::int32_t amount = 0;
    WREN_RECORD(CoinReward, amount)
  };
  struct BoxReward final {
    std::int32_t amount = 0;
    WREN_RECORD(BoxReward, amount)
  };
  struct DailyReward final {
    com::quillbeam::WrenLib::Functional::Either<CoinReward, BoxReward> reward;
    WREN_RECORD(DailyReward, reward)
  };

  DailyRewardsModel(std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics,
                    ModelServices services = {});

  // Consecutive earlier start days; 0 on the first day of a streak.
  std::uint32_t streakLength() const { return _streakLength->value(); }
  bool isDailyRewardAvailable() const { return !claimed->value(); }
  // Local midnight after the start day.
  DateTime nextRewardAvailableAt() const { return nextRewardAvailableAt_; }
  void claimReward();

  // The reward of a 1-based day number: boxes (day / 5) on every fifth day when the edition gives
  // boxes and some world still has a locked car to win; otherwise day * 75 coins.
  static DailyReward getDailyRewardByDay(std::int32_t day,
                                         const std::vector<std::shared_ptr<WorldModel>>& worlds,
                                         GameType::DailyCarRewardEnabled dailyCarRewardEnabled);

  // The "DailyRewards" page of the debug console: "claimed", "streakLength", "Set last play day
  // yesterday" (takes effect at the next start). For developer builds only.
  void registerDConsole(const com::quillbeam::WrenLib::Components::DebugConsole::DConsoleRegistrar& r) const;

  // The stored values, for the debug page.
  const PrefValPtr<bool>& claimedPref() const { return claimed; }
  const PrefValPtr<std::uint32_t>& streakPref() const { return _streakLength; }
  const PrefValPtr<DateTime>& lastPlayDayPref() const { return lastPlayDay; }

 private:
  const std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
  const std::shared_ptr<const Clock> clock_;
  PrefValPtr<std::uint32_t> _streakLength;
  PrefValPtr<DateTime> lastPlayDay;
  PrefValPtr<bool> claimed;
  DateTime nextRewardAvailableAt_;
};

}  // namespace Assets::Code::Models
