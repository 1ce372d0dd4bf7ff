/*
 * Works out which ads mode applies by joining a live ad-free flag with an optional stored mode,
 * and lets the debug console edit that option. The result stays reactive because the mode is
 * recomputed from both inputs instead of being read once. For a console choice to reach the
 * result, the option given to the page and the one given to operationMode must share the same
 * stored value.
 */
#include "Assets/Plugins/KelmarFeatures/Ads/WrenAdsInitializer.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"

namespace com::quillbeam::WrenGame::AdNetworks {

namespace S = WrenLib::Data::serialization;
using WrenLib::Functional::Option;

const S::RW<OperationMode>& WrenAdsInitializer::operationModeRW() {
  // The object is created on the first call and never deleted, so the returned reference stays
  // valid even while other statics are destroyed at exit.
  static const auto* rw = new S::RW<OperationMode>(S::SerializedRW::map(
      S::SerializedRW::byte_(),
      [](const S::byte& b) {
        // Only an upper bound is tested, so this relies on NoAds having the largest value with no
        // gaps below it. A mode numbered above NoAds would be written but read back as none.
        return b <= static_cast<S::byte>(OperationMode::NoAds)
                   ? Option<OperationMode>(static_cast<OperationMode>(b))
                   : Option<OperationMode>();
      },
      [](const OperationMode& m) { return static_cast<S::byte>(m); }));
  return *rw;
}

std::string WrenAdsInitializer::overrideKey() {
  // Changing either piece of this text would leave choices stored under the old key unread.
  return fmt::format("{0}overrideOpt", "OperationMode");
}

std::string WrenAdsInitializer::overridePageName() {
  return fmt::format("{0} override", "OperationMode");
}

std::shared_ptr<WrenLib::Data::PrefVal<WrenAdsInitializer::ModeOpt>>
WrenAdsInitializer::operationModeOverride(WrenLib::Data::PrefValStorage& storage) {
  return storage.opt<OperationMode>(overrideKey(), ModeOpt(), operationModeRW());
}

OperationMode WrenAdsInitializer::modeFromSettings(bool adsDisabled, bool rewardedAdsAlwaysEnabled) {
  // The rewarded flag matters only once ads are disabled: (false, true) still gives AllAds, while
  // (true, true) gives OnlyRewardedAds.
  if (!adsDisabled) return OperationMode::AllAds;
  return rewardedAdsAlwaysEnabled ? OperationMode::OnlyRewardedAds : OperationMode::NoAds;
}

std::shared_ptr<WrenLib::Reactive::IRxVal<OperationMode>> WrenAdsInitializer::operationMode(
    const std::shared_ptr<WrenLib::Reactive::IRxVal<bool>>& adsDisabled, bool rewardedAdsAlwaysEnabled,
    const std::shared_ptr<WrenLib::Reactive::IRxVal<ModeOpt>>& overrideOpt) {
  return WrenLib::Reactive::RxValOps::zip(
      adsDisabled, overrideOpt, [rewardedAdsAlwaysEnabled](bool disabled, const ModeOpt& overridden) {
        // The isSome test must come first, as unsafeGetValue is meant for a present value. With
        // ads disabled and an override of AllAds, the result is AllAds.
        return overridden.isSome() ? overridden.unsafeGetValue()
                                   : modeFromSettings(disabled, rewardedAdsAlwaysEnabled);
      });
}

void WrenAdsInitializer::registerOverridePage(DConsole& console,
                                              std::shared_ptr<WrenLib::Reactive::Ref<ModeOpt>> overrideOpt) {
  console.registrarFor(overridePageName()).registerEnumOpt("Mode", std::move(overrideOpt), kOperationModes);
}

WrenAdsInitializer::DConsole::OnShowToken WrenAdsInitializer::addOverridePageOnShow(
    DConsole& console, std::shared_ptr<WrenLib::Reactive::Ref<ModeOpt>> overrideOpt) {
  // The callback holds its own shared_ptr copy, so the option outlives the caller's reference for
  // as long as the callback is kept.
  return console.addOnShow([overrideOpt](DConsole& c) { registerOverridePage(c, overrideOpt); });
}

}  // namespace com::quillbeam::WrenGame::AdNetworks
