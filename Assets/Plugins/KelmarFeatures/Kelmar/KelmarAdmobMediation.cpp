/*
 * Shows interstitial, rewarded and exit ads through the SDK and turns its callbacks into values
 * and futures. The constructor starts the SDK at once or after the permission answer, handing it
 * the two callback objects. Their methods move to the main thread, where they update availability
 * or push an ad's end into a subject. A show checks the operation mode, then the SDK's own
 * availability, and returns a future for the next pushed end, limited by a timeout. The tracker
 * ties these waits to the life of the mediation.
 */
#include "Assets/Plugins/KelmarFeatures/Kelmar/KelmarAdmobMediation.hpp"

#include <fmt/format.h>

#include "Assets/Plugins/KelmarFeatures/Ads/OperationModeExts.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/NextValue.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/KELMARSDK.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/KSDKAdmob.hpp"
#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/Activity.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeContext.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/platform/java/JavaClass.hpp"

namespace com::quillbeam::WrenGame::kelmar {

namespace W = ::com::quillbeam::WrenLib;
using KelmarStageWrapper::KELMARSDK;
using KelmarStageWrapper::KSDKAdmob;
using W::Concurrent::Future;
using W::Data::Duration;
using W::Logger::ILogExts::debug;
using W::Logger::ILogExts::isDebug;
namespace Modes = AdNetworks::OperationModeExts;

namespace {

constexpr const char* kClassName = "com.quillbeam.WrenGame.kelmar.KelmarAdmobMediation";

void logCallback(const char* callback, const char* method) {
  // For onVideoLoaded the line ends in "|KelmarRewardedCallback #onVideoLoaded". The inner format
  // string is put together at run time, hence fmt::runtime, so a method name must not contain
  // braces.
  if (auto log = W::Logger::Log::d(); isDebug(log))
    debug(*log, fmt::format("{0}|{1}", kClassName,
                            fmt::format(fmt::runtime(std::string("{0} #") + method), callback)));
}

// Runs a callback's work on the main thread (at once when already there), after its debug line; the
// proxy stays alive until the work has run.
void onMainThread(std::shared_ptr<::engine::java::InterfaceProxy> self, const char* callback,
                  const char* method, Act<> work) {
  // The two names are captured as bare pointers and may be read later, so callers must pass string
  // literals or other text that lives as long.
  W::Concurrent::ASync::OnMainThread(
      [self = std::move(self), callback, method, work = std::move(work)] {
        logCallback(callback, method);
        work();
      },
      true);
}

const std::shared_ptr<::engine::java::JavaObject>& activityJava() {
  return W::Android::AndroidActivity::activity()->java;
}

}  // namespace

// Longest wait for an interstitial's end report before the result becomes errorShowing.
const Duration KelmarAdmobMediation::interstitialTimeout = Duration::fromSeconds(5);
const Duration KelmarAdmobMediation::rewardedTimeout = Duration::fromSeconds(10);

// ---- callbacks ---------------------------------------------------------------------------------

KelmarAdmobMediation::KelmarRewardedCallback::KelmarRewardedCallback()
    : available(W::Reactive::RxRef<bool>::a(false)), onAdClosed(W::Reactive::Subject<AdCloseResult>::a()) {}

void KelmarAdmobMediation::KelmarRewardedCallback::onMain(const char* method, Act<> work) {
  // shared_from_this requires the callback object to be owned by a shared_ptr, which the
  // mediation's make_shared provides.
  onMainThread(shared_from_this(), "KelmarRewardedCallback", method, std::move(work));
}

void KelmarAdmobMediation::KelmarRewardedCallback::onVideoLoaded() {
  // Captures the availability value itself, so the work does not need to reach it through this
  // object.
  onMain("onVideoLoaded", [a = available] { a->setValue(true); });
}
void KelmarAdmobMediation::KelmarRewardedCallback::onVideoFailToLoad() {
  onMain("onVideoFailToLoad", [a = available] { a->setValue(false); });
}
void KelmarAdmobMediation::KelmarRewardedCallback::onVideoStarted() {
  // A started video no longer counts as available; the flag stays down until onVideoLoaded raises
  // it again.
  onMain("onVideoStarted", [a = available] { a->setValue(false); });
}
void KelmarAdmobMediation::KelmarRewardedCallback::onVideoPlaybackError() {
  // Pushes an end without touching the flag, which onVideoStarted has already lowered if playback
  // began.
  onMain("onVideoPlaybackError", [s = onAdClosed] { s->push(AdCloseResult::playbackError); });
}
void KelmarAdmobMediation::KelmarRewardedCallback::onVideoClicked() {
  onMain("onVideoClicked", [a = available] { a->setValue(false); });
}
void KelmarAdmobMediation::KelmarRewardedCallback::onVideoClosed() {
  onMain("onVideoClosed", [s = onAdClosed] { s->push(AdCloseResult::closed); });
}
void KelmarAdmobMediation::KelmarRewardedCallback::onVideoCompleted() {
  // showVideo takes only the next pushed end. If this arrives before onVideoClosed, the result is
  // finished and the later closed no longer changes it; in the opposite order the result is
  // closed.
  onMain("onVideoCompleted", [s = onAdClosed] { s->push(AdCloseResult::finished); });
}

KelmarAdmobMediation::KelmarInterstitialCallback::KelmarInterstitialCallback()
    : onAdClosed(W::Reactive::Subject<AdCloseResult>::a()), available(W::Reactive::RxRef<bool>::a(false)) {}

void KelmarAdmobMediation::KelmarInterstitialCallback::onMain(const char* method, Act<> work) {
  onMainThread(shared_from_this(), "KelmarInterstitialCallback", method, std::move(work));
}

void KelmarAdmobMediation::KelmarInterstitialCallback::onAdLoaded() {
  onMain("onAdLoaded", [a = available] { a->setValue(true); });
}
void KelmarAdmobMediation::KelmarInterstitialCallback::onAdFailToLoaded() {
  onMain("onAdFailToLoaded", [a = available] { a->setValue(false); });
}
void KelmarAdmobMediation::KelmarInterstitialCallback::onAdShown() {
  // An interstitial counts as finished as soon as it is shown, not when the player dismisses it.
  // The flag then drops until the next onAdLoaded.
  onMain("onAdShown", [s = onAdClosed, a = available] {
    s->push(AdCloseResult::finished);
    a->setValue(false);
  });
}
void KelmarAdmobMediation::KelmarInterstitialCallback::onAdClicked() {
  // The empty work is deliberate in effect: the click leaves only its debug line and changes
  // neither flag nor result.
  onMain("onAdClicked", [] {});
}
void KelmarAdmobMediation::KelmarInterstitialCallback::onAdDismissed() {
  // Decides a show's result only when it comes before onAdShown; after that the waiting future
  // already holds finished.
  onMain("onAdDismissed", [s = onAdClosed] { s->push(AdCloseResult::skipped); });
}

// ---- the mediation -----------------------------------------------------------------------------

KelmarAdmobMediation::KelmarAdmobMediation(
    std::shared_ptr<W::Reactive::IRxVal<OperationMode>> operationMode,
    const std::shared_ptr<AskPermissionObserver>& askPermissionObserver, bool waitForPermissions,
    std::shared_ptr<W::Concurrent::ITimeContext> clock)
    : rewardedAdCallback_(std::make_shared<KelmarRewardedCallback>()),
      interstitialCallback_(std::make_shared<KelmarInterstitialCallback>()),
      operationMode_(std::move(operationMode)),
      clock_(clock ? std::move(clock) : W::Concurrent::TimeContext::unscaledTime()) {
  // Combines both inputs, so a change of either one updates the result: a loaded video in a mode
  // that forbids rewarded ads still reads as unavailable.
  videoAvailable_ =
      W::Reactive::RxValOps::zip(rewardedAdCallback_->available, operationMode_,
                                 [](bool a, OperationMode m) { return a && Modes::showRewarded(m); });
  interstitialAvailable_ =
      W::Reactive::RxValOps::zip(interstitialCallback_->available, operationMode_,
                                 [](bool a, OperationMode m) { return a && Modes::showInterstitial(m); });

  // Passes the current debug setting to the SDK once, before the SDK is started below.
  auto log = W::Logger::Log::d();
  ::engine::java::JavaClass::forName("com.kelmar.admobksdk.utils.KSDKUtils")
      ->callStatic("showLog", {isDebug(log)});
  if (isDebug(log)) debug(*log, fmt::format("{0} #init", "IKelmarMediation"));

  // While the answer is awaited the SDK is not initialised. The handler captures the shared flag
  // and callbacks instead of the mediation, so it holds no pointer to an object that may be gone.
  if (waitForPermissions) {
    // The first answer starts the SDK, whatever it is.
    nextValue<bool>(askPermissionObserver->onAskPermissionCalled, *tracker_)
        .onComplete([started = sdkStarted_, video = rewardedAdCallback_,
                     interstitial = interstitialCallback_](bool) { startSdk(started, video, interstitial); });
  } else {
    startSdk(sdkStarted_, rewardedAdCallback_, interstitialCallback_);
  }
}

KelmarAdmobMediation::~KelmarAdmobMediation() {
  // Ends the waits registered with the tracker. The callback objects are shared with the SDK start
  // and can outlive the mediation.
  tracker_->Dispose();
}

void KelmarAdmobMediation::startSdk(const std::shared_ptr<bool>& started,
                                    const std::shared_ptr<KelmarRewardedCallback>& video,
                                    const std::shared_ptr<KelmarInterstitialCallback>& interstitial) {
  // The flag is set before the work is handed to the UI thread, so a second call returns here even
  // if the first initialisation has not run yet.
  if (*started) return;
  *started = true;
  // Both init calls run in one piece of UI-thread work, and the activity is looked up there, not
  // when startSdk is called.
  W::Android::AndroidActivity::runOnUI([video, interstitial] {
    if (auto log = W::Logger::Log::d(); isDebug(log))
      debug(*log, fmt::format("{0} #onAskPermissionCalled", "IKelmarMediation"));
    KSDKAdmob::AdMobMediation::init(activityJava(), video, interstitial);
    KELMARSDK::ExitAds::init(activityJava());
  });
}

IKelmarMediation::ShowResult KelmarAdmobMediation::showInterstitial(const std::string& placementName) {
  // Read once, so the check and the logged mode agree.
  const OperationMode mode = operationMode_->value();
  if (!Modes::showInterstitial(mode)) {
    if (auto log = W::Logger::Log::d(); isDebug(log))
      debug(*log,
            fmt::format("Interstitial not shown, because {0} are in {1}", "OperationMode", toString(mode)));
    return ShowResult();
  }
  // Logged before availability is checked, so a request that finds no ad is still recorded, while
  // one stopped by the operation mode is not.
  KSDKAdmob::AdMobMediation::logSpotIndex(placementName, 0);
  if (!KSDKAdmob::AdMobMediation::isInterstitialAdAvailable()) return ShowResult();

  if (KSDKAdmob::AdMobMediation::isInterstitialAdAvailable())
    KSDKAdmob::AdMobMediation::showAdMobInterstitial();
  auto closed = nextValue<AdCloseResult>(interstitialCallback_->onAdClosed, *tracker_);
  // Whichever comes first completes the future: the pushed end or the timeout measured on clock_.
  return ShowResult(Future<>::timeout2<AdCloseResult>(
      closed, interstitialTimeout, [] { return AdCloseResult::errorShowing; },
      W::Functional::Option<std::shared_ptr<W::Concurrent::ITimeContext>>(clock_)));
}

IKelmarMediation::ShowResult KelmarAdmobMediation::showVideo(const std::string& spotName) {
  const OperationMode mode = operationMode_->value();
  if (!Modes::showRewarded(mode)) {
    if (auto log = W::Logger::Log::d(); isDebug(log))
      debug(*log, fmt::format("Rewarded not shown, because {0} are in {1}", "OperationMode", toString(mode)));
    return ShowResult();
  }
  KSDKAdmob::AdMobMediation::logSpotIndex(spotName, 1);
  // Asks the SDK directly; the flag behind videoAvailable serves observers and is not consulted
  // here.
  if (!KSDKAdmob::AdMobMediation::isVideoAdAvailable()) return ShowResult();

  // Listening starts before the show call: the SDK may answer inside it.
  auto closed = nextValue<AdCloseResult>(rewardedAdCallback_->onAdClosed, *tracker_);
  KSDKAdmob::AdMobMediation::showAdMobRewardedVideo();
  auto result = Future<>::timeout2<AdCloseResult>(
      closed, rewardedTimeout, [] { return AdCloseResult::errorShowing; },
      W::Functional::Option<std::shared_ptr<W::Concurrent::ITimeContext>>(clock_));
  // Only observes the result for the log. The logger is captured, so the line goes to the one that
  // was current at the show call.
  if (auto log = W::Logger::Log::d(); isDebug(log))
    result.onComplete([log](const AdCloseResult& r) {
      debug(*log, "KelmarApi showVideo result: " + W::Functional::text(r));
    });
  return ShowResult(result);
}

void KelmarAdmobMediation::showExitAd() {
  if (auto log = W::Logger::Log::d(); isDebug(log))
    debug(*log, fmt::format("{0} #showExitAd -> isExitAdReady = {1}", "IKelmarMediation",
                            KELMARSDK::ExitAds::isExitAdReady() ? "True" : "False"));
  // Without a ready ad the call does nothing, and the caller gets no sign of it.
  if (KELMARSDK::ExitAds::isExitAdReady()) KELMARSDK::ExitAds::showExitAd();
}

}  // namespace com::quillbeam::WrenGame::kelmar
