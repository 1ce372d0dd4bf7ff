// RealKelmarOfferWall: the SDK's offerwall through one answer proxy, used for every show. Each show takes
// the next answer after it started; the SDK has no time limit, so a show it never answers never completes.
// Adds the console command "offerwall show" (group "KelmarApi") at the next opening of the console.
#pragma once

#include <memory>

#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarOfferWall.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/FyberObserver.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class RealKelmarOfferWall final : public IKelmarOfferWall {
 public:
  RealKelmarOfferWall();
  ~RealKelmarOfferWall() override { tracker_.Dispose(); }
  RealKelmarOfferWall(const RealKelmarOfferWall&) = delete;
  RealKelmarOfferWall& operator=(const RealKelmarOfferWall&) = delete;

  const std::shared_ptr<KelmarStageWrapper::FyberObserver> offerwallCallback;

  bool isOfferwallAvailable() override;
  WrenLib::Concurrent::Future<FyberResult> showOfferWall() override;

 private:
  WrenLib::Functional::DisposableTracker tracker_;
};

// Cross-promotion of the publisher's other games.
struct KelmarCommon {
  // The SDK's answer on Android; true elsewhere.
  static bool isCrossPromoAvailable();
  static void showCrossPromo();
};

}  // namespace com::quillbeam::WrenGame::kelmar
