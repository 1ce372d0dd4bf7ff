#pragma once
// InterstitialCallback: the interstitial callbacks of the ad mediation. Each Java method reaches the
// virtual of the same name on the SDK's calling thread; implementations hand over to the thread they
// need.

#include "engine/platform/java/InterfaceProxy.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class InterstitialCallback : public ::engine::java::InterfaceProxy {
 public:
  InterstitialCallback();

  virtual void onAdLoaded() = 0;
  virtual void onAdFailToLoaded() = 0;
  virtual void onAdShown() = 0;
  virtual void onAdClicked() = 0;
  virtual void onAdDismissed() = 0;
};

}  // namespace com::quillbeam::WrenGame::kelmar
