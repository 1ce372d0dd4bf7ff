// WrenAdsInitializer: the ads mode in force and its stored developer override.
//
// The mode follows two inputs for the whole run:
//   - the ad-free setting `adsDisabled`: false gives AllAds; true gives OnlyRewardedAds when the edition
//     keeps rewarded ads on (`rewardedAdsAlwaysEnabled`), otherwise NoAds;
//   - the stored override "OperationModeoverrideOpt": a present override wins over the computed mode.
// Every show reads the current value, so a change of either input holds for every later show.
//
// The override is written only from the debug console page "OperationMode override" (registration
// "Mode": "Mode?", "Mode=AllAds", "Mode=OnlyRewardedAds", "Mode=NoAds", "Mode=None").
//
// `operationModeRW` stores a mode as its number in one byte. A byte outside the enumeration does not
// read as a mode: the stored override then reads as its default, the empty option, so corrupt data
// can never switch on a mode that does not exist.
#pragma once

#include <memory>
#include <string>

#include "Assets/Plugins/KelmarFeatures/Ads/OperationMode.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/ISerializedRW.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Ref.hpp"

namespace com::quillbeam::WrenGame::AdNetworks {

class WrenAdsInitializer {
 public:
  using ModeOpt = WrenLib::Functional::Option<OperationMode>;
  using DConsole = WrenLib::Components::DebugConsole::DConsole;

  WrenAdsInitializer() = delete;

  static const WrenLib::Data::serialization::RW<OperationMode>& operationModeRW();

  // "OperationModeoverrideOpt".
  static std::string overrideKey();
  // "OperationMode override".
  static std::string overridePageName();

  // The stored override in `storage` (PrefVal<>::player() in the game).
  static std::shared_ptr<WrenLib::Data::PrefVal<ModeOpt>> operationModeOverride(
      WrenLib::Data::PrefValStorage& storage);

  // The mode the ad-free setting alone gives.
  static OperationMode modeFromSettings(bool adsDisabled, bool rewardedAdsAlwaysEnabled);

  // The mode in force: follows both inputs (the result holds them).
  static std::shared_ptr<WrenLib::Reactive::IRxVal<OperationMode>> operationMode(
      const std::shared_ptr<WrenLib::Reactive::IRxVal<bool>>& adsDisabled, bool rewardedAdsAlwaysEnabled,
      const std::shared_ptr<WrenLib::Reactive::IRxVal<ModeOpt>>& overrideOpt);

  // Registers the override page's commands now.
  static void registerOverridePage(DConsole& console,
                                   std::shared_ptr<WrenLib::Reactive::Ref<ModeOpt>> overrideOpt);
  // Registers the page at the next opening of the console.
  static DConsole::OnShowToken addOverridePageOnShow(
      DConsole& console, std::shared_ptr<WrenLib::Reactive::Ref<ModeOpt>> overrideOpt);
};

}  // namespace com::quillbeam::WrenGame::AdNetworks
