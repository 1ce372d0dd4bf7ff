#pragma once
// KELMARSDK: the publisher SDK's static Java classes, one wrapper (nested) per Java class. Each member is
// one static Java call with the arguments packed as the SDK declares them; Java errors reach the caller
// as engine::java::JavaException, a missing class included. Each wrapper keeps its class handle for the
// process, made at first use (RewardMerchandise makes a new one for every call).
//
// Contexts and activities are passed as their Java objects (a Binding converts to that).

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/KelmarFeatures/Sdk/BridgeUtil.hpp"
#include "engine/platform/java/InterfaceProxy.hpp"
#include "engine/platform/java/JavaClass.hpp"
#include "engine/platform/java/JavaObject.hpp"

namespace KelmarStageWrapper {

class InitApiObserver;
class FyberObserver;
class CheckIfWinnerObserver;
class CheckWinnerDetailsSubmitted;
class IsWinnerObserver;
class LevelBaseWinnerObserver;
class LeaderboardRewardsObserver;
class LevelBaseRewardsObserver;

using JObject = std::shared_ptr<::engine::java::JavaObject>;

class KELMARSDK {
 public:
  static const ::engine::java::JavaClass& javaClass();

  static void initializeKSDK(const JObject& context);

  class Analytics {
   public:
    static const ::engine::java::JavaClass& javaClass();
    // The name alone goes with a null map.
    static void FlurryLogEvent(const std::string& eventName);
    template <class Dictionary>
    static void FlurryLogEvent(const std::string& eventName, const Dictionary& map) {
      flurryLogEvent(eventName, BridgeUtil::getHashMapFromDictionary(map));
    }
    // The name travels twice, first and third.
    static void TDLogEvent(const std::string& eventName);
    template <class Dictionary>
    static void TDLogEvent(const std::string& eventName, const Dictionary& map) {
      tdLogEvent(eventName, BridgeUtil::getHashMapFromDictionary(map));
    }

   private:
    static void flurryLogEvent(const std::string& eventName, const JObject& map);
    static void tdLogEvent(const std::string& eventName, const JObject& map);
  };

  class Api {
   public:
    static const ::engine::java::JavaClass& javaClass();
    static void apiInit(const std::shared_ptr<InitApiObserver>& listner);
  };

  class CrossPromotion {
   public:
    static const ::engine::java::JavaClass& javaClass();
    static bool isCPReady();
    static void showCP();
  };

  class ExitAds {
   public:
    static const ::engine::java::JavaClass& javaClass();
    static void init(const JObject& activity);
    static bool isExitAdReady();
    static void showExitAd();
  };

  class FBSDK {
   public:
    static const ::engine::java::JavaClass& javaClass();
    static void setFBEnable(bool flag);
    // The map is always passed, an empty one too.
    template <class Dictionary>
    static void logEvent(const std::string& eventName, const Dictionary& map) {
      logEventJ(eventName, BridgeUtil::getHashMapFromDictionary(map));
    }

   private:
    static void logEventJ(const std::string& eventName, const JObject& map);
  };

  class Offerwall {
   public:
    static const ::engine::java::JavaClass& javaClass();
    static bool isOfferAvailable();
    static void showOfferwall(const std::shared_ptr<FyberObserver>& fObserver);
  };

  class RewardMerchandise {
   public:
    static constexpr const char* javaClassName = "lib.kelmar.ksdk.KELMARSDK$RewardMerchandise";
    static void init(const JObject& a, const std::string& gameID, bool debug, bool liveUrl);
    static void checkIsUserWinner(const std::shared_ptr<CheckIfWinnerObserver>& mObserver);
    static void submitWinnerDetails(const std::shared_ptr<CheckWinnerDetailsSubmitted>& mObserver);
    static bool isCampaignsAvailable();
    // Java null reads as "".
    static std::string getCampaignsResponse();
    static void isUserWinner(const std::string& gameId, const std::shared_ptr<IsWinnerObserver>& mListener);
    static void checkIfUserIsLevelBaseWinner(const std::string& campaignID, const std::string& giftId,
                                             const std::string& level,
                                             const std::shared_ptr<LevelBaseWinnerObserver>& mListener);
    static void getLeaderboardRewards(const std::string& campaignId,
                                      const std::shared_ptr<LeaderboardRewardsObserver>& mListener);
    static void getLevelBaseRewards(const std::string& campaignId,
                                    const std::shared_ptr<LevelBaseRewardsObserver>& mListener);
    static void submitWinnerRewardsDetails(const std::string& campaignId, const std::string& type_game,
                                           const std::string& username, const std::string& email,
                                           const std::string& mobile,
                                           const std::shared_ptr<CheckWinnerDetailsSubmitted>& mObserver);

   private:
    static ::engine::java::Value call(std::string_view method, ::engine::java::Args args = {});
  };

  class Util {
   public:
    static const ::engine::java::JavaClass& javaClass();
    static bool hasPermissionGranted(const std::string& permission);
  };
};

}  // namespace KelmarStageWrapper
