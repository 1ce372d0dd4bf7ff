// The ad mediation over the fake SDK: one table of shows (kind, ads mode, availability, what the SDK
// reports after the show, time scale, time waited) -> (result, SDK calls); then the availability value,
// the SDK start and the no-op mediation.
#include <gtest/gtest.h>

#include "Assets/Plugins/KelmarFeatures/Kelmar/KelmarAdmobMediation.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/NoOpKelmarMediation.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "KelmarFixture.hpp"

namespace kelmar_test {
namespace {

namespace K = com::quillbeam::WrenGame::kelmar;
using K::AdCloseReason;

enum class Kind { Rewarded, Interstitial, Exit };

// There are two levels of absence here. An empty option means that no result is to be expected,
// while an option holding an unfinished future means that a show is running and has not been
// answered.
std::string resultText(const K::IKelmarMediation::ShowResult& r) {
  if (r.isNone()) return "nothing shown";
  auto v = r.get().value();
  return v.isSome() ? toString(v.get().reason) : "waiting";
}

class MediationTest : public KelmarFixture {
 protected:
  // Nobody outside can reach this observer, so a mediation made with waitForPermissions set would
  // never get its answer. The delivery lets the SDK start run at once, so a test that clears the
  // call log afterwards sees just the calls of its shows.
  std::shared_ptr<K::KelmarAdmobMediation> make(bool waitForPermissions = false) {
    auto observer = std::make_shared<K::AskPermissionObserver>();
    auto m = std::make_shared<K::KelmarAdmobMediation>(mode, observer, waitForPermissions);
    deliver();
    return m;
  }
};

TEST_F(MediationTest, ShowsByModeAvailabilityOutcomeAndTimeout) {
  // A row gives the state before the show, the reports the SDK sends after it and the time that
  // then passes. `result` is read after that time, but `calls` is what the show itself did at
  // once.
  struct Case {
    Kind kind;
    Mode mode;
    bool ready;
    Calls reported;  // by the SDK after the show call
    float timeScale;
    float wait;  // unscaled seconds after the show
    std::string result;
    Calls calls;  // the mediation's SDK calls for the show
  };
  // The lists are compared with order and arguments. The spot is logged before availability is
  // asked, so a show without an ad still leaves its spot line, as the next list shows.
  const Calls rewardedShown = {"KSDKAdMob$AdMobMediation.logSpotIndex(\"Revive\", 1)",
                               "KSDKAdMob$AdMobMediation.isVideoAdAvailable()",
                               "KSDKAdMob$AdMobMediation.showAdMobRewardedVideo()"};
  const Calls rewardedNoAd = {"KSDKAdMob$AdMobMediation.logSpotIndex(\"Revive\", 1)",
                              "KSDKAdMob$AdMobMediation.isVideoAdAvailable()"};
  // A ready interstitial is asked for its availability twice before it is shown, while one that is
  // not ready is asked once, as in the list below. Dropping either question would change this
  // list.
  const Calls interShown = {"KSDKAdMob$AdMobMediation.logSpotIndex(\"Result_Screen\", 0)",
                            "KSDKAdMob$AdMobMediation.isInterstitialAdAvailable()",
                            "KSDKAdMob$AdMobMediation.isInterstitialAdAvailable()",
                            "KSDKAdMob$AdMobMediation.showAdMobInterstitial()"};
  const Calls interNoAd = {"KSDKAdMob$AdMobMediation.logSpotIndex(\"Result_Screen\", 0)",
                           "KSDKAdMob$AdMobMediation.isInterstitialAdAvailable()"};
  const Calls exitShown = {"KELMARSDK$ExitAds.isExitAdReady()", "KELMARSDK$ExitAds.showExitAd()"};
  // The first closing report decides the result. Here completed comes before closed and gives
  // "Finished"; the row with the two swapped gives "Closed", and the later completed changes
  // nothing.
  const Calls watched = {"onVideoStarted", "onVideoCompleted", "onVideoClosed"};
  // The waits stand on either side of the timeouts. A rewarded show still waits after 9.8 s and
  // has given up after 10.1 s, so its limit is about 10 s; an interstitial waits at 4.8 s and has
  // given up at 5.1 s, so its limit is about 5 s. Rows stopped by the mode expect an empty call
  // list: not even the spot is logged.
  const std::vector<Case> cases = {
      // Rewarded: watched to the end, closed early, failing, never answered, under the mode gate.
      {Kind::Rewarded, Mode::AllAds, true, watched, 1, 0.5f, "Finished", rewardedShown},
      {Kind::Rewarded, Mode::OnlyRewardedAds, true, watched, 1, 0.5f, "Finished", rewardedShown},
      {Kind::Rewarded,
       Mode::AllAds,
       true,
       {"onVideoStarted", "onVideoClosed", "onVideoCompleted"},
       1,
       0.5f,
       "Closed",
       rewardedShown},
      {Kind::Rewarded, Mode::AllAds, true, {"onVideoPlaybackError"}, 1, 0.5f, "PlaybackError", rewardedShown},
      {Kind::Rewarded, Mode::AllAds, true, {"onVideoStarted"}, 1, 9.8f, "waiting", rewardedShown},
      {Kind::Rewarded, Mode::AllAds, true, {"onVideoStarted"}, 1, 10.1f, "CallbackTimeout", rewardedShown},
      // Paused game (the revive popup holds time scale 0): the timeout still runs.
      {Kind::Rewarded, Mode::AllAds, true, {}, 0, 10.1f, "CallbackTimeout", rewardedShown},
      {Kind::Rewarded, Mode::AllAds, true, watched, 0, 0.5f, "Finished", rewardedShown},
      {Kind::Rewarded, Mode::AllAds, false, {}, 1, 0.5f, "nothing shown", rewardedNoAd},
      {Kind::Rewarded, Mode::NoAds, true, watched, 1, 0.5f, "nothing shown", {}},
      // Interstitial: shown, dismissed without a shown report, never answered, mode gate.
      {Kind::Interstitial,
       Mode::AllAds,
       true,
       {"onAdShown", "onAdDismissed"},
       1,
       0.5f,
       "Finished",
       interShown},
      {Kind::Interstitial,
       Mode::AllAds,
       true,
       {"onAdClicked", "onAdDismissed"},
       1,
       0.5f,
       "Skipped",
       interShown},
      {Kind::Interstitial, Mode::AllAds, true, {}, 1, 4.8f, "waiting", interShown},
      {Kind::Interstitial, Mode::AllAds, true, {}, 1, 5.1f, "CallbackTimeout", interShown},
      {Kind::Interstitial, Mode::AllAds, true, {}, 0, 5.1f, "CallbackTimeout", interShown},
      {Kind::Interstitial, Mode::AllAds, false, {}, 1, 0.5f, "nothing shown", interNoAd},
      {Kind::Interstitial, Mode::OnlyRewardedAds, true, {"onAdShown"}, 1, 0.5f, "nothing shown", {}},
      {Kind::Interstitial, Mode::NoAds, true, {"onAdShown"}, 1, 0.5f, "nothing shown", {}},
      // Exit ad: shown when ready, whatever the mode; nothing comes back.
      {Kind::Exit, Mode::NoAds, true, {}, 1, 0.5f, "nothing shown", exitShown},
      {Kind::Exit, Mode::AllAds, false, {}, 1, 0.5f, "nothing shown", {"KELMARSDK$ExitAds.isExitAdReady()"}},
  };
  // Below debug level: the exit ad asks the SDK once (a debug line asks it once more).
  W::Logger::Log::d()->setLevel(W::Logger::Log::Level::INFO);
  int row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE("row " + std::to_string(row++));
    mode->setValue(c.mode);
    sdk->script([&](auto& a) {
      // All three kinds share one readiness, but the reports go to the kind under test alone, so
      // the other callback stays silent.
      a.videoReady = a.interstitialReady = a.exitAdReady = c.ready;
      a.videoShowCallbacks = c.kind == Kind::Rewarded ? c.reported : Calls{};
      a.interstitialShowCallbacks = c.kind == Kind::Interstitial ? c.reported : Calls{};
    });
    auto m = make();
    // Cleared after make(), so that the calls of the SDK start do not mix with those of the show.
    jvm().callLog().clear();
    engine_->time().setTimeScale(c.timeScale);
    // An exit ad returns nothing, so `r` stays empty and its rows read "nothing shown" even when
    // the ad was put on screen. Their call list is what tells the two cases apart.
    K::IKelmarMediation::ShowResult r;
    if (c.kind == Kind::Rewarded) r = m->showVideo("Revive");
    if (c.kind == Kind::Interstitial) r = m->showInterstitial("Result_Screen");
    if (c.kind == Kind::Exit) m->showExitAd();
    // Taken before any time passes, so the list holds just what the show called directly.
    const Calls calls = sdkCalls({"KSDKAdMob$AdMobMediation", "KELMARSDK$ExitAds"});
    pass(c.wait);
    EXPECT_EQ(resultText(r), c.result);
    EXPECT_EQ(calls, c.calls);
    engine_->time().setTimeScale(1.0f);
    // Eleven seconds is longer than both timeouts. The time scale goes back to normal first, so
    // that the next row's mediation is made under ordinary time.
    pass(11);  // nothing of this row is left waiting for the next
  }
}

TEST_F(MediationTest, AResultCountsOnlyForTheShowThatIsWaiting) {
  sdk->script([](auto& a) { a.videoReady = true; });
  auto m = make();
  // Pushed while nobody waits: seen by no show.
  sdk->fireVideo("onVideoCompleted");
  // The stray report has to be delivered before the show begins. Left in the queue, it would
  // arrive while the show is waiting and finish it.
  deliver();
  auto first = m->showVideo("Revive");
  pass(10.1f);
  EXPECT_EQ(resultText(first), "CallbackTimeout");
  // The late report of the first show goes to the show waiting at that moment (the SDK gives no way to
  // tell its videos apart).
  auto second = m->showVideo("Revive");
  sdk->fireVideo("onVideoClosed");
  pass(0.2f);
  EXPECT_EQ(resultText(second), "Closed");
}

TEST_F(MediationTest, AvailabilityFollowsTheCallbacksAndTheMode) {
  auto m = make();
  auto video = m->videoAvailable();
  auto inter = m->interstitialAvailable();
  // Before the first loaded report nothing counts as available.
  EXPECT_FALSE(video->value());
  struct Step {
    std::string callback;
    Mode mode;
    bool video, interstitial;
  };
  // The steps build on each other, so their order matters. An empty callback changes the mode
  // alone: after both ads have loaded, OnlyRewardedAds hides the interstitial and NoAds hides
  // both, yet returning to AllAds brings both back without a new load. Starting, clicking or
  // failing to load a video makes it unavailable until the next onVideoLoaded.
  const std::vector<Step> steps = {
      {"onVideoLoaded", Mode::AllAds, true, false},
      {"onAdLoaded", Mode::AllAds, true, true},
      {"", Mode::OnlyRewardedAds, true, false},
      {"", Mode::NoAds, false, false},
      {"", Mode::AllAds, true, true},
      {"onVideoStarted", Mode::AllAds, false, true},
      {"onVideoLoaded", Mode::AllAds, true, true},
      {"onVideoClicked", Mode::AllAds, false, true},
      {"onVideoLoaded", Mode::AllAds, true, true},
      {"onVideoFailToLoad", Mode::AllAds, false, true},
      {"onAdShown", Mode::AllAds, false, false},
      {"onAdLoaded", Mode::AllAds, false, true},
      {"onAdFailToLoaded", Mode::AllAds, false, false},
      {"onAdDismissed", Mode::AllAds, false, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.callback + " " + toString(s.mode));
    // The prefix picks the callback object to fire on, and an empty name matches neither.
    if (s.callback.starts_with("onVideo")) sdk->fireVideo(s.callback);
    if (s.callback.starts_with("onAd")) sdk->fireInterstitial(s.callback);
    // The mode is set before the delivery, so the expected values are those after both the report
    // and the new mode have taken effect.
    mode->setValue(s.mode);
    deliver();
    EXPECT_EQ(video->value(), s.video);
    EXPECT_EQ(inter->value(), s.interstitial);
  }
}

TEST_F(MediationTest, TheSdkStartsOnceOnTheUiThreadAtTheFirstPermissionAnswer) {
  auto observer = std::make_shared<K::AskPermissionObserver>();
  auto m = std::make_shared<K::KelmarAdmobMediation>(mode, observer, true);
  deliver();
  // While the answer is outstanding the mediation is not started, but showLog has already been
  // called.
  EXPECT_EQ(jvm().callLog().count("com.kelmar.admobksdk.KSDKAdMob$AdMobMediation.init"), 0u);
  EXPECT_EQ(jvm().callLog().count("showLog"), 1u);
  observer->onAskPermission(false);  // a refusal starts it too
  deliver();
  // The second answer must not start the SDK again; exactly one init is expected after both.
  observer->onAskPermission(true);
  deliver();
  auto inits = jvm().callLog().callsTo("com.kelmar.admobksdk.KSDKAdMob$AdMobMediation.init");
  ASSERT_EQ(inits.size(), 1u);
  EXPECT_EQ(inits[0].thread, "ui");
  EXPECT_EQ(jvm().callLog().callsTo("lib.kelmar.ksdk.KELMARSDK$ExitAds.init").size(), 1u);
  EXPECT_TRUE(m->sdkStartRequested());
}

TEST_F(MediationTest, CallbackLinesAreWrittenAtDebugLevelOnly) {
  auto m = make();
  // The level is changed after the mediation was made and again further down, so it has to be
  // looked up at each callback and not kept from construction.
  W::Logger::Log::d()->setLevel(W::Logger::Log::Level::DEBUG);
  sdk->fireInterstitial("onAdShown");
  deliver();
  EXPECT_TRUE(log_.contains(engine::LogKind::Log,
                            "com.quillbeam.WrenGame.kelmar.KelmarAdmobMediation|KelmarInterstitialCallback "
                            "#onAdShown"));
  W::Logger::Log::d()->setLevel(W::Logger::Log::Level::INFO);
  sdk->fireVideo("onVideoLoaded");
  deliver();
  EXPECT_FALSE(log_.contains(engine::LogKind::Log, "KelmarRewardedCallback #onVideoLoaded"));
}

TEST_F(MediationTest, TheNoOpMediationLetsEveryShowSucceedAtOnceWhateverTheMode) {
  auto& noOp = K::NoOpKelmarMediation::instance();
  // The comparison covers the whole result, with its text and empty last part, and not the reason
  // alone.
  const auto expected = K::AdCloseResult(AdCloseReason::Finished, "test", W::Functional::None{});
  // Nothing is delivered and no time passes here, so the results must be complete when the calls
  // return.
  for (auto r : {noOp.showVideo("Revive"), noOp.showInterstitial("Result_Screen")}) {
    ASSERT_TRUE(r.isSome());
    EXPECT_EQ(r.get().value(), W::Functional::Option<K::AdCloseResult>(expected));
  }
  EXPECT_TRUE(noOp.videoAvailable()->value());
  EXPECT_EQ(&noOp, &K::NoOpKelmarMediation::instance());
}

}  // namespace
}  // namespace kelmar_test
