/*
 * Picks one of three API implementations from the platform and the mediation switch, and returns a
 * future of the chosen one. Both Android branches leave the SDK start to the chosen class's own
 * init; only the mediation branch may chain a further step, the permission request, onto that
 * future.
 */
#include "Assets/Plugins/KelmarFeatures/Kelmar/KelmarApi.hpp"

#include "Assets/Plugins/KelmarFeatures/Kelmar/KelmarApiWithAdmobMediation.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/NoOpKelmar.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/KELMARSDK.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Platform.hpp"

namespace com::quillbeam::WrenGame::kelmar {

namespace W = ::com::quillbeam::WrenLib;
using W::Concurrent::Future;

KelmarApi::ApiFuture KelmarApi::init(
    std::shared_ptr<W::Reactive::IRxVal<AdNetworks::OperationMode>> operationMode, bool isFirstSession,
    bool turnOffMediation, bool immediatelyAskForPermissions, W::Functional::Option<BakedData> bakedData) {
  engine::Log::info("==== init");
  if (!engine::Platform::isAndroid())
    return ApiFuture::successful(std::make_shared<NoOpKelmar>(std::move(operationMode)));
  // Set ahead of both Android branches, so the flag is in place before either one calls apiInit.
  KelmarStageWrapper::KELMARSDK::FBSDK::setFBEnable(true);
  engine::Log::info(std::string("==== turnOffMediation ") + (turnOffMediation ? "True" : "False"));
  if (turnOffMediation) return KelmarApiWithoutAds::init();
  auto api = KelmarApiWithAdmobMediation::init(std::move(operationMode), isFirstSession,
                                               immediatelyAskForPermissions, std::move(bakedData));
  // The same flag went in as waitForPermissions: with false the API's constructor has already
  // forced the permission step, so nothing is left to chain. With true, the strict() below is what
  // starts it.
  if (!immediatelyAskForPermissions) return api;
  return api.flatMap([](const std::shared_ptr<IKelmarAPI>& a) {
    // The API keeps the permission step's future: the step's listener holds the API weakly, and the API
    // future's holder keeps it alive.
    return a->askForPermissions()->strict().map(
        [weak = std::weak_ptr<IKelmarAPI>(a)](const W::Functional::Unit&) { return weak.lock(); });
  });
}

}  // namespace com::quillbeam::WrenGame::kelmar
