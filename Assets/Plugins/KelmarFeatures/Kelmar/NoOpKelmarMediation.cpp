/*
 * Both shows return a future already completed with one shared result, so the caller's after-ad
 * path can run without an ad, and the placement or spot name plays no part.
 */
#include "Assets/Plugins/KelmarFeatures/Kelmar/NoOpKelmarMediation.hpp"

#include "Assets/Vendor/WrenLib/Reactive/RxValStatic.hpp"

namespace com::quillbeam::WrenGame::kelmar {

NoOpKelmarMediation& NoOpKelmarMediation::instance() {
  // Created on first use and never deleted, so references to it stay valid through static
  // destruction at exit.
  static auto* mediation = new NoOpKelmarMediation();
  return *mediation;
}

const AdCloseResult& NoOpKelmarMediation::result() {
  static const AdCloseResult r(AdCloseReason::Finished, "test", WrenLib::Functional::None{});
  return r;
}

NoOpKelmarMediation::NoOpKelmarMediation() : available_(WrenLib::Reactive::RxValStatic<bool>::a(true)) {}

IKelmarMediation::ShowResult NoOpKelmarMediation::showInterstitial(const std::string&) {
  return ShowResult(WrenLib::Concurrent::Future<AdCloseResult>::successful(result()));
}

IKelmarMediation::ShowResult NoOpKelmarMediation::showVideo(const std::string&) {
  return ShowResult(WrenLib::Concurrent::Future<AdCloseResult>::successful(result()));
}

}  // namespace com::quillbeam::WrenGame::kelmar
