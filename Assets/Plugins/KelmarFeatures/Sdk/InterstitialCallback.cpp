#include "Assets/Plugins/KelmarFeatures/Sdk/InterstitialCallback.hpp"

namespace com::quillbeam::WrenGame::kelmar {

namespace jni = ::engine::java;

InterstitialCallback::InterstitialCallback()
    : InterfaceProxy("com.kelmar.admobksdk.mediation.InterstitialCallback") {
  // Virtual calls are made only when Java calls, after construction has finished.
  const std::pair<const char*, void (InterstitialCallback::*)()> methods[] = {
      {"onAdLoaded", &InterstitialCallback::onAdLoaded},
      {"onAdFailToLoaded", &InterstitialCallback::onAdFailToLoaded},
      {"onAdShown", &InterstitialCallback::onAdShown},
      {"onAdClicked", &InterstitialCallback::onAdClicked},
      {"onAdDismissed", &InterstitialCallback::onAdDismissed},
  };
  for (const auto& [name, fn] : methods)
    bind(name, [this, fn = fn](const jni::Args&) -> jni::Value {
      (this->*fn)();
      return nullptr;
    });
}

}  // namespace com::quillbeam::WrenGame::kelmar
