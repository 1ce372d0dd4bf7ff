// Every stored key of the game-state models, its exact stored form and default, and what a new
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
// store over the same file (the next run) reads back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/DailyRewardsModel.hpp"
#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Models/GameFreeBoxesModel.hpp"
#include "Assets/Code/Models/GamePrefs.hpp"
#include "Assets/Code/Models/LevelCompletedCommonData.hpp"
#include "Assets/Code/Models/PremiumCurrencyModel.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace game_state_test {
namespace {

namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;
using engine::PrefValue;
using Models::ExtraLevelId;
using Models::LevelId;
using Models::WorldModel;

// Together with the two helpers below it names the stored type in the tables, so a row fixes
// whether a key holds a whole number, a float or text as well as its value.
PrefValue I(std::int32_t v) {
  return PrefValue(v);
}
PrefValue Fl(float v) {
  return PrefValue(v);
}
PrefValue S(std::string v) {
  return PrefValue(std::move(v));
}

// One stored key: its form right after the model made it, and after the test's changes.
struct Key {
  std::string key;
  PrefValue initially;
  PrefValue changed;
};

// Compares the store itself, not a model's getters, so a renamed key or a changed stored type
// fails even when the models still agree with themselves.
void expectStored(const StoreFile& f, const std::vector<Key>& rows, bool changed) {
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    // A failed assert leaves only this helper: the remaining rows are skipped, but the calling
    // test goes on.
    ASSERT_TRUE(f.has(r.key));
    EXPECT_TRUE(f.stored(r.key) == (changed ? r.changed : r.initially));
  }
}

using StoredKeys = GameStateFixture;

// Follows each table through three moments: the defaults a new model writes, the values after
// changes, and the same values once a second run has read them. The other tests here take the same
// path.
TEST_F(StoredKeys, Currencies) {
  const std::vector<Key> rows = {
      {"currency-total", I(0), I(250)},
      {"total-coins-over-lifetime", I(0), I(250)},
      {"premium-currency-amount", I(0), I(7)},
      {"free-boxes", I(0), I(2)},
  };
  F::DisposableTracker tracker;
  {
    Models::GameCoinsModel coins(tracker, file.storage());
    Models::PremiumCurrencyModel gems(file.storage());
    Models::GameFreeBoxesModel boxes(file.storage());
    // No amount has been set yet, so making the models must itself write the defaults under their
    // keys.
    expectStored(file, rows, false);
    coins.setValue(250);
    gems.setValue(7);
    boxes.setBoxes(2);
    expectStored(file, rows, true);
  }
  tracker.Dispose();
  file.restart();
  Models::GameCoinsModel coins(tracker, file.storage());
  Models::PremiumCurrencyModel gems(file.storage());
  Models::GameFreeBoxesModel boxes(file.storage());
  EXPECT_EQ(coins.value(), 250);
  // The shown amount has no key of its own in the table; on a new run it starts from the saved
  // one.
  EXPECT_EQ(coins.viewValue(), 250);
  EXPECT_EQ(coins.totalCoinsOverLifetime(), 250u);
  EXPECT_EQ(gems.value(), 7);
  EXPECT_EQ(boxes.boxes(), 2);
  EXPECT_EQ(boxes.viewBoxes(), 2);
  // Checked again after reading, so making the models over an existing store must not put the
  // defaults back.
  expectStored(file, rows, true);
  tracker.Dispose();
}

