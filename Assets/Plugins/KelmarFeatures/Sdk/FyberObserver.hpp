#pragma once
// FyberObserver: the offerwall's answers, pushed on `onOfferwallResult` on the main thread (at once when
// the SDK answers there).

#include <memory>

#include "Assets/Plugins/KelmarFeatures/Sdk/FyberResult.hpp"
#include "Assets/Vendor/WrenLib/Android/Ads/BaseAdListener.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace KelmarStageWrapper {

class FyberObserver : public ::com::quillbeam::WrenLib::Android::Ads::BaseAdListener {
 public:
  using FyberResult = ::com::quillbeam::WrenGame::kelmar::FyberResult;

  FyberObserver();

  const std::shared_ptr<::com::quillbeam::WrenLib::Reactive::Subject<FyberResult>> onOfferwallResult;

  // The Java callbacks.
  void onFyberCoinsReceived(std::int32_t fyberCoins);
  void onFyberError(const std::string& error_message);
};

}  // namespace KelmarStageWrapper
