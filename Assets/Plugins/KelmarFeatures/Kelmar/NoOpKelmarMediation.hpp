// NoOpKelmarMediation: the mediation of platforms without the publisher's SDK and of the API without
// ads. Every show "succeeds" at once (reason Finished, network "test"), whatever the ads mode: this is
// for the desktop and test builds; a store build with ads never uses it.
#pragma once

#include <memory>
#include <string>

#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarMediation.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class NoOpKelmarMediation final : public IKelmarMediation {
 public:
  static NoOpKelmarMediation& instance();
  // The result every show gives.
  static const AdCloseResult& result();

  std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> videoAvailable() const override { return available_; }
  std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> interstitialAvailable() const { return available_; }
  void showExitAd() override {}
  ShowResult showInterstitial(const std::string& placementName) override;
  ShowResult showVideo(const std::string& spotName) override;

 private:
  NoOpKelmarMediation();
  std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> available_;
};

}  // namespace com::quillbeam::WrenGame::kelmar
