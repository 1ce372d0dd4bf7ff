/*
 * Pays coins for player levels through two subscriptions on the level model. A change of the
 * stored level goes to storeCoins, which adds to the saved coins; a change of the shown level
 * raises only the counter. Both look the amount up with coinsForLevel, and own_ holds both
 * subscriptions so that they end before the base part is taken down.
 */
#include "Assets/Code/Experience/CoinRewardsLevelUpModule.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/Saturating.hpp"
#include "engine/data/ObjectChecks.hpp"

namespace Assets::Code::Experience {

namespace {
// Runs during static initialisation: registers the asset type and hooks up its validation.
[[maybe_unused]] const bool registered = [] {
  engine::registerDataAssetType<CoinRewardsLevelUpModule>("CoinRewardsLevelUpModule");
  engine::ObjectChecks::add<CoinRewardsLevelUpModule>(
      [](const CoinRewardsLevelUpModule& m) { return m.onObjectValidate(); });
  return true;
}();
}  // namespace

std::uint32_t CoinRewardsLevelUpModule::coinsForLevel(std::int64_t level) const {
  const auto r = std::find_if(_coinRewards.begin(), _coinRewards.end(), [level](const CoinReward& c) {
    return c._unlockAtPlayerLevel.levelId() == level;
  });
  return r == _coinRewards.end() ? 0 : r->_count;
}

std::vector<std::string> CoinRewardsLevelUpModule::onObjectValidate() const {
  const bool zero = std::any_of(_coinRewards.begin(), _coinRewards.end(),
                                [](const CoinReward& r) { return r._unlockAtPlayerLevel._level == 0; });
  return zero ? std::vector<std::string>{"Reward unlock levels should start at 1"}
              : std::vector<std::string>{};
}

CoinRewardsLevelUpModule::Init::Init(const CoinRewardsLevelUpModule& backing_,
                                     engine::Transform& bindingParent, Models::CurrencyModel& coins_,
                                     bool developerConsolePages, Models::Storage storage)
    : LevelUpModule::Init(backing_, bindingParent, developerConsolePages, std::move(storage)),
      rewards(backing_),
      coins(coins_) {
  // Stored once, when the stored level passes the reward's level; a later run starts from the level stored.
  playerLevelModel->savedRx()->subscribeWithoutEmit(
      own_, [this, previous = static_cast<std::int64_t>(playerLevelModel->savedValue())](
                const std::int32_t& l) mutable {
        // Going from 2 to 4 stores the coins of levels 3 and 4.
        storeCoins(previous, l);
        // This mark never falls, so a stored level that drops and climbs back is not paid twice:
        // after 4, going to 3 and back to 4 stores nothing.
        previous = std::max<std::int64_t>(previous, l);
      });
  // The counter shows each level's coins as the animation shows that level.
  playerLevelModel->rx()->subscribeWithoutEmit(own_, [this](const std::int32_t& l) {
    // The cap keeps the counter from passing the stored coins: with 100 shown, 120 stored and a
    // reward of 50, it shows 120.
    if (const std::uint32_t n = rewards.coinsForLevel(l); n > 0)
      coins.setViewValue(std::min(coins.savedValue(), engine::saturatingAdd(coins.viewValue(), n)));
  });
}

CoinRewardsLevelUpModule::Init::~Init() {
  own_.Dispose();
}

void CoinRewardsLevelUpModule::Init::Dispose() {
  own_.Dispose();
  LevelUpModule::Init::Dispose();
}

void CoinRewardsLevelUpModule::Init::storeCoins(std::int64_t fromLevel, std::int64_t toLevel) {
  // The 64-bit counter can step past the largest 32-bit level, so the loop ends even there; a
  // toLevel not above fromLevel stores nothing.
  for (std::int64_t level = fromLevel + 1; level <= toLevel; ++level)
    if (const std::uint32_t n = rewards.coinsForLevel(level); n > 0)
      coins.setSavedValue(std::max(0, engine::saturatingAdd(coins.savedValue(), n)));
}

}  // namespace Assets::Code::Experience
