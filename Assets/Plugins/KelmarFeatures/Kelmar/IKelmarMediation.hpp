// IKelmarMediation: interstitials, rewarded videos and the exit ad, in the program's terms. A show gives
// an empty option when nothing was shown, otherwise a future that completes once with how the ad ended.
#pragma once

#include <memory>
#include <string>

#include "Assets/Plugins/KelmarFeatures/Ads/AdCloseResult.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class IKelmarMediation {
 public:
  using ShowResult = WrenLib::Functional::Option<WrenLib::Concurrent::Future<AdCloseResult>>;

  virtual ~IKelmarMediation() = default;
  // A rewarded video can be shown now.
  virtual std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> videoAvailable() const = 0;
  virtual void showExitAd() = 0;
  virtual ShowResult showInterstitial(const std::string& placementName) = 0;
  virtual ShowResult showVideo(const std::string& spotName) = 0;
};

}  // namespace com::quillbeam::WrenGame::kelmar
