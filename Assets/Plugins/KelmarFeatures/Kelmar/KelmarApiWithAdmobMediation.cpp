/*
 * Starts the SDK with ads along two separate chains of answers. The start answer goes from the
 * SDK's callback to the UI thread and then to the main thread, where the future of the API
 * completes. The age answer completes a promise inside the API object, which either lets the
 * mediation start or opens the way to the permission request. Listeners have to be in place before
 * the SDK calls that answer them, so init builds the API before it asks for the age, and adds the
 * start listener before apiInit.
 */
#include "Assets/Plugins/KelmarFeatures/Kelmar/KelmarApiWithAdmobMediation.hpp"

#include <fmt/format.h>

#include "Assets/Plugins/KelmarFeatures/Kelmar/KelmarHelpers.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/AgeCheckObserver.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/InitApiObserver.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/KELMARSDK.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/KSDKAdmob.hpp"
#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/Activity.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyValExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "engine/log/Log.hpp"

namespace com::quillbeam::WrenGame::kelmar {

namespace W = ::com::quillbeam::WrenLib;
using KelmarStageWrapper::KELMARSDK;
using KelmarStageWrapper::KSDKAdmob;
using W::Concurrent::Future;
using W::Concurrent::Promise;
using W::Functional::Unit;

namespace {

const char* yesNo(bool b) {
  return b ? "True" : "False";
}

const std::shared_ptr<::engine::java::JavaObject>& activityJava() {
  return W::Android::AndroidActivity::activity()->java;
}

}  // namespace

KelmarApi::ApiFuture KelmarApiWithAdmobMediation::init(
    std::shared_ptr<W::Reactive::IRxVal<AdNetworks::OperationMode>> operationMode, bool isFirstSession,
    bool waitForPermissions, W::Functional::Option<KelmarApi::BakedData> bakedData) {
  engine::Log::warning(fmt::format("==== KelmarApiWithAdmobMediation.init waitForPermissions[{0}]",
                                   yesNo(waitForPermissions)));
  auto initApiObserver = std::make_shared<KelmarStageWrapper::InitApiObserver>();
  engine::Log::warning(fmt::format("initApiObserver {0}", initApiObserver->toString()));
  auto ageCheckObserver = std::make_shared<AgeCheckObserver>();
  // Shared with the API built below: this log listener and the API's own age subscription both end
  // when the API's destructor disposes the tracker.
  auto tracker = std::make_shared<W::Functional::DisposableTracker>();
  engine::Log::warning("====  ageCheckObserver.onAgeCheckCalled.subscription");
  ageCheckObserver->onAgeCheckCalled->subscribe(*tracker, [](const bool& v) {
    engine::Log::warning(fmt::format("ageCheckObserver.onAgeCheckCalled fired-[{0}]", yesNo(v)));
  });

  std::shared_ptr<Promise<std::shared_ptr<IKelmarAPI>>> promise;
  auto future = Future<std::shared_ptr<IKelmarAPI>>::async(promise);

  engine::Log::warning("==== KELMARSDK.Api.apiInit");
  engine::Log::warning("==== new KelmarApiWithAdmobMediation");
  // The constructor subscribes to onAgeCheckCalled, so the API has to exist before
  // checkAgeEligibility; an age answer that came first could find only the log listener. From here
  // on the start listener's captured copy of `api` is what keeps the object alive once init has
  // returned.
  auto api =
      std::make_shared<KelmarApiWithAdmobMediation>(operationMode, isFirstSession, waitForPermissions,
                                                    ageCheckObserver->onAgeCheckCalled, bakedData, tracker);
  engine::Log::warning("==== checkAgeEligibility");
  KSDKAdmob::AdMobMediation::checkAgeEligibility(activityJava(), ageCheckObserver);
  engine::Log::warning("==== ASYNC");
  // The answer comes on an SDK thread; the SDK wants its start on the UI thread, and futures live on the
  // main thread. A failed start is only logged: the game goes on with what the SDK offers.
  initApiObserver->addOnApiInitCalled([promise, api](bool success, const std::string& message) {
    W::Android::AndroidActivity::runOnUI([promise, api, success, message] {
      if (auto log = W::Logger::Log::d(); W::Logger::ILogExts::isDebug(log))
        W::Logger::ILogExts::debug(*log, fmt::format("{0} #onApiInitCalled -> success: {1} message: {2}",
                                                     "IKelmarAPI", yesNo(success), message));
      engine::Log::warning("==== KELMARSDK.initializeKSDK");
      KELMARSDK::initializeKSDK(activityJava());
      // Queued after initializeKSDK, so whoever receives the API can rely on that call having been
      // made. With tryComplete a repeated start answer leaves the completed future as it is.
      W::Concurrent::ASync::OnMainThread([promise, api] { promise->tryComplete(api); }, true);
    });
  });
  KELMARSDK::Api::apiInit(initApiObserver);
  return future;
}

KelmarApiWithAdmobMediation::KelmarApiWithAdmobMediation(
    std::shared_ptr<W::Reactive::IRxVal<AdNetworks::OperationMode>> operationMode, bool /*isFirstSession*/,
    bool waitForPermissions, const std::shared_ptr<W::Reactive::IRxObservable<bool>>& ageCheckCalled,
    W::Functional::Option<KelmarApi::BakedData> bakedData,
    std::shared_ptr<W::Functional::DisposableTracker> tracker)
    : tracker_(tracker ? std::move(tracker) : std::make_shared<W::Functional::DisposableTracker>()),
      isPermissionPopUpAvailable_(W::Data::PrefVal<>::player()->boolean(kPopUpAvailableKey, true)) {
  engine::Log::info("==== KelmarApiWithAdmobMediation cunstructor ");
  askPermissionObserver_ = std::make_shared<AskPermissionObserver>();
  // The mediation gets the same observer that the age listener and the permission request use.
  // That is how a push of true for an under-age player, or the SDK's own answer, reaches it.
  mediation_ = std::make_shared<KelmarAdmobMediation>(std::move(operationMode), askPermissionObserver_,
                                                      waitForPermissions);
  offerWall_ = std::make_shared<RealKelmarOfferWall>();

  engine::Log::info("==== before Future.asyn ");
  // Turns the stream of age answers into a one-time future, which both the listener below and the
  // lazy permission step can wait on, whether the answer is already there or still to come.
  std::shared_ptr<Promise<bool>> agePromise;
  auto ageChecked = Future<bool>::async(agePromise);
  // The first answer wins; later ones are only logged by the observer.
  ageCheckCalled->subscribe(*tracker_, [agePromise](const bool& v) { agePromise->tryComplete(v); });
  // Captures the observer and not `this`, so the callback does not depend on the API still being
  // alive.
  ageChecked.onComplete([observer = askPermissionObserver_](bool v) {
    engine::Log::info("==== ageChecked.onComplete ");
    // Under the age limit nothing is asked: the mediation starts as if the step had answered.
    if (!v) observer->onAskPermissionCalled->push(true);
    engine::Log::warning(fmt::format("ageCheckedF.onComplete - [{0}]", yesNo(v)));
  });

  // Nothing in here runs until strict() is first called. The captures are shared pointers and
  // values, not `this`, so a step under way can finish after the API is gone.
  askForPermissions_ = W::Functional::F::lazy(
      [ageChecked, popUp = isPermissionPopUpAvailable_, observer = askPermissionObserver_, bakedData] {
        return ageChecked.flatMap([popUp, observer, bakedData](bool v) {
          engine::Log::info("==== ageChecked flatMap ");
          engine::Log::warning(fmt::format("ageChecked.flatMap(askForPermissions-[{0}]", yesNo(v)));
          // No request goes to the SDK in this case; the mediation learns of it from the
          // onComplete listener above, which pushes true to the observer.
          if (!v) return Future<Unit>::successful(Unit{});
          // The promise travels into requestPermissions and is completed there, so when the dialog
          // is shown this future stays pending until the player presses the button or the dialog
          // fails.
          return Future<Unit>::async([&](std::shared_ptr<Promise<Unit>> p) {
            W::Concurrent::ASync::OnMainThread(
                [popUp, observer, bakedData, p] { requestPermissions(popUp, observer, bakedData, p); }, true);
          });
        });
      });
  engine::Log::info("==== ageChecked map ");
  // Forced here, the step still waits for the age answer before it does anything. When
  // waitForPermissions is true the holder of the API must call strict() itself, as KelmarApi::init
  // does.
  if (!waitForPermissions) askForPermissions_->strict();
}

// Ends the age subscription, so an answer that arrives later no longer completes the age promise,
// and a permission step still waiting for it stays pending.
KelmarApiWithAdmobMediation::~KelmarApiWithAdmobMediation() {
  tracker_->Dispose();
}

// Decides between asking the SDK directly and explaining first. With permissions missing and the
// stored flag true, the dialog comes first; with the flag false, or with everything granted, the
// request goes out directly. It is static and works on shared pointers because it is queued on the
// main thread and may run after the API is destroyed.
void KelmarApiWithAdmobMediation::requestPermissions(
    const std::shared_ptr<W::Data::PrefVal<bool>>& popUpAvailable,
    const std::shared_ptr<AskPermissionObserver>& observer,
    const W::Functional::Option<KelmarApi::BakedData>& bakedData,
    const std::shared_ptr<Promise<Unit>>& done) {
  // Each path below ends in this closure; one that skipped it would leave `done` pending and the
  // start-up chained on it waiting.
  auto ask = [observer, done] {
    KSDKAdmob::Util::askPermission(activityJava(), observer);
    done->tryComplete(Unit{});
  };
  // Build data that is absent counts as a build that is not featuring; isSome() is tested first so
  // that get() is not called on an empty option.
  if (bakedData.isSome() && bakedData.get().isFeaturingBuild) {
    ask();
    return;
  }
  engine::Log::info(std::string("! KSDKAdmob.Util.hasAllPermissionGranted() = ") +
                    yesNo(!KSDKAdmob::Util::hasAllPermissionGranted(activityJava())));
  const bool wanted = !KSDKAdmob::Util::hasAllPermissionGranted(activityJava()) && popUpAvailable->value();
  engine::Log::info("==== ageChecked flatMap ");
  if (!wanted) {
    // The request is made even when all permissions are granted, because a mediation that waits
    // for permissions starts its ad SDK on the observer's answer.
    ask();
    return;
  }
  KelmarHelpers::createAndroidDialog(
      KelmarHelpers::permissionsDialogTitle(), KelmarHelpers::permissionsDialogMessage(),
      KelmarHelpers::permissionsDialogButton(),
      [popUpAvailable, ask] {
        // Cleared on the press and not when the dialog opens: if the game is closed with the
        // dialog still up, the explanation comes back at the next start. After a press the stored
        // value is false, so later starts skip the dialog even if permissions are still missing.
        popUpAvailable->setValue(false);
        ask();
      },
      // The player never saw the explanation: it stays available for the next start.
      ask);
}

}  // namespace com::quillbeam::WrenGame::kelmar
