/*
 * Forwards typed C++ calls to static methods of the Java ad classes, each found by name on the
 * class its wrapper caches. Callback objects cross as interface proxies, so later results arrive
 * through those proxies, while the availability, permission and age queries return their answer
 * directly. No ad state is kept here and no order is enforced: handing over the listeners before
 * loading or showing an ad is left to the caller.
 */
#include "Assets/Plugins/KelmarFeatures/Sdk/KSDKAdmob.hpp"

#include "Assets/Plugins/KelmarFeatures/Sdk/AgeCheckObserver.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/AskPermissionObserver.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/InterstitialCallback.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/VideoCallback.hpp"
#include "engine/log/Log.hpp"

namespace KelmarStageWrapper {

namespace jni = ::engine::java;
using ::engine::Log;

namespace {
// Gives the capitalised words used in the log text, so a ready video ends its line with "1111
// True".
const char* pyBool(bool b) {
  return b ? "True" : "False";
}
// Turns any observer pointer into its InterfaceProxy base before it is stored in a Value.
// FakeKelmarSdk::keep reads exactly that base pointer type back out.
jni::Value proxy(const std::shared_ptr<jni::InterfaceProxy>& p) {
  return p;
}
}  // namespace

// The function-local static looks the class up on first use and holds it for the rest of the run,
// which keeps the returned reference valid. Initialization is thread-safe, and a lookup that
// throws is tried again on the next call.
const jni::JavaClass& KSDKAdmob::javaClass() {
  static const auto cls = jni::JavaClass::forName("com.kelmar.admobksdk.KSDKAdMob");
  return *cls;
}
// Hides the enclosing class's javaClass(), so the unqualified calls in AdMobMediation's methods
// reach the nested Java class. The "$" is Java's binary-name separator for nested classes.
const jni::JavaClass& KSDKAdmob::AdMobMediation::javaClass() {
  static const auto cls = jni::JavaClass::forName("com.kelmar.admobksdk.KSDKAdMob$AdMobMediation");
  return *cls;
}
const jni::JavaClass& KSDKAdmob::Util::javaClass() {
  static const auto cls = jni::JavaClass::forName("com.kelmar.admobksdk.KSDKAdMob$Util");
  return *cls;
}

void KSDKAdmob::AdMobMediation::init(
    const JObject& a, const std::shared_ptr<::com::quillbeam::WrenGame::kelmar::VideoCallback>& vlistener,
    const std::shared_ptr<::com::quillbeam::WrenGame::kelmar::InterstitialCallback>& ilistener) {
  Log::info("===== KSDKAdmob init Video");
  // Java arguments are positional: the video listener comes second and the interstitial listener
  // third.
  javaClass().callStatic("init", {a, proxy(vlistener), proxy(ilistener)});
  Log::info("===== KSDKAdmob init Video 11111");
}

void KSDKAdmob::AdMobMediation::checkAgeEligibility(
    const JObject& a, const std::shared_ptr<::com::quillbeam::WrenGame::kelmar::AgeCheckObserver>& listener) {
  javaClass().callStatic("checkAgeEligibility", {a, proxy(listener)});
}

bool KSDKAdmob::AdMobMediation::isVideoAdAvailable() {
  Log::info("===== KSDKAdmob isVideoAdAvailable");
  const bool answer = jni::as<bool>(javaClass().callStatic("isVideoAdAvailable"));
  Log::info(std::string("===== KSDKAdmob is Video Available 1111 ") + pyBool(answer));
  return answer;
}

bool KSDKAdmob::AdMobMediation::isInterstitialAdAvailable() {
  Log::info("===== KSDKAdmob isInterstitialAdAvailable");
  const bool answer = jni::as<bool>(javaClass().callStatic("isInterstitialAdAvailable"));
  Log::info(std::string("===== KSDKAdmob is Interstitial available 1111 ") + pyBool(answer));
  return answer;
}

void KSDKAdmob::AdMobMediation::loadAdMobInterstitial() {
  Log::info("===== KSDKAdmob Load Interstitial");
  javaClass().callStatic("loadAdMobInterstitial");
  Log::info("===== KSDKAdmob Load Interstitial 1111");
}
// Passes the request on without consulting isInterstitialAdAvailable(), so a caller that needs a
// ready ad must ask first.
void KSDKAdmob::AdMobMediation::showAdMobInterstitial() {
  Log::info("===== KSDKAdmob Interstitial Show");
  javaClass().callStatic("showAdMobInterstitial");
  Log::info("===== KSDKAdmob Interstitial 1111");
}
void KSDKAdmob::AdMobMediation::loadAdMobRewardedVideo() {
  Log::info("===== KSDKAdmob Load Video");
  javaClass().callStatic("loadAdMobRewardedVideo");
  Log::info("===== KSDKAdmob Load Video 1111");
}
void KSDKAdmob::AdMobMediation::showAdMobRewardedVideo() {
  Log::info("===== KSDKAdmob Video Show");
  javaClass().callStatic("showAdMobRewardedVideo");
  Log::info("===== KSDKAdmob Video 1111");
}

// Logs once, before the Java call: spot "Shop" with type 1 gives "logSpotIndex name: Shop type 1".
void KSDKAdmob::AdMobMediation::logSpotIndex(const std::string& spot_name, std::int32_t ad_type) {
  Log::info("logSpotIndex name: " + spot_name + " type " + std::to_string(ad_type));
  javaClass().callStatic("logSpotIndex", {spot_name, ad_type});
}

void KSDKAdmob::Util::setPermissionDialog(bool state) {
  javaClass().callStatic("setPermissionDialog", {state});
}
void KSDKAdmob::Util::askPermission(
    const JObject& a,
    const std::shared_ptr<::com::quillbeam::WrenGame::kelmar::AskPermissionObserver>& listner) {
  javaClass().callStatic("askPermission", {a, proxy(listner)});
}
bool KSDKAdmob::Util::hasAllPermissionGranted(const JObject& a) {
  return jni::as<bool>(javaClass().callStatic("hasAllPermissionGranted", {a}));
}
std::int32_t KSDKAdmob::Util::getCurrentAge() {
  return jni::as<std::int32_t>(javaClass().callStatic("getCurrentAge"));
}

}  // namespace KelmarStageWrapper
