// KelmarApiWithAdmobMediation: the publisher API of the Android build with ads.
//
// The SDK's age answer gates the permission step: the first answer wins. Under the age limit (false) the
// step is complete at once and the mediation is started without a permission request; otherwise the
// step asks the SDK for its permissions, first showing the explanation dialog when permissions are
// missing, the dialog may still be shown ("IsPermissionPopUpAvailable") and the build is not a featuring
// build. The step's future completes once the request is handed to the SDK, not when the player answers.
#pragma once

#include <memory>

#include "Assets/Plugins/KelmarFeatures/Ads/OperationMode.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarAPI.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/KelmarAdmobMediation.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/KelmarApi.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/RealKelmarOfferWall.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/AskPermissionObserver.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class KelmarApiWithAdmobMediation final : public IKelmarAPI,
                                          public std::enable_shared_from_this<KelmarApiWithAdmobMediation> {
 public:
  static constexpr const char* kPopUpAvailableKey = "IsPermissionPopUpAvailable";

  static KelmarApi::ApiFuture init(
      std::shared_ptr<WrenLib::Reactive::IRxVal<AdNetworks::OperationMode>> operationMode,
      bool isFirstSession, bool waitForPermissions,
      WrenLib::Functional::Option<KelmarApi::BakedData> bakedData);

  KelmarApiWithAdmobMediation(
      std::shared_ptr<WrenLib::Reactive::IRxVal<AdNetworks::OperationMode>> operationMode,
      bool isFirstSession, bool waitForPermissions,
      const std::shared_ptr<WrenLib::Reactive::IRxObservable<bool>>& ageCheckCalled,
      WrenLib::Functional::Option<KelmarApi::BakedData> bakedData,
      std::shared_ptr<WrenLib::Functional::DisposableTracker> tracker = nullptr);
  ~KelmarApiWithAdmobMediation() override;

  IKelmarMediation& mediation() override { return *mediation_; }
  IKelmarOfferWall& offerWall() override { return *offerWall_; }
  bool isCrossPromoAvailable() override { return KelmarCommon::isCrossPromoAvailable(); }
  void showCrossPromo() override { KelmarCommon::showCrossPromo(); }
  PermissionsLazy askForPermissions() override { return askForPermissions_; }

  const std::shared_ptr<KelmarAdmobMediation>& admobMediation() const { return mediation_; }
  const std::shared_ptr<WrenLib::Data::PrefVal<bool>>& IsPermissionPopUpAvailable() const {
    return isPermissionPopUpAvailable_;
  }
  const std::shared_ptr<AskPermissionObserver>& askPermissionObserver() const {
    return askPermissionObserver_;
  }

 private:
  // Completes `done` once the request is with the SDK.
  static void requestPermissions(
      const std::shared_ptr<WrenLib::Data::PrefVal<bool>>& popUpAvailable,
      const std::shared_ptr<AskPermissionObserver>& observer,
      const WrenLib::Functional::Option<KelmarApi::BakedData>& bakedData,
      const std::shared_ptr<WrenLib::Concurrent::Promise<WrenLib::Functional::Unit>>& done);

  // The API's subscriptions: they last as long as the API, which start-up keeps for the run.
  std::shared_ptr<WrenLib::Functional::DisposableTracker> tracker_;
  std::shared_ptr<WrenLib::Data::PrefVal<bool>> isPermissionPopUpAvailable_;
  std::shared_ptr<AskPermissionObserver> askPermissionObserver_;
  std::shared_ptr<KelmarAdmobMediation> mediation_;
  std::shared_ptr<RealKelmarOfferWall> offerWall_;
  PermissionsLazy askForPermissions_;
};

}  // namespace com::quillbeam::WrenGame::kelmar
