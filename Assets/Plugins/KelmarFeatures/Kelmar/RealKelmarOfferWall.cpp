/*
 * Sends offerwall shows to the SDK and turns its answers into futures, and guards the SDK's
 * cross-promotion screen. The console command, the debug log and showOfferWall all share one
 * observer and so one answer stream. An answer to a show started from the console can therefore
 * also complete a future still waiting from showOfferWall.
 */
#include "Assets/Plugins/KelmarFeatures/Kelmar/RealKelmarOfferWall.hpp"

#include <fmt/format.h>

#include "Assets/Plugins/KelmarFeatures/Kelmar/NextValue.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/KELMARSDK.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "engine/platform/Platform.hpp"

namespace com::quillbeam::WrenGame::kelmar {

namespace W = ::com::quillbeam::WrenLib;
using KelmarStageWrapper::KELMARSDK;
using W::Components::DebugConsole::DConsole;

RealKelmarOfferWall::RealKelmarOfferWall()
    : offerwallCallback(std::make_shared<KelmarStageWrapper::FyberObserver>()) {
  // Captures the shared observer, not this, so the command stays usable after the wall is
  // destroyed.
  DConsole::instance().addOnShow([cb = offerwallCallback](DConsole& c) {
    c.registrarFor("KelmarApi").register_("offerwall show", [cb] {
      KELMARSDK::Offerwall::showOfferwall(cb);
    });
  });
  // The level is checked once, here: turning debug on later adds no answer logging to this wall.
  if (auto log = W::Logger::Log::d(); W::Logger::ILogExts::isDebug(log)) {
    // Tied to no owner's lifetime, which is fine because the handler captures only the log.
    offerwallCallback->onOfferwallResult->subscribe(
        W::Functional::NeverDisposeDisposableTracker::instance(), [log](const FyberResult& r) {
          const std::string what =
              r.value.isLeft()
                  ? fmt::format("error with message [{0}]", r.value.unsafeGetLeft())
                  : fmt::format("coins received={0}", W::Functional::text(r.value.rightValue().get()));
          W::Logger::ILogExts::debug(*log, "KelmarApi offerwallCallback: " + what);
        });
  }
}

bool RealKelmarOfferWall::isOfferwallAvailable() {
  return KELMARSDK::Offerwall::isOfferAvailable();
}

W::Concurrent::Future<FyberResult> RealKelmarOfferWall::showOfferWall() {
  KELMARSDK::Offerwall::showOfferwall(offerwallCallback);
  return nextValue<FyberResult>(offerwallCallback->onOfferwallResult, tracker_);
}

bool KelmarCommon::isCrossPromoAvailable() {
  return engine::Platform::isAndroid() ? KELMARSDK::CrossPromotion::isCPReady() : true;
}

void KelmarCommon::showCrossPromo() {
  // Readiness is asked again at show time, so a call made when nothing is ready does nothing.
  if (KELMARSDK::CrossPromotion::isCPReady()) KELMARSDK::CrossPromotion::showCP();
}

}  // namespace com::quillbeam::WrenGame::kelmar
