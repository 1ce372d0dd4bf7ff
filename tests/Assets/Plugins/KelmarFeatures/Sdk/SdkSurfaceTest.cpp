/*
 * Checks the C++ wrappers of the publisher's Java SDK against a fake SDK on a simulated Java
 * machine, in both directions. Calls go from a wrapper into the call log and the fake's list of
 * events, where the tests read them back as text. Answers start in the fake, run on its "sdk"
 * thread through a Java proxy and reach an observer, which either runs its handlers there or
 * passes the value on to the main thread. A test therefore has to run the Java executors before
 * reading an answer, and for the stream observers tick the engine as well. The call log is shared
 * by a whole test, so counts cover everything since it was last cleared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <thread>

#include "Assets/Plugins/KelmarFeatures/Sdk/AgeCheckObserver.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/AskPermissionObserver.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/BridgeUtil.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/FyberObserver.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/InitApiObserver.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/InterstitialCallback.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/KELMARSDK.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/KSDKAdmob.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/LoggingObservers.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/SdkAnalyticsLoggers.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/Sim/FakeKelmarSdk.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/VideoCallback.hpp"
#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/support/v4/app/ActivityCompat.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/platform/java/JavaException.hpp"
#include "engine/platform/java/JavaObject.hpp"
#include "tests/Assets/Vendor/WrenLib/Android/AndroidFixture.hpp"

namespace {

namespace jni = engine::java;
namespace W = com::quillbeam::WrenLib;
namespace K = com::quillbeam::WrenGame::kelmar;
using KelmarStageWrapper::BridgeUtil;
using KelmarStageWrapper::KELMARSDK;
using KelmarStageWrapper::KSDKAdmob;
using KelmarStageWrapper::Sim::FakeKelmarSdk;
using Dict = std::vector<std::pair<std::string, std::string>>;

// Installs the fake SDK on the simulated device and gives each test an activity to pass to the
// wrappers, along with helpers that read the call log and the engine log.
class SdkTest : public wren_test::AndroidFixture {
 protected:
  void SetUp() override {
    AndroidFixture::SetUp();
    sdk = FakeKelmarSdk::install();
    // Fetched once here, before the log is cleared, so that the Java calls behind it do not appear
    // in a test's list.
    activity = W::Android::AndroidActivity::activity()->java;
    jvm().callLog().clear();
  }
  // The static calls to the publisher's classes, as the call log writes them.
  std::vector<std::string> sdkCalls() const {
    // Just static calls on the publisher's classes are kept. Building a map, filling it with put
    // and calls arriving at proxies leave no entry, so an event with parameters still counts as
    // one call.
    std::vector<std::string> out;
    for (const auto& c : jvm().callLog().calls())
      if (c.kind == jni::JavaCall::Kind::Static &&
          (c.className.starts_with("lib.kelmar") || c.className.starts_with("com.kelmar")))
        out.push_back(c.text());
    return out;
  }
  bool logged(engine::LogKind kind, std::string_view text) const { return log_.contains(kind, text); }

  std::shared_ptr<FakeKelmarSdk> sdk;
  std::shared_ptr<jni::JavaObject> activity;
};

TEST_F(SdkTest, EachWrapperCallCrossesAsTheSdkDeclaresIt) {
  auto initApi = std::make_shared<KelmarStageWrapper::InitApiObserver>();
  auto fyber = std::make_shared<KelmarStageWrapper::FyberObserver>();
  auto age = std::make_shared<K::AgeCheckObserver>();
  auto perm = std::make_shared<K::AskPermissionObserver>();
  auto winner = std::make_shared<KelmarStageWrapper::IsWinnerObserver>();
  auto submitted = std::make_shared<KelmarStageWrapper::CheckWinnerDetailsSubmitted>();
  const std::string A = "lib.kelmar.ksdk.KELMARSDK$Analytics.";
  const std::string M = "com.kelmar.admobksdk.KSDKAdMob$AdMobMediation.";
  const std::string RM = "lib.kelmar.ksdk.KELMARSDK$RewardMerchandise.";
  const std::string U = "com.kelmar.admobksdk.KSDKAdMob$Util.";
  // The expected text shows how each argument crosses: strings in quotes, booleans and numbers
  // bare, objects by their class and observers as a proxy of their Java interface. A missing map
  // crosses as null, while an empty one crosses as a real java.util.HashMap, so the two must not
  // be merged. TDLogEvent sends the event's name a second time as its last argument.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { KELMARSDK::Analytics::TDLogEvent("Race_End"); },
       A + R"(TDLogEvent("Race_End", null, "Race_End"))"},
      {[&] {
         KELMARSDK::Analytics::TDLogEvent("Race_End", Dict{{"level", "3"}});
       },
       A + R"(TDLogEvent("Race_End", java.util.HashMap, "Race_End"))"},
      {[&] { KELMARSDK::Analytics::FlurryLogEvent("Home"); }, A + R"(FlurryLogEvent("Home", null))"},
      {[&] { KELMARSDK::Analytics::FlurryLogEvent("Home", Dict{}); },
       A + R"(FlurryLogEvent("Home", java.util.HashMap))"},
      {[&] { KELMARSDK::FBSDK::logEvent("Home", Dict{}); },
       R"(lib.kelmar.ksdk.KELMARSDK$FBSDK.logEvent("Home", java.util.HashMap))"},
      {[&] { KELMARSDK::FBSDK::setFBEnable(true); }, "lib.kelmar.ksdk.KELMARSDK$FBSDK.setFBEnable(true)"},
      {[&] { KELMARSDK::initializeKSDK(activity); },
       "lib.kelmar.ksdk.KELMARSDK.initializeKSDK(android.app.Activity)"},
      {[&] { KELMARSDK::Api::apiInit(initApi); },
       "lib.kelmar.ksdk.KELMARSDK$Api.apiInit(proxy(lib.kelmar.ksdk.network.observers.InitApiObserver))"},
      {[&] { KELMARSDK::ExitAds::init(activity); },
       "lib.kelmar.ksdk.KELMARSDK$ExitAds.init(android.app.Activity)"},
      {[&] { KELMARSDK::Offerwall::showOfferwall(fyber); },
       "lib.kelmar.ksdk.KELMARSDK$Offerwall.showOfferwall(proxy(lib.kelmar.ksdk.network.observers."
       "FyberObserver))"},
      {[&] { KELMARSDK::RewardMerchandise::init(activity, "G1", true, false); },
       RM + R"(init(android.app.Activity, "G1", true, false))"},
      {[&] { KELMARSDK::RewardMerchandise::isUserWinner("G1", winner); },
       RM + R"(isUserWinner("G1", proxy(com.kelmar.rewardsmodule.IsWinnerObserver)))"},
      {[&] { KELMARSDK::RewardMerchandise::submitWinnerRewardsDetails("c", "t", "u", "e", "m", submitted); },
       RM +
           R"(submitWinnerRewardsDetails("c", "t", "u", "e", "m", proxy(com.kelmar.rewardsmodule.CheckWinnerDetailsSubmitted)))"},
      {[&] { KELMARSDK::Util::hasPermissionGranted("p"); },
       R"(lib.kelmar.ksdk.KELMARSDK$Util.hasPermissionGranted("p"))"},
      {[&] { KSDKAdmob::AdMobMediation::logSpotIndex("level_end", 1); },
       M + R"(logSpotIndex("level_end", 1))"},
      {[&] { KSDKAdmob::AdMobMediation::checkAgeEligibility(activity, age); },
       M + "checkAgeEligibility(android.app.Activity, "
           "proxy(com.kelmar.admobksdk.observers.AgeCheckObserver))"},
      {[&] { KSDKAdmob::Util::askPermission(activity, perm); },
       U + "askPermission(android.app.Activity, "
           "proxy(com.kelmar.admobksdk.observers.AskPermissionObserver))"},
      {[&] { KSDKAdmob::Util::setPermissionDialog(false); }, U + "setPermissionDialog(false)"},
  };
  for (const auto& [call, wire] : cases) {
    // Each row starts from an empty log, and the whole list is compared, so a wrapper that made a
    // second SDK call would fail its row as well.
    jvm().callLog().clear();
    call();
    EXPECT_EQ(sdkCalls(), std::vector<std::string>{wire});
  }
}

TEST_F(SdkTest, AnswersAreReadAndTheMapsCarryThePairsInOrder) {
  // interstitialReady is left out on purpose of the comparison below, which expects false for it
  // next to a ready video.
  sdk->script([](auto& a) {
    a.age = 9;
    a.videoReady = true;
    a.cpReady = true;
    a.allPermissionsGranted = false;
    a.campaignsResponse = "{}";
  });
  EXPECT_EQ(KSDKAdmob::Util::getCurrentAge(), 9);
  EXPECT_TRUE(KSDKAdmob::AdMobMediation::isVideoAdAvailable());
  EXPECT_FALSE(KSDKAdmob::AdMobMediation::isInterstitialAdAvailable());
  EXPECT_TRUE(KELMARSDK::CrossPromotion::isCPReady());
  EXPECT_FALSE(KSDKAdmob::Util::hasAllPermissionGranted(activity));
  EXPECT_EQ(KELMARSDK::RewardMerchandise::getCampaignsResponse(), "{}");
  // The wrappers log the answer they read, with booleans written as True and False.
  EXPECT_TRUE(logged(engine::LogKind::Log, "===== KSDKAdmob is Video Available 1111 True"));
  EXPECT_TRUE(logged(engine::LogKind::Log, "===== KSDKAdmob is Interstitial available 1111 False"));

  KELMARSDK::Analytics::TDLogEvent("Race_End");
  KELMARSDK::Analytics::TDLogEvent("Race_Start", Dict{{"world", "2"}, {"car", "7"}});
  KELMARSDK::FBSDK::logEvent("Launch", Dict{});
  // The pairs keep the caller's order: world stands before car, which sorting by key would have
  // turned round. An event without a map is recorded with null and one with an empty map with {}.
  EXPECT_EQ(sdk->analyticsEvents(),
            (std::vector<std::string>{"TDLogEvent(Race_End, null, Race_End)",
                                      "TDLogEvent(Race_Start, {world=2, car=7}, Race_Start)",
                                      "logEvent(Launch, {})"}));
  // RewardMerchandise holds no class handle: each call looks its class up again.
  jvm().callLog().clear();
  // This call succeeds while the class is there. After its removal the same call throws, which a
  // handle kept from the first call would not do.
  KELMARSDK::RewardMerchandise::isCampaignsAvailable();
  jvm().removeClass(KELMARSDK::RewardMerchandise::javaClassName);
  EXPECT_THROW(KELMARSDK::RewardMerchandise::isCampaignsAvailable(), jni::JavaException);
}

TEST_F(SdkTest, JavaErrorsReachTheCaller) {
  // The fake throws from inside the Java method, so the wrapper has already begun its work when
  // the error comes.
  sdk->throwOn("KSDKAdMob$AdMobMediation.showAdMobRewardedVideo", "java.lang.IllegalStateException",
               "not loaded");
  try {
    KSDKAdmob::AdMobMediation::showAdMobRewardedVideo();
    FAIL() << "no exception";
  } catch (const jni::JavaException& e) {
    // The text joins the Java class name and its message with a colon, so callers can tell errors
    // apart by it.
    EXPECT_STREQ(e.what(), "java.lang.IllegalStateException: not loaded");
  }
  // The wrapper logs once before the Java call and once after it. The first line is there and the
  // second is missing, which shows that the exception leaves at the call and is not swallowed.
  EXPECT_TRUE(logged(engine::LogKind::Log, "===== KSDKAdmob Video Show"));
  EXPECT_FALSE(logged(engine::LogKind::Log, "===== KSDKAdmob Video 1111"));
  jvm().removeClass("lib.kelmar.ksdk.KELMARSDK$ExitAds");
  // A missing class reaches the caller as the same exception type as an error thrown by the
  // method, so one handler covers both.
  EXPECT_THROW(KELMARSDK::ExitAds::isExitAdReady(), jni::JavaException);
}

TEST_F(SdkTest, AMapSkipsThePairJavaRefusesAndLogsIt) {
  // The fake's map refuses this key from now on, also for the event at the end of the test.
  sdk->rejectMapKey("bad");
  auto map = BridgeUtil::getHashMapFromDictionary(Dict{{"a", "1"}, {"bad", "2"}, {"c", "3"}});
  EXPECT_EQ(FakeKelmarSdk::entriesOf(map), (Dict{{"a", "1"}, {"c", "3"}}));
  // Three puts for two entries: the refused pair was tried, and its failure did not stop the pair
  // after it.
  EXPECT_EQ(jvm().callLog().count("java.util.HashMap.put"), 3u);
  // One refused pair gives two error lines, one about the key and one from the conversion naming
  // the whole pair.
  EXPECT_EQ(log_.count(engine::LogKind::Error), 2u);
  EXPECT_TRUE(logged(engine::LogKind::Error, "cannot convert key bad"));
  EXPECT_TRUE(
      logged(engine::LogKind::Error, "getHashMapFromDictionary: error while trying to add KV [bad, 2]"));

  // The event still goes out with the pairs that made it.
  KELMARSDK::Analytics::FlurryLogEvent("E", std::map<std::string, std::string>{{"bad", "x"}, {"ok", "y"}});
  // Of the pairs bad and ok the event carries ok alone; a refused parameter costs that parameter,
  // not the event.
  EXPECT_EQ(sdk->analyticsEvents().back(), "FlurryLogEvent(E, {ok=y})");
}

TEST_F(SdkTest, InitApiHandlersRunOnTheSdkThread) {
  auto observer = std::make_shared<KelmarStageWrapper::InitApiObserver>();
  sdk->script([](auto& a) { a.apiInitAnswer = {{true, "ok"}}; });
  KELMARSDK::Api::apiInit(observer);
  // The answer runs on the Java side and becomes visible after this. No handler has been added
  // yet, so the log line below comes from the observer itself.
  jvm().runAllExecutors();
  EXPECT_TRUE(logged(engine::LogKind::Log, "True  ===== onAPiInit success:True message:ok"));

  std::vector<std::string> seen;
  std::thread::id thread;
  // The returned id is the key for removing the handler later. The handler captures locals of this
  // test by reference, so it must not be called once the test has ended.
  auto id = observer->addOnApiInitCalled([&](bool success, const std::string& message) {
    seen.push_back((success ? "yes " : "no ") + message);
    thread = std::this_thread::get_id();
  });
  sdk->fireApiInit(false, "down");
  jvm().runAllExecutors();
  EXPECT_EQ(seen, std::vector<std::string>{"no down"});
  // The handler runs on the thread that brought the answer. Code that must stay on the main thread
  // has to be handed over by the handler itself, unlike with the stream observers in the next
  // test.
  EXPECT_NE(thread, std::this_thread::get_id()) << "no hand-over to the main thread";
  EXPECT_TRUE(logged(engine::LogKind::Log, "False  ===== onAPiInit success:False message:down"));

  observer->removeOnApiInitCalled(id);
  sdk->fireApiInit(true, "again");
  jvm().runAllExecutors();
  // After the removal the third answer no longer reaches the handler, so the single entry from
  // before remains.
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(SdkTest, StreamAnswersArriveOnTheMainThread) {
  auto fyber = std::make_shared<KelmarStageWrapper::FyberObserver>();
  auto age = std::make_shared<K::AgeCheckObserver>();
  auto perm = std::make_shared<K::AskPermissionObserver>();
  // The tracker owns the three subscriptions, so it has to live as long as answers are to be
  // received.
  W::Functional::DisposableTracker tracker;
  const auto main = std::this_thread::get_id();
  std::vector<std::string> seen;
  bool allOnMain = true;
  // allOnMain can fall to false but never return to true, so one push on a wrong thread is enough
  // to fail the check at the end.
  auto note = [&](std::string text) {
    seen.push_back(std::move(text));
    allOnMain = allOnMain && std::this_thread::get_id() == main;
  };
  fyber->onOfferwallResult->subscribe(tracker, [&](const K::FyberResult& r) { note(toString(r)); });
  age->onAgeCheckCalled->subscribe(tracker, [&](const bool& b) { note(b ? "age yes" : "age no"); });
  perm->onAskPermissionCalled->subscribe(tracker, [&](const bool& b) { note(b ? "perm yes" : "perm no"); });

  // The age and permission answers are scripted and follow from the calls below, while the
  // offerwall answers are fired by hand after its observer has been handed over.
  sdk->script([](auto& a) {
    a.ageAnswer = true;
    a.permissionAnswer = false;
  });
  KELMARSDK::Offerwall::showOfferwall(fyber);
  KSDKAdmob::AdMobMediation::checkAgeEligibility(activity, age);
  KSDKAdmob::Util::askPermission(activity, perm);
  sdk->fireFyberCoins(40);
  sdk->fireFyberError("no offers");
  // This runs the SDK's side to the end, yet the values still sit in the main thread's queue. The
  // tick further down is what hands them to the subscribers.
  jvm().runAllExecutors();
  EXPECT_TRUE(seen.empty()) << "nothing is pushed before the main thread runs";
  engine_->tick(0.02f);
  // The order is that of the answers, not of the calls: the offerwall was called first, but its
  // coins and error were fired after the other two had been answered.
  EXPECT_EQ(seen, (std::vector<std::string>{"age yes", "perm no",
                                            "FyberResult(value: Right(FyberCoins(amount: 40)))",
                                            "FyberResult(value: Left(no offers))"}));
  EXPECT_TRUE(allOnMain);
  EXPECT_TRUE(logged(engine::LogKind::Warning, "AgeCheckObserver onAgeCheck-[True]"));
  // The log also records calls from Java into a proxy, with the thread they came on. The coins
  // entered on "sdk" although the subscriber saw them on the main thread, so the hand-over lies in
  // the observer.
  const auto proxyCalls = jvm().callLog().callsTo("onFyberCoinsReceived");
  ASSERT_EQ(proxyCalls.size(), 1u);
  EXPECT_EQ(proxyCalls[0].thread, "sdk");
}

TEST_F(SdkTest, TheSinksLoggersGoThroughTheSdkCalls) {
  namespace WA = com::quillbeam::WrenGame::Analytics;
  // The bundle holds one logger for each analytics service, and each goes through the same wrapper
  // calls as the direct events tested above.
  auto loggers = KelmarStageWrapper::SdkAnalyticsLoggers::make();
  loggers.td->TDLogEvent("Race_End");
  loggers.td->TDLogEvent("Race_End", WA::ParamMap{{"level", "4"}, {"coins", "20"}});
  loggers.flurry->FlurryLogEvent("Home");
  loggers.fb->logEvent("Home", WA::ParamMap{});
  // Leaving out the parameters gives null, and an empty ParamMap gives {}, so the difference
  // survives the extra layer. The pairs level and coins also keep their order.
  EXPECT_EQ(sdk->analyticsEvents(),
            (std::vector<std::string>{"TDLogEvent(Race_End, null, Race_End)",
                                      "TDLogEvent(Race_End, {level=4, coins=20}, Race_End)",
                                      "FlurryLogEvent(Home, null)", "logEvent(Home, {})"}));
}

// Notes each callback under a short name in the order of arrival, so that one comparison shows a
// missing, doubled or wrongly connected method.
class Video : public K::VideoCallback {
 public:
  std::vector<std::string> calls;
  void onVideoLoaded() override { calls.push_back("loaded"); }
  void onVideoFailToLoad() override { calls.push_back("failToLoad"); }
  void onVideoStarted() override { calls.push_back("started"); }
  void onVideoPlaybackError() override { calls.push_back("playbackError"); }
  void onVideoClicked() override { calls.push_back("clicked"); }
  void onVideoClosed() override { calls.push_back("closed"); }
  void onVideoCompleted() override { calls.push_back("completed"); }
};
// Does the same for the interstitial callbacks, with a list of its own so that a report sent to
// the wrong object would be seen.
class Interstitial : public K::InterstitialCallback {
 public:
  std::vector<std::string> calls;
  void onAdLoaded() override { calls.push_back("loaded"); }
  void onAdFailToLoaded() override { calls.push_back("failToLoaded"); }
  void onAdShown() override { calls.push_back("shown"); }
  void onAdClicked() override { calls.push_back("clicked"); }
  void onAdDismissed() override { calls.push_back("dismissed"); }
};

TEST_F(SdkTest, MediationCallbacksReachTheirVirtualsAndLoggingProxiesOnlyLog) {
  auto video = std::make_shared<Video>();
  auto inter = std::make_shared<Interstitial>();
  // Both callbacks are handed over in this one call, and the fake needs them before it can fire
  // anything at them.
  KSDKAdmob::AdMobMediation::init(activity, video, inter);
  EXPECT_TRUE(logged(engine::LogKind::Log, "===== KSDKAdmob init Video 11111"));
  // The names are those of the Java methods and are looked up as text, so a spelling such as
  // onAdFailToLoaded has to stay exactly as the interface has it.
  for (const char* m : {"onVideoLoaded", "onVideoFailToLoad", "onVideoStarted", "onVideoPlaybackError",
                        "onVideoClicked", "onVideoClosed", "onVideoCompleted"})
    sdk->fireVideo(m);
  for (const char* m : {"onAdLoaded", "onAdFailToLoaded", "onAdShown", "onAdClicked", "onAdDismissed"})
    sdk->fireInterstitial(m);
  jvm().runAllExecutors();
  // Seven reports went in and seven entries are expected in the same order, each from its own
  // virtual.
  EXPECT_EQ(video->calls, (std::vector<std::string>{"loaded", "failToLoad", "started", "playbackError",
                                                    "clicked", "closed", "completed"}));
  EXPECT_EQ(inter->calls,
            (std::vector<std::string>{"loaded", "failToLoaded", "shown", "clicked", "dismissed"}));

  auto winner = std::make_shared<KelmarStageWrapper::CheckIfWinnerObserver>();
  KELMARSDK::RewardMerchandise::checkIsUserWinner(winner);
  // The proxy is found by the SDK method it was passed to, then called by name with the given
  // arguments. The 64-bit integer crosses as a number and is logged bare, while the strings are
  // logged in quotes.
  sdk->fire("checkIsUserWinner", "onFailure", {std::string("d1"), std::string("d2"), std::int64_t{5}});
  sdk->fire("checkIsUserWinner", "onUnknown");
  jvm().runAllExecutors();
  EXPECT_TRUE(logged(engine::LogKind::Log, R"(CheckIfWinnerObserver.onFailure("d1", "d2", 5))"));
  // The unknown method fails inside the "sdk" executor, which keeps the failure in its list, so it
  // does not surface in the test's own code. The count of 1 also shows that the onFailure call
  // before it went through without an error.
  EXPECT_EQ(jvm().executor("sdk").failures().size(), 1u) << "a method the interface lacks is Java's error";
}

}  // namespace
