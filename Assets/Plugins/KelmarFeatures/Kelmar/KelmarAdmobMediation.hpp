// KelmarAdmobMediation: the publisher SDK's AdMob mediation under the ads mode.
//
// Availability starts false and follows the SDK's callbacks (handed to the main thread first);
// `videoAvailable` also follows the mode. A show the mode forbids, or for which the SDK has no ad, gives
// an empty option and shows nothing. A shown ad ends with the first result its callback pushes after the
// show began: an interstitial Finished when shown, Skipped when dismissed without a shown report; a
// rewarded video Finished (completed), Closed or PlaybackError, whichever comes first.
//
// When the SDK never tells how a shown ad ended, the show ends CallbackTimeout after `interstitialTimeout`
// or `rewardedTimeout`. Those run on unscaled game time: ads are shown while the game is paused (time
// scale 0, as under the revive popup), and a paused clock would leave the caller waiting for ever.
//
// The ad SDK is started once, on the Android UI thread: at the first answer of the permission step when
// waiting for it, otherwise at construction.
#pragma once

#include <memory>
#include <string>

#include "Assets/Plugins/KelmarFeatures/Ads/OperationMode.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarMediation.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/AskPermissionObserver.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/InterstitialCallback.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/VideoCallback.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ITimeContext.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class KelmarAdmobMediation final : public IKelmarMediation {
 public:
  using OperationMode = AdNetworks::OperationMode;

  static const WrenLib::Data::Duration interstitialTimeout;  // 5 s
  static const WrenLib::Data::Duration rewardedTimeout;      // 10 s

  class KelmarRewardedCallback final : public VideoCallback {
   public:
    KelmarRewardedCallback();
    const std::shared_ptr<WrenLib::Reactive::IRxRef<bool>> available;
    const std::shared_ptr<WrenLib::Reactive::Subject<AdCloseResult>> onAdClosed;

    void onVideoLoaded() override;
    void onVideoFailToLoad() override;
    void onVideoStarted() override;
    void onVideoPlaybackError() override;
    void onVideoClicked() override;
    void onVideoClosed() override;
    void onVideoCompleted() override;

   private:
    void onMain(const char* method, Act<> work);
  };

  class KelmarInterstitialCallback final : public InterstitialCallback {
   public:
    KelmarInterstitialCallback();
    const std::shared_ptr<WrenLib::Reactive::Subject<AdCloseResult>> onAdClosed;
    const std::shared_ptr<WrenLib::Reactive::IRxRef<bool>> available;

    void onAdLoaded() override;
    void onAdFailToLoaded() override;
    void onAdShown() override;
    void onAdClicked() override;
    void onAdDismissed() override;

   private:
    void onMain(const char* method, Act<> work);
  };

  // `clock` measures the show timeouts (unscaled game time unless a test gives another).
  ~KelmarAdmobMediation() override;
  KelmarAdmobMediation(const KelmarAdmobMediation&) = delete;
  KelmarAdmobMediation& operator=(const KelmarAdmobMediation&) = delete;
  KelmarAdmobMediation(std::shared_ptr<WrenLib::Reactive::IRxVal<OperationMode>> operationMode,
                       const std::shared_ptr<AskPermissionObserver>& askPermissionObserver,
                       bool waitForPermissions,
                       std::shared_ptr<WrenLib::Concurrent::ITimeContext> clock = nullptr);

  std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> videoAvailable() const override { return videoAvailable_; }
  std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> interstitialAvailable() const {
    return interstitialAvailable_;
  }
  void showExitAd() override;
  ShowResult showInterstitial(const std::string& placementName) override;
  ShowResult showVideo(const std::string& spotName) override;

  const std::shared_ptr<KelmarRewardedCallback>& rewardedAdCallback() const { return rewardedAdCallback_; }
  const std::shared_ptr<KelmarInterstitialCallback>& interstitialCallback() const {
    return interstitialCallback_;
  }
  // Whether the ad SDK start was handed to the UI thread.
  bool sdkStartRequested() const { return *sdkStarted_; }

 private:
  static void startSdk(const std::shared_ptr<bool>& started,
                       const std::shared_ptr<KelmarRewardedCallback>& video,
                       const std::shared_ptr<KelmarInterstitialCallback>& interstitial);

  // The mediation's own listening (the permission answer, the shows' results); ends with it.
  std::unique_ptr<WrenLib::Functional::DisposableTracker> tracker_ =
      std::make_unique<WrenLib::Functional::DisposableTracker>();
  std::shared_ptr<KelmarRewardedCallback> rewardedAdCallback_;
  std::shared_ptr<KelmarInterstitialCallback> interstitialCallback_;
  std::shared_ptr<WrenLib::Reactive::IRxVal<OperationMode>> operationMode_;
  std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> videoAvailable_;
  std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> interstitialAvailable_;
  std::shared_ptr<WrenLib::Concurrent::ITimeContext> clock_;
  std::shared_ptr<bool> sdkStarted_ = std::make_shared<bool>(false);
};

}  // namespace com::quillbeam::WrenGame::kelmar
