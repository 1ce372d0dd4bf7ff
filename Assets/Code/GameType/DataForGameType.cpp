/*
 * Maps the edition assets to their named fields, checks that an edition's level-up and weapon data
 * fit its worlds, and registers the asset types an edition can refer to. Registration has to come
 * before such assets are loaded by type name; loading then fills the members through `fields`. The
 * self-check reads those members together with world facts supplied by the caller, and returns
 * messages instead of stopping at the first problem.
 */
#include "Assets/Code/GameType/DataForGameType.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "Assets/Code/Experience/ExperienceTypes.hpp"
#include "Assets/Code/Experience/TumbleLevelUpModule.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Plugins/KelmarFeatures/GreedyGame/GreedyGamePromotion.hpp"

namespace Assets::Code::GameType {

namespace {
// Turns an empty handle into None, so callers test the Option and need no null check of their own.
template <class H>
Option<H> whenSet(const H& handle) {
  return handle.get() != nullptr ? Option<H>(handle) : Option<H>();
}
}  // namespace

Option<AssetRef> DataForGameType::voiceOver() const {
  return whenSet(_voiceOver);
}
Option<TemplateRef> DataForGameType::logoUiPrefab() const {
  return whenSet(_logoUiPrefab);
}

// The strings are the keys used in the asset file, so each must match the data letter for letter,
// "_settingsSreen" included. Renaming a key here without changing the assets would lose the value
// stored under it.
void DataForGameType::fields(engine::FieldVisitor& v) {
  v.field("loadingTextImage", loadingTextImage);
  v.field("_rewardedAdsAlwaysEnabled", _rewardedAdsAlwaysEnabled);
  v.field("_showWorldsScreen", _showWorldsScreen);
  v.field("worlds", worlds);
  v.field("_defaultBackgroundMusic", _defaultBackgroundMusic);
  v.field("_voiceOver", _voiceOver);
  v.field("_logoUiPrefab", _logoUiPrefab);
  v.field("_playIconEither", _playIconEither);
  v.field("gamePrefabs", gamePrefabs);
  v.field("tryMoreGamesWrenModule", tryMoreGamesWrenModule);
  v.field("_openMapUponPressingNextInLevelFinishedScreen", _openMapUponPressingNextInLevelFinishedScreen);
  v.field("_unlockNextWorldUponFinishingLastLevelOfCurrentWorld",
          _unlockNextWorldUponFinishingLastLevelOfCurrentWorld);
  v.field("_weeklyWorldUnlockEnabled", _weeklyWorldUnlockEnabled);
  v.field("_promoImage", _promoImage);
  v.field("_mascot", _mascot);
  v.field("_settingsButton", _settingsButton);
  v.field("_aboutButtonPrefabOpt", _aboutButtonPrefabOpt);
  v.field("_settingsSreen", _settingsSreen);
  v.field("_aboutScreen", _aboutScreen);
  v.field("_loadingCoverTipsOpt", _loadingCoverTipsOpt);
  v.field("_seasonWorldSelectEither", _seasonWorldSelectEither);
}

void DataForGameTypeVOX::fields(engine::FieldVisitor& v) {
  // The base fields come first; without this call the worlds, screens and flags of the base class
  // would not be visited.
  DataForGameType::fields(v);
  v.field("_currencyModule", _currencyModule);
  v.field("_customizableCarData", _customizableCarData);
  v.field("_kelmarItems", _kelmarItems);
  v.field("_useFirstTimeExperience", _useFirstTimeExperience);
  v.field("_dailyCarRewardEnabled", _dailyCarRewardEnabled);
  v.field("_freeCoinsButton", _freeCoinsButton);
  v.field("_freeCoinsPopup", _freeCoinsPopup);
  v.field("_levelUpModule", _levelUpModule);
  v.field("_weaponData", _weaponData);
  v.field("_shopButtonOpt", _shopButtonOpt);
  v.field("_promotionResourcePath", _promotionResourcePath);
}

// An empty result means nothing to report.
std::vector<std::string> DataForGameTypeVOX::onObjectValidate(const std::vector<WorldFacts>& worlds) const {
  std::vector<std::string> out;
  const auto levelUp = _levelUpModule.value();
  // Null both when the option is None and when its handle is empty. Either way the edition counts
  // as having no level-up module, and none of the checks below apply.
  const Experience::LevelUpModule* module = levelUp.isSome() ? levelUp.get().get() : nullptr;
  if (module != nullptr) {
    const auto& exp = module->experienceModule();
    for (const auto& w : worlds) {
      // Each level needs its own entry: 20 levels with 18 entries are reported, while 20 or more
      // entries pass. A negative count is raised to 0 first, since the cast to an unsigned type
      // would turn it into a huge number.
      if (exp.levelExpGain().size() < static_cast<std::size_t>(std::max(w.levels, 0)))
        out.push_back(fmt::format("Not enough level exp gain for {0}", w.name));
      // Bonus levels have a list of their own, so one world can add both messages.
      if (exp.extraLevelExpGain().size() < w.extraLevels)
        out.push_back(fmt::format("Not enough extra level exp gain for {0}", w.name));
    }
  }
  // An edition without a level-up module gives the player every weapon from the start (nothing to unlock
  // them by); one with a module needs the brand module's weapon rewards.
  const auto weapons = _weaponData.value();
  if (weapons.isSome() && module != nullptr) {
    // The cast tells the brand module, which has weapon rewards, from a plain one, which has none.
    const auto* tumble = dynamic_cast<const Experience::TumbleLevelUpModule*>(module);
    if (tumble == nullptr) {
      out.push_back(fmt::format("{0} is set, but {1} is not.", "_weaponData", "TumbleLevelUpModule"));
    } else if (const auto* data = weapons.get().get();
               data != nullptr && static_cast<std::int64_t>(tumble->weaponRewards().size()) >
                                      static_cast<std::int64_t>(data->weapons.size()) - 2) {
      // With 5 weapons, 3 rewards pass and 4 are reported. The sizes are compared as signed
      // numbers because with a single weapon the limit is -1, which an unsigned subtraction would
      // wrap to a huge value and let through.
      out.push_back("Too many weapons as rewards, should be at least 2 that could be unlocked by default.");
    }
  }
  return out;
}

// The setups an edition may leave out are registered as well, since whether one is used depends on
// the asset and not on the build.
void registerEditionDataTypes() {
  Currency::CurrencyModule::registerType();
  Cars::registerCarPartDataTypes();
  Weapons::WeaponUpgradeData::registerType();  // the edition's optional weapon setup
  Experience::registerLevelUpModuleTypes();    // the edition's optional level-up module
  // The string is the name an asset file gives as its "type", so it has to stay in step with the
  // assets.
  engine::registerDataAssetType<Screens::LoadingCoverTipsBinding>("LoadingCoverTipsBinding");
  Ads::GreedyGame::registerPromotionTypes();  // the edition's optional promotion
  engine::registerDataAssetType<DataForGameTypeVOX>("DataForGameTypeVOX");
  engine::registerDataAssetType<DataForGameTypeReference>("DataForGameTypeReference");
  engine::registerDataAssetType<TryMoreGamesWrenModule>("TryMoreGamesWrenModule");
}

}  // namespace Assets::Code::GameType
