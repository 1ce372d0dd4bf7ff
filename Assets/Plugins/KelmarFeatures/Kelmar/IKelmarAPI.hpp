// IKelmarAPI: what the game uses of the publisher's SDK once it has started: the ad mediation, the
// offerwall, cross-promotion and the SDK's permission step. Start-up makes it with KelmarApi::init.
#pragma once

#include <memory>

#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarMediation.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarOfferWall.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class IKelmarAPI {
 public:
  using PermissionsLazy =
      std::shared_ptr<WrenLib::Functional::LazyVal<WrenLib::Concurrent::Future<WrenLib::Functional::Unit>>>;

  virtual ~IKelmarAPI() = default;
  virtual IKelmarMediation& mediation() = 0;
  virtual IKelmarOfferWall& offerWall() = 0;
  virtual bool isCrossPromoAvailable() = 0;
  virtual void showCrossPromo() = 0;
  // The first demand of the value starts the permission step; later demands get the same future.
  virtual PermissionsLazy askForPermissions() = 0;
};

}  // namespace com::quillbeam::WrenGame::kelmar
