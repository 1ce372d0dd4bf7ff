// KelmarApi: starts the publisher's SDK and gives the game its API.
//
//   init(mode, isFirstSession, turnOffMediation, immediatelyAskForPermissions) -> Future<IKelmarAPI>
//
// Off Android the API is NoOpKelmar, at once. On Android with the mediation turned off it is
// KelmarApiWithoutAds, once the SDK has answered its start. Otherwise it is KelmarApiWithAdmobMediation:
// the SDK's age check and API start are requested together; when asked to, the permission step is run
// once the API is there, and the returned future completes when that step has handed its request to the
// SDK (at once for a child at or under the SDK's age limit).
//
// The SDK's answers have no time limit here: the caller decides how long it waits.
#pragma once

#include <memory>

#include "Assets/Plugins/KelmarFeatures/Ads/OperationMode.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarAPI.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Generated/GeneratedBuildInfo.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace com::quillbeam::WrenGame::kelmar {

struct KelmarApi {
  using BakedData = KelmarWithAdmobMediation::KelmarWithAdmobMediationBakedData;
  using ApiFuture = WrenLib::Concurrent::Future<std::shared_ptr<IKelmarAPI>>;

  // `bakedData`: the mediation part's build data (the build's own unless a test gives other data).
  static ApiFuture init(
      std::shared_ptr<WrenLib::Reactive::IRxVal<AdNetworks::OperationMode>> operationMode,
      bool isFirstSession, bool turnOffMediation, bool immediatelyAskForPermissions,
      WrenLib::Functional::Option<BakedData> bakedData = AppPartCodeGenerated::KelmarWithAdmobMediation);
};

}  // namespace com::quillbeam::WrenGame::kelmar
