#pragma once

// The game's tuning values, section by section. Built in code only (DefaultGameConfigs): no file,
// server answer or stored value changes them while the game runs. Readers take sections as copies.

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Code/Configuration/EditionFlags.hpp"
#include "Assets/Code/Screens/Core/ScreensEnum.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/FRange.hpp"
#include "Assets/Vendor/WrenLib/Data/Range.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Configuration {

using Duration = com::quillbeam::WrenLib::Data::Duration;
using Range = com::quillbeam::WrenLib::Data::Range;
using FRange = com::quillbeam::WrenLib::Data::FRange;
using ScreensEnum = Assets::Code::Screens::ScreensEnum;
template <class A>
using Option = com::quillbeam::WrenLib::Functional::Option<A>;

// The timed car unlock: one car every cooldown, for a coin price while the cooldown runs.
struct NewCarUnlockingModelCfg final {
  Duration carUnlockCooldown;
  Range carUnlockPriceRange;  // coins, both ends included

  // from + (time left / cooldown) * (to - from), cut toward zero; the ratio is not clamped. A
  // cooldown of 0 or less prices at `from`.
  std::int32_t carUnlockPrice(Duration timeLeft) const;
  WREN_RECORD(NewCarUnlockingModelCfg, carUnlockCooldown, carUnlockPriceRange)
};

struct CarSelectCfg final {
  std::uint32_t itemsPerPage;                         // cars per carousel page
  std::int32_t spaceBetweenSelectedAndAdjacentPages;  // UI units
  std::int32_t spaceBetweenOtherPages;                // UI units
  float selectedPageItemsScale;
  float adjacentToSelectedPageItemsScale;
  float otherPagesItemsScale;
  bool wrapCarouselAround;
  NewCarUnlockingModelCfg newCarUnlockingModel;
  WREN_RECORD(CarSelectCfg, itemsPerPage, spaceBetweenSelectedAndAdjacentPages, spaceBetweenOtherPages,
              selectedPageItemsScale, adjacentToSelectedPageItemsScale, otherPagesItemsScale,
              wrapCarouselAround, newCarUnlockingModel)
};

struct GeneralGameSettingsKids final {
  float worldUnlockDuration;  // game-time seconds a world stays open after its rewarded ad
  WREN_RECORD(GeneralGameSettingsKids, worldUnlockDuration)
};

struct FreeCoinsForRewardedAd final {
  std::int32_t value;
  WREN_RECORD(FreeCoinsForRewardedAd, value)
};

struct CoinsSettings final {
  struct Lottery final {
    std::int32_t boxPrice;
    std::int32_t additionalCarPrice;
    WREN_RECORD(Lottery, boxPrice, additionalCarPrice)
  };
  Lottery lottery;
  std::int32_t worldCoinPrice;  // unlocking a world for good
  FreeCoinsForRewardedAd coinsToGiveForWatchedRewardedAd;
  std::vector<ScreensEnum> screensToShowBuyBox;
  WREN_RECORD(CoinsSettings, lottery, worldCoinPrice, coinsToGiveForWatchedRewardedAd, screensToShowBuyBox)
};

struct LevelFinishRewards final {
  float baseCarWinningChance;
  std::vector<std::uint32_t> guaranteedCarWinningAfter;  // finished-run counts
  float coinsPerUnit;                                    // coins per unit of distance
  FRange randomBar;                                      // added to 1 for the distance coins
  WREN_RECORD(LevelFinishRewards, baseCarWinningChance, guaranteedCarWinningAfter, coinsPerUnit, randomBar)
};

struct PartUnlocksForAllCarsCfg final {
  bool value;
  WREN_RECORD(PartUnlocksForAllCarsCfg, value)
};
struct PercentOfCarPartsUnlockedFromGroupByDefault final {
  float value;
  std::uint32_t maxCarPartsUnlocked;
  WREN_RECORD(PercentOfCarPartsUnlockedFromGroupByDefault, value, maxCarPartsUnlocked)
};
struct BaseCarPartPrice final {
  std::uint32_t value;  // coins
  WREN_RECORD(BaseCarPartPrice, value)
};

struct CarCustomizationCfg final {
  PartUnlocksForAllCarsCfg partUnlocksForAllCarsCfg;
  PercentOfCarPartsUnlockedFromGroupByDefault percentOfCarPartsUnlockedFromGroupByDefault;
  BaseCarPartPrice baseCoinPrice;
  bool showCustomizationTutorial;
  WREN_RECORD(CarCustomizationCfg, partUnlocksForAllCarsCfg, percentOfCarPartsUnlockedFromGroupByDefault,
              baseCoinPrice, showCustomizationTutorial)
};

struct VOXsGameCfgData final {
  CarSelectCfg carSelectCfg;
  GeneralGameSettingsKids generalKids;
  CoinsSettings coins;
  LevelFinishRewards levelFinishSettings;
  Option<CarCustomizationCfg> carCustomizationCfg;
  WREN_RECORD(VOXsGameCfgData, carSelectCfg, generalKids, coins, levelFinishSettings, carCustomizationCfg)
};

class VOXsGameConfig final {
 public:
  explicit VOXsGameConfig(std::shared_ptr<const VOXsGameCfgData> data) : data(std::move(data)) {}

  CarSelectCfg carSelectCfg() const { return data->carSelectCfg; }
  GeneralGameSettingsKids generalKids() const { return data->generalKids; }
  CoinsSettings coins() const { return data->coins; }
  LevelFinishRewards levelFinishSettings() const { return data->levelFinishSettings; }
  Option<CarCustomizationCfg> carCustomization() const { return data->carCustomizationCfg; }

  std::shared_ptr<const VOXsGameCfgData> data;
  WREN_RECORD(VOXsGameConfig, data)
};

struct GameConfigCommon final {
  std::int32_t targetFPS;
  bool rewardedAdRequiredToWinCar;
  Option<GameType::UnlockNextWorldUponFinishingLastLevelOfCurrentWorld>
      unlockNextWorldUponFinishingLastLevelOfCurrentWorld;
  WREN_RECORD(GameConfigCommon, targetFPS, rewardedAdRequiredToWinCar,
              unlockNextWorldUponFinishingLastLevelOfCurrentWorld)
};

}  // namespace Assets::Code::Configuration
