/*
 * Forwards each C++ call to a static method of the matching Java class, chosen by its name as
 * text, so a misspelt name or wrong argument order shows up only at run time. Arguments are packed
 * into a list in the order Java expects, and results are converted back to bool or text. Observers
 * are passed as their common proxy base. That conversion needs their full definitions, which is
 * why the observer headers are included here while the class header only declares them.
 */
#include "Assets/Plugins/KelmarFeatures/Sdk/KELMARSDK.hpp"

#include "Assets/Plugins/KelmarFeatures/Sdk/FyberObserver.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/InitApiObserver.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/LoggingObservers.hpp"

namespace KelmarStageWrapper {

namespace jni = ::engine::java;

// Made at first use; a failed look-up throws and is tried again at the next use.
#define KELMAR_CLASS(Wrapper, javaName)                        \
  const jni::JavaClass& Wrapper::javaClass() {                 \
    static const auto cls = jni::JavaClass::forName(javaName); \
    return *cls;                                               \
  }

// The $ separates outer and nested class in a Java binary name; a dot there would not find the
// class.
KELMAR_CLASS(KELMARSDK, "lib.kelmar.ksdk.KELMARSDK")
KELMAR_CLASS(KELMARSDK::Analytics, "lib.kelmar.ksdk.KELMARSDK$Analytics")
KELMAR_CLASS(KELMARSDK::Api, "lib.kelmar.ksdk.KELMARSDK$Api")
KELMAR_CLASS(KELMARSDK::CrossPromotion, "lib.kelmar.ksdk.KELMARSDK$CrossPromotion")
KELMAR_CLASS(KELMARSDK::ExitAds, "lib.kelmar.ksdk.KELMARSDK$ExitAds")
KELMAR_CLASS(KELMARSDK::FBSDK, "lib.kelmar.ksdk.KELMARSDK$FBSDK")
KELMAR_CLASS(KELMARSDK::Offerwall, "lib.kelmar.ksdk.KELMARSDK$Offerwall")
KELMAR_CLASS(KELMARSDK::Util, "lib.kelmar.ksdk.KELMARSDK$Util")
#undef KELMAR_CLASS

void KELMARSDK::initializeKSDK(const JObject& context) {
  javaClass().callStatic("initializeKSDK", {context});
}

void KELMARSDK::Analytics::FlurryLogEvent(const std::string& eventName) {
  // Java still gets two arguments: the null fills the map's place.
  javaClass().callStatic("FlurryLogEvent", {eventName, nullptr});
}
// Receives the map already built by the public template, whose C++ name differs only in its first
// letter; both reach the same Java method.
void KELMARSDK::Analytics::flurryLogEvent(const std::string& eventName, const JObject& map) {
  javaClass().callStatic("FlurryLogEvent", {eventName, map});
}
void KELMARSDK::Analytics::TDLogEvent(const std::string& eventName) {
  javaClass().callStatic("TDLogEvent", {eventName, nullptr, eventName});
}
void KELMARSDK::Analytics::tdLogEvent(const std::string& eventName, const JObject& map) {
  // Differs from the call without a map only in the second argument; the event name stays first
  // and third.
  javaClass().callStatic("TDLogEvent", {eventName, map, eventName});
}

void KELMARSDK::Api::apiInit(const std::shared_ptr<InitApiObserver>& listner) {
  // The cast to the proxy base is written out so that the argument is passed as a Java interface
  // proxy and not as the derived pointer type.
  javaClass().callStatic("apiInit", {std::shared_ptr<jni::InterfaceProxy>(listner)});
}

bool KELMARSDK::CrossPromotion::isCPReady() {
  // The answer holds only for this moment, so ask right before showing rather than keeping it.
  return jni::as<bool>(javaClass().callStatic("isCPReady"));
}
void KELMARSDK::CrossPromotion::showCP() {
  javaClass().callStatic("showCP");
}

void KELMARSDK::ExitAds::init(const JObject& activity) {
  javaClass().callStatic("init", {activity});
}
bool KELMARSDK::ExitAds::isExitAdReady() {
  return jni::as<bool>(javaClass().callStatic("isExitAdReady"));
}
void KELMARSDK::ExitAds::showExitAd() {
  javaClass().callStatic("showExitAd");
}

void KELMARSDK::FBSDK::setFBEnable(bool flag) {
  javaClass().callStatic("setFBEnable", {flag});
}
void KELMARSDK::FBSDK::logEventJ(const std::string& eventName, const JObject& map) {
  // The Java method is plain logEvent; the J suffix exists only on the C++ side.
  javaClass().callStatic("logEvent", {eventName, map});
}

bool KELMARSDK::Offerwall::isOfferAvailable() {
  return jni::as<bool>(javaClass().callStatic("isOfferAvailable"));
}
void KELMARSDK::Offerwall::showOfferwall(const std::shared_ptr<FyberObserver>& fObserver) {
  // Returns without a result: coins or an error come later through the observer's callbacks, and
  // its stream delivers them.
  javaClass().callStatic("showOfferwall", {std::shared_ptr<jni::InterfaceProxy>(fObserver)});
}

// Shared path of the reward calls. The class is looked up by name each time, so a missing class
// throws from the call that needed it, and methods without arguments pass an empty list.
jni::Value KELMARSDK::RewardMerchandise::call(std::string_view method, jni::Args args) {
  return jni::JavaClass::forName(javaClassName)->callStatic(method, std::move(args));
}

namespace {
// Takes any observer type through its proxy base, so the calls below can list observers beside
// plain texts.
jni::Value proxy(const std::shared_ptr<jni::InterfaceProxy>& p) {
  return p;
}
}  // namespace

void KELMARSDK::RewardMerchandise::init(const JObject& a, const std::string& gameID, bool debug,
                                        bool liveUrl) {
  call("init", {a, gameID, debug, liveUrl});
}
void KELMARSDK::RewardMerchandise::checkIsUserWinner(
    const std::shared_ptr<CheckIfWinnerObserver>& mObserver) {
  // A different Java method from isUserWinner below, which also takes a game id and another
  // observer type.
  call("checkIsUserWinner", {proxy(mObserver)});
}
void KELMARSDK::RewardMerchandise::submitWinnerDetails(
    const std::shared_ptr<CheckWinnerDetailsSubmitted>& mObserver) {
  call("submitWinnerDetails", {proxy(mObserver)});
}
bool KELMARSDK::RewardMerchandise::isCampaignsAvailable() {
  return jni::as<bool>(call("isCampaignsAvailable"));
}
std::string KELMARSDK::RewardMerchandise::getCampaignsResponse() {
  // Callers cannot tell a null response from an empty one.
  return jni::asOptString(call("getCampaignsResponse")).value_or("");
}
void KELMARSDK::RewardMerchandise::isUserWinner(const std::string& gameId,
                                                const std::shared_ptr<IsWinnerObserver>& mListener) {
  call("isUserWinner", {gameId, proxy(mListener)});
}
void KELMARSDK::RewardMerchandise::checkIfUserIsLevelBaseWinner(
    const std::string& campaignID, const std::string& giftId, const std::string& level,
    const std::shared_ptr<LevelBaseWinnerObserver>& mListener) {
  // All three texts have the same C++ type, so swapping campaign, gift and level would still
  // compile; keep this order in step with the Java method.
  call("checkIfUserIsLevelBaseWinner", {campaignID, giftId, level, proxy(mListener)});
}
void KELMARSDK::RewardMerchandise::getLeaderboardRewards(
    const std::string& campaignId, const std::shared_ptr<LeaderboardRewardsObserver>& mListener) {
  call("getLeaderboardRewards", {campaignId, proxy(mListener)});
}
void KELMARSDK::RewardMerchandise::getLevelBaseRewards(
    const std::string& campaignId, const std::shared_ptr<LevelBaseRewardsObserver>& mListener) {
  // Same shape as getLeaderboardRewards but with its own observer type, so the two listeners
  // cannot be mixed up at compile time.
  call("getLevelBaseRewards", {campaignId, proxy(mListener)});
}
void KELMARSDK::RewardMerchandise::submitWinnerRewardsDetails(
    const std::string& campaignId, const std::string& type_game, const std::string& username,
    const std::string& email, const std::string& mobile,
    const std::shared_ptr<CheckWinnerDetailsSubmitted>& mObserver) {
  // Five texts in a row, then the observer: the compiler cannot catch a swapped pair, so change
  // the order only together with the Java signature.
  call("submitWinnerRewardsDetails", {campaignId, type_game, username, email, mobile, proxy(mObserver)});
}

bool KELMARSDK::Util::hasPermissionGranted(const std::string& permission) {
  // The permission text goes to Java unchanged, and this only asks for the current state; it does
  // not request the permission.
  return jni::as<bool>(javaClass().callStatic("hasPermissionGranted", {permission}));
}

}  // namespace KelmarStageWrapper
