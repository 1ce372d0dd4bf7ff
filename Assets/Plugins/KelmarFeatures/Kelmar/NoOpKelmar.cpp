/*
 * Serves Android when the mediation is turned off: the SDK is still started, but the mediation and
 * offer wall are shared NoOp instances and the permission step is complete from the outset. The
 * start passes from the SDK's answer to the UI thread for initializeKSDK, then to the main thread,
 * where the API is created and the future completes.
 */
#include "Assets/Plugins/KelmarFeatures/Kelmar/NoOpKelmar.hpp"

#include <fmt/format.h>

#include "Assets/Plugins/KelmarFeatures/Kelmar/NoOpKelmarMediation.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/NoOpKelmarOfferWall.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/InitApiObserver.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/KELMARSDK.hpp"
#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/Activity.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyValExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "engine/log/Log.hpp"

namespace com::quillbeam::WrenGame::kelmar {

namespace W = ::com::quillbeam::WrenLib;
using W::Concurrent::Future;
using W::Functional::Unit;

IKelmarMediation& KelmarApiWithoutAds::mediation() {
  return NoOpKelmarMediation::instance();
}

IKelmarOfferWall& KelmarApiWithoutAds::offerWall() {
  return NoOpKelmarOfferWall::instance();
}

// Wraps a future that has already succeeded, so code chained on strict() goes straight on and no
// request reaches the SDK.
IKelmarAPI::PermissionsLazy KelmarApiWithoutAds::askForPermissions() {
  return W::Functional::F::lazyLift(Future<Unit>::successful(Unit{}));
}

Future<std::shared_ptr<IKelmarAPI>> KelmarApiWithoutAds::init() {
  auto observer = std::make_shared<KelmarStageWrapper::InitApiObserver>();
  engine::Log::info("==== KelmarApiWithoutAds ");
  std::shared_ptr<W::Concurrent::Promise<std::shared_ptr<IKelmarAPI>>> promise;
  auto future = Future<std::shared_ptr<IKelmarAPI>>::async(promise);
  // Registered before apiInit, so that an early answer finds its listener. `success` is only
  // logged: a failed start still leads to initializeKSDK and a usable API.
  observer->addOnApiInitCalled([promise](bool success, const std::string& message) {
    W::Android::AndroidActivity::runOnUI([promise, success, message] {
      if (auto log = W::Logger::Log::d(); W::Logger::ILogExts::isDebug(log))
        W::Logger::ILogExts::debug(*log, fmt::format("{0} #onApiInitCalled -> success: {1} message: {2}",
                                                     "IKelmarAPI", success ? "True" : "False", message));
      KelmarStageWrapper::KELMARSDK::initializeKSDK(W::Android::AndroidActivity::activity()->java);
      // The API object holds no subscriptions, so it can be created this late, unlike the
      // mediation variant, which must exist before the age check.
      W::Concurrent::ASync::OnMainThread(
          [promise] { promise->tryComplete(std::make_shared<KelmarApiWithoutAds>()); }, true);
    });
  });
  KelmarStageWrapper::KELMARSDK::Api::apiInit(observer);
  return future;
}

}  // namespace com::quillbeam::WrenGame::kelmar
