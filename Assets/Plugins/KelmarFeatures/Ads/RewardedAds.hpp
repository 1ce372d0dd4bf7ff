// RewardedAds: the rewarded-ad service that screens are given.
#pragma once

#include <memory>
#include <string>

#include "Assets/Plugins/KelmarFeatures/Ads/AdAvailability.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/Placement.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAdResult.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace com::quillbeam::WrenGame::AdNetworks {

// Callers ask about a placement first, then request a show for it; the returned option must be
// checked before its `videoWatched` is read.
class RewardedAds {
 public:
  virtual ~RewardedAds() = default;
  // Hands out a shared reactive value instead of a plain flag, so a screen can follow availability
  // as it changes.
  virtual std::shared_ptr<WrenLib::Reactive::IRxVal<AdAvailability>> rewardedAdAvailable(
      const RewardedPlacement& placement) = 0;
  // Empty when no show was started.
  virtual WrenLib::Functional::Option<RewardedAdResult> showRewarded(const std::string& analyticsScreenName,
                                                                     const RewardedPlacement& placement) = 0;
};

}  // namespace com::quillbeam::WrenGame::AdNetworks
