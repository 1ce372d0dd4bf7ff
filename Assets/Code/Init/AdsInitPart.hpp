#pragma once

// AdsInitPart: the one holder through which screens reach advertising: the publisher API future (for
// interstitials), the ad-free setting and the rewarded-ads access every rewarded video goes through.
// Made once per run before the main controller starts; `init` runs in the ads stage.
//
// The rewarded access answers from the mediation once the API is there: until then nothing is
// available and a show starts nothing. A show counts as watched only when the video closed as finished.

#include <memory>
#include <string>

#include "Assets/Code/Configuration/VOXsGameConfig.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Plugins/KelmarFeatures/GreedyGame/GreedyGamePromotion.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarAPI.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarMediation.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace Assets::Code::Init {

struct AdsInitPartArgs final {
  using ApiFuture = com::quillbeam::WrenLib::Concurrent::Future<
      std::shared_ptr<com::quillbeam::WrenGame::kelmar::IKelmarAPI>>;

  ApiFuture kelmarF;
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
  Configuration::GameConfigCommon gameConfig;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> adsDisabled;
  // The build's promotion, when the edition names one that loads.
  com::quillbeam::WrenLib::Functional::Option<Ads::GreedyGame::GreedyGamePromotion::Init> ggPromotion;
};

class AdsInitPart {
 public:
  // Rewarded videos through the mediation, once it is ready.
  class KelmarRewarded final : public com::quillbeam::WrenGame::AdNetworks::RewardedAds {
   public:
    // `api` keeps the API (and so its mediation) alive.
    explicit KelmarRewarded(AdsInitPartArgs::ApiFuture api) : api_(std::move(api)) {}
    std::shared_ptr<
        com::quillbeam::WrenLib::Reactive::IRxVal<com::quillbeam::WrenGame::AdNetworks::AdAvailability>>
    rewardedAdAvailable(const com::quillbeam::WrenGame::AdNetworks::RewardedPlacement& placement) override;
    com::quillbeam::WrenLib::Functional::Option<com::quillbeam::WrenGame::AdNetworks::RewardedAdResult>
    showRewarded(const std::string& analyticsScreenName,
                 const com::quillbeam::WrenGame::AdNetworks::RewardedPlacement& placement) override;

   private:
    AdsInitPartArgs::ApiFuture api_;
  };

  explicit AdsInitPart(AdsInitPartArgs args);
  virtual ~AdsInitPart() = default;
  AdsInitPart(const AdsInitPart&) = delete;
  AdsInitPart& operator=(const AdsInitPart&) = delete;

  // Called once in the ads stage; this game's part has nothing to do there.
  virtual void init() {}

  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>& adsDisabled() const {
    return args.adsDisabled;
  }
  const AdsInitPartArgs::ApiFuture& ads() const { return args.kelmarF; }

  const AdsInitPartArgs args;
  const std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> rewardedAds;

 protected:
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
};

}  // namespace Assets::Code::Init