// Drives one world through a won level, a failed level and a won bonus level, so each row that
// changes can be traced to one of the calls.
TEST_F(StoredKeys, WorldProgressAndLevelResults) {
  const ExtraLevelId bonus(
      WorldModel::SceneName("Hills Bonus"), F::F::none_, LevelId(0), F::F::none_,
      com::quillbeam::WrenLib::system::Guid::parse("00112233-4455-6677-8899-aabbccddeeff"));
  const std::string bonusKey = "extra-level-00112233-4455-6677-8899-aabbccddeeff";
  // Normal levels are keyed by the world's name and a level number from 1, the bonus level by its
  // guid. A best time of -1 stands for no time yet. The dates are stored as text, as their 64-bit
  // numbers do not fit a 32-bit integer. "finished-times" ends at 2 because the failed run is not
  // counted.
  const std::vector<Key> rows = {
      {"completed|Hills", I(0), I(1)},
      {"permanent|Hills", I(0), I(1)},
      {"time|Hills", S("630822816000000000"), S("640290528000000000")},  // 2000-01-01, then 2030-01-01
      {"times|Hills Level 1", I(0), I(1)},
      {"best-time|Hills Level 1", Fl(-1.0f), Fl(12.5f)},
      {"player-advantage|Hills Level 2", I(0), I(1)},
      {"completed|" + bonusKey, I(0), I(1)},
      {"best-time|" + bonusKey, Fl(-1.0f), Fl(20.0f)},
      {"finished-times", I(0), I(2)},
  };
  const auto world = std::make_shared<TestWorld>("Hills", 3);
  const auto factory = Models::CarsSkinModel::createFactory(R::RxVal<bool>::a(false), file.storage());
  // The right side holds a normal level's id, counted from 0, so LevelId(0) is the level stored as
  // "Hills Level 1". The left side holds the full id of an extra level.
  const WorldModel::Level level1 = WorldModel::Level::Right(LevelId(0));
  const WorldModel::Level level2 = WorldModel::Level::Right(LevelId(1));
  const WorldModel::Level bonusLevel = WorldModel::Level::Left(bonus);
  // Plays out the end of one run in two steps: building the common data counts the run and shifts
  // the advantage, then normalLevelCompleted() records the result in the world.
  const auto run = [&](WorldModel& w, const WorldModel::Level& level, float time,
                       Models::LevelCompleteState state) {
    // It is handed the world's own reference for this level, so the failed run on level 2 raises
    // the stored advantage from 0 to 1, while the win on level 1 leaves it at 0.
    auto common = std::make_shared<Models::LevelCompletedCommonData>(
        time, 60.0f, 100.0f, 10.0f, Models::LevelDifficulty(7, w.playerAdvantage(level)), false,
        Models::CoinsReward{}, state, file.storage());
    w.normalLevelCompleted(level, {common, false});
  };
  {
    WorldModel w(world, analytics, factory, services());
    // The returned values are dropped on purpose: asking for them is what makes the keys appear
    // with their defaults.
    for (const auto& level : {level1, level2, bonusLevel}) {
      w.getTimesPlayed(level);
      w.getBestTimes(level);
      w.playerAdvantage(level);
    }
    // Although it reads like an action, the call completes nothing: the bonus level's row must
    // still hold 0 right after it.
    w.extraLevelCompleted(bonus);
    // A failed run under a cap of 0 makes "finished-times" and changes nothing.
    Models::LevelCompletedCommonData probe(0, 0, 0, 0, Models::LevelDifficulty(0, w.playerAdvantage(level1)),
                                           false, {}, Models::LevelCompleteState::Failed, file.storage());
    expectStored(file, rows, false);

    // Counts the start of the level, which is where the 1 under "times|Hills Level 1" comes from;
    // finishing the run does not add to it.
    w.levelStarted(level1);
    run(w, level1, 12.5f, Models::LevelCompleteState::FinishedWon);
    run(w, level2, 30.0f, Models::LevelCompleteState::Failed);
    run(w, bonusLevel, 20.0f, Models::LevelCompleteState::FinishedWon);
    w.unlockPermanently();
    w.unlockTimed(DateTime(2030, 1, 1));
    expectStored(file, rows, true);
  }
  file.restart();
  WorldModel w(world, analytics, factory, services());
  // Only level 1 counts here: level 2 was failed, and the won bonus level is kept under its own
  // key and not in this number.
  EXPECT_EQ(w.levelsCompleted()->value(), 1);
  EXPECT_TRUE(w.isUnlocked()->value());
  EXPECT_TRUE(w.isUnlockedTimed());
  EXPECT_EQ(w.getTimesPlayed(level1)->value(), 1u);
  EXPECT_EQ(w.getBestTimes(level1)->value(), 12.5f);
  EXPECT_EQ(w.playerAdvantage(level2)->value().value, 1u);
  EXPECT_TRUE(w.isLevelCompleted(bonusLevel)->value());
  expectStored(file, rows, true);
}

TEST_F(StoredKeys, DailyRewards) {
  // Local time one hour ahead of UTC: the start day's local midnight is 23:00 UTC the day before.
  clock->setOffset([](DateTime) { return FakeClock::hours(1); });
  // Only the claimed flag differs between the two columns: claiming must leave both the streak and
  // the stored day as they are.
  const std::vector<Key> rows = {
      {"daily-reward-streak", I(0), I(0)},
      {"claimed-todays-reward", I(0), I(1)},
      {"last-play-day", S("-8584285096854775808"), S("-8584285096854775808")},
  };
  {
    Models::DailyRewardsModel daily(analytics, services());
    expectStored(file, rows, false);
    daily.claimReward();
    expectStored(file, rows, true);
  }
  file.restart();
  // The clock has not been moved, so this is a second start on the same day: the claim holds and
  // the streak stays at 0.
  Models::DailyRewardsModel daily(analytics, services());
  EXPECT_FALSE(daily.isDailyRewardAvailable());
  EXPECT_EQ(daily.streakLength(), 0u);
  expectStored(file, rows, true);
}

TEST_F(StoredKeys, CarsAndGamePrefs) {
  // "firstSession" is 1 in both columns because nothing during the first run may clear it; only
  // the next run does.
  const std::vector<Key> rows = {
      {"car-permanent|car-a", I(0), I(1)},
      {"races-since-installation", I(0), I(1)},
      {"firstSession", I(1), I(1)},
  };
  const auto car = std::make_shared<TestCar>("car-a");
  {
    Models::CarsSkinModel model(car, R::RxVal<bool>::a(false), file.storage());
    Models::GamePrefs prefs(file.storage());
    expectStored(file, rows, false);
    model.unlockPermanently();
    prefs.newRace();
    expectStored(file, rows, true);
    EXPECT_TRUE(prefs.firstSession());
  }
  file.restart();
  Models::CarsSkinModel model(car, R::RxVal<bool>::a(false), file.storage());
  Models::GamePrefs prefs(file.storage());
  // The flag that unlocks everything is false in this run too, so the car can only be open through
  // its stored unlock.
  EXPECT_TRUE(model.isUnlocked->value());
  EXPECT_EQ(prefs.normalModeRacesSinceInstallation(), 1);
  EXPECT_FALSE(prefs.firstRace());
  // The second run is not the first, though the first run left true stored.
  EXPECT_FALSE(prefs.firstSession());
  // Making the second GamePrefs has already written the 0, so later runs do not count as first
  // ones either.
  EXPECT_TRUE(file.stored("firstSession") == I(0));
}

}  // namespace
}  // namespace game_state_test
