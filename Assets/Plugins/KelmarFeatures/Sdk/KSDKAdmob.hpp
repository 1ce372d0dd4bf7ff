#pragma once
// KSDKAdmob: the publisher's ad-mediation static Java classes. Same rules as KELMARSDK; the mediation
// calls also write an engine-log line before and after the Java call, so a device log shows where a
// stuck ad call stopped.

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/KelmarFeatures/Sdk/KELMARSDK.hpp"

namespace com::quillbeam::WrenGame::kelmar {
class VideoCallback;
class InterstitialCallback;
class AgeCheckObserver;
class AskPermissionObserver;
}  // namespace com::quillbeam::WrenGame::kelmar

namespace KelmarStageWrapper {

class KSDKAdmob {
 public:
  static const ::engine::java::JavaClass& javaClass();

  class AdMobMediation {
   public:
    static const ::engine::java::JavaClass& javaClass();
    static void init(
        const JObject& a, const std::shared_ptr<::com::quillbeam::WrenGame::kelmar::VideoCallback>& vlistener,
        const std::shared_ptr<::com::quillbeam::WrenGame::kelmar::InterstitialCallback>& ilistener);
    static void checkAgeEligibility(
        const JObject& a,
        const std::shared_ptr<::com::quillbeam::WrenGame::kelmar::AgeCheckObserver>& listener);
    static bool isVideoAdAvailable();
    static bool isInterstitialAdAvailable();
    static void loadAdMobInterstitial();
    static void showAdMobInterstitial();
    static void loadAdMobRewardedVideo();
    static void showAdMobRewardedVideo();
    // ad_type: 0 for an interstitial, 1 for a rewarded video.
    static void logSpotIndex(const std::string& spot_name, std::int32_t ad_type);
  };

  class Util {
   public:
    static const ::engine::java::JavaClass& javaClass();
    static void setPermissionDialog(bool state);
    static void askPermission(
        const JObject& a,
        const std::shared_ptr<::com::quillbeam::WrenGame::kelmar::AskPermissionObserver>& listner);
    static bool hasAllPermissionGranted(const JObject& a);
    static std::int32_t getCurrentAge();
  };
};

}  // namespace KelmarStageWrapper
