/*
 * Binds the five Java callback names to pointers to pure virtual methods. Calls through them reach
 * the derived class's overrides, so subclasses need no binding of their own.
 */
#include "Assets/Plugins/KelmarFeatures/Sdk/InterstitialCallback.hpp"

namespace com::quillbeam::WrenGame::kelmar {

InterstitialCallback::InterstitialCallback()
    : InterfaceProxy("com.kelmar.admobksdk.mediation.InterstitialCallback") {
  bindMethods<InterstitialCallback>({
      {"onAdLoaded", &InterstitialCallback::onAdLoaded},
      {"onAdFailToLoaded", &InterstitialCallback::onAdFailToLoaded},
      {"onAdShown", &InterstitialCallback::onAdShown},
      {"onAdClicked", &InterstitialCallback::onAdClicked},
      {"onAdDismissed", &InterstitialCallback::onAdDismissed},
  });
}

}  // namespace com::quillbeam::WrenGame::kelmar
