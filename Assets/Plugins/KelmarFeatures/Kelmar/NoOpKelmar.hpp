// NoOpKelmar: the publisher API of platforms without the SDK (and, as KelmarApiWithoutAds, of the
// Android build with the mediation turned off): the no-op mediation and offerwall, no cross-promotion,
// nothing to ask.
#pragma once

#include <memory>

#include "Assets/Plugins/KelmarFeatures/Ads/OperationMode.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarAPI.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class KelmarApiWithoutAds : public IKelmarAPI {
 public:
  // Starts the SDK without ads; the API once the SDK has answered (failure included).
  static WrenLib::Concurrent::Future<std::shared_ptr<IKelmarAPI>> init();

  IKelmarMediation& mediation() override;
  IKelmarOfferWall& offerWall() override;
  bool isCrossPromoAvailable() override { return false; }
  void showCrossPromo() override {}
  // A new lazy value over a completed future at each access.
  PermissionsLazy askForPermissions() override;
};

class NoOpKelmar final : public KelmarApiWithoutAds {
 public:
  // The mode is accepted and not used.
  explicit NoOpKelmar(std::shared_ptr<WrenLib::Reactive::IRxVal<AdNetworks::OperationMode>> operationMode)
      : operationMode_(std::move(operationMode)) {}

 private:
  std::shared_ptr<WrenLib::Reactive::IRxVal<AdNetworks::OperationMode>> operationMode_;
};

}  // namespace com::quillbeam::WrenGame::kelmar
