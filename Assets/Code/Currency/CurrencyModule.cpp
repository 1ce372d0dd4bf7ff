/*
 * Connects the economy asset to the engine's data system: the fields methods name the stored
 * values, the enum tables map option names to numbers, and a check looks for contradictory
 * settings. registerType has to run before the engine can know the asset type and its check.
 */
#include "Assets/Code/Currency/CurrencyModule.hpp"

#include "engine/data/ObjectChecks.hpp"

#include <fmt/format.h>

namespace Assets::Code::Currency {

namespace {
// The numbers repeat the enumerators' values in LevelCoinsData, so a change there has to be made
// here too.
constexpr engine::EnumEntry kCollect[] = {{"CollectedForLevelReward", 0}, {"InstantlyAddedToPlayerCoins", 1}};
constexpr engine::EnumEntry kCounter[] = {{"ShowAllPlayersCoins", 0}, {"ShowCoinsCollectedInLevel", 1}};
}  // namespace

// The unnamed parameter serves to pick the overload by enum type; its value is ignored.
std::span<const engine::EnumEntry> enumEntries(LevelCoinsData::CoinsCollectOptions) {
  return kCollect;
}
std::span<const engine::EnumEntry> enumEntries(LevelCoinsData::CoinsCounterOptions) {
  return kCounter;
}

void LevelCoinsData::fields(engine::FieldVisitor& v) {
  // This method hides the base one, which is not virtual, so without this call the counter prefab
  // would not be visited.
  LevelCurrencyData::fields(v);
  v.field("_coinCollectedAnimationPrefab", _coinCollectedAnimationPrefab);
  v.field("_alwaysShowCoinsCounter", _alwaysShowCoinsCounter);
  v.field("_giveCoinsOnLevelLost", _giveCoinsOnLevelLost);
  v.field("_coinsCollectOptions", _coinsCollectOptions);
  v.field("_coinsCounterOptions", _coinsCounterOptions);
}

void CurrencyModule::fields(engine::FieldVisitor& v) {
  v.field("_lotteryScreen", _lotteryScreen);
  v.field("_lotteryButton", _lotteryButton);
  v.field("_buyBoxScreen", _buyBoxScreen);
  v.field("_dailyRewards", _dailyRewards);
  v.field("_shopScreen", _shopScreen);
  v.field("_shopDialog", _shopDialog);
  v.field("_coinsModule", _coinsModule);
  v.field("_premiumCurrencyModuleOpt", _premiumCurrencyModuleOpt);
  v.field("_levelCoinsData", _levelCoinsData);
  v.field("_levelPremiumCurrencyDataOpt", _levelPremiumCurrencyDataOpt);
}

std::vector<std::string> CurrencyModule::onObjectValidate() const {
  std::vector<std::string> errors;
  const bool levelGems = _levelPremiumCurrencyDataOpt.value().isSome();
  const bool gems = _premiumCurrencyModuleOpt.value().isSome();
  // Gem settings for levels need the gem module. The reverse, a gem module without level settings,
  // is accepted.
  if (levelGems && !gems) {
    errors.push_back(
        fmt::format("{0} : {1},", "_levelPremiumCurrencyDataOpt", _levelPremiumCurrencyDataOpt.ToString()) +
        fmt::format(" but {0} : {1}", "_premiumCurrencyModuleOpt", _premiumCurrencyModuleOpt.ToString()));
  }
  return errors;
}

void CurrencyModule::registerType() {
  engine::registerDataAssetType<CurrencyModule>("CurrencyModule");
  engine::ObjectChecks::add<CurrencyModule>([](const CurrencyModule& m) { return m.onObjectValidate(); });
}

}  // namespace Assets::Code::Currency
