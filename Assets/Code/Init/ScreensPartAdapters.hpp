#pragma once
// The screens part's view of pieces the game already has: the dialog factory, the rate-us bubble, the
// parental gate screen and the publisher SDK's ad calls.

#include <memory>
#include <string>

#include "Assets/Code/Init/ScreensPartSeams.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Code/Screens/ParentalGateScreen.hpp"
#include "Assets/Code/Screens/RateUs/RateUs.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarAPI.hpp"

namespace Assets::Code::Init::ScreensPart {

// Dialogs through the game's one dialog factory, built on first use.
class DialogFactoryDialogs final : public IDialogs {
 public:
  explicit DialogFactoryDialogs(Fn<Screens::Factories::DialogFactory&> factory)
      : factory_(std::move(factory)) {}
  void shortInfo(const std::string& text, const std::string& buttonText) override;
  void notEnoughCoins() override;
  com::quillbeam::WrenLib::Concurrent::Future<bool> question(const std::string& text,
                                                             const std::string& yesText,
                                                             const std::string& noText) override;
  bool handleBack() override;

 private:
  Fn<Screens::Factories::DialogFactory&> factory_;
};

class RateUsBubble final : public IRateUs {
 public:
  explicit RateUsBubble(engine::Handle<Screens::RateUs::RateUs> rateUs) : rateUs_(rateUs) {}
  void show(bool forceShow) override;
  void hide() override;

 private:
  engine::Handle<Screens::RateUs::RateUs> rateUs_;
};

class ParentalGate final : public IParentalGate {
 public:
  explicit ParentalGate(std::shared_ptr<Screens::ParentalGateScreen::Init> gate) : gate_(std::move(gate)) {}
  Screen show(Act<> onSuccess, std::string callSource) override;

 private:
  std::shared_ptr<Screens::ParentalGateScreen::Init> gate_;
};

// The SDK bridge once it is ready (`api` answers none before), and the rewarded ads.
class KelmarScreensPartAds final : public IScreensPartAds {
 public:
  KelmarScreensPartAds(Fn<Option<std::shared_ptr<com::quillbeam::WrenGame::kelmar::IKelmarAPI>>> api,
                       std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> rewarded)
      : api_(std::move(api)), rewarded_(std::move(rewarded)) {}
  bool ready() override { return api_().isSome(); }
  void showExitAd() override;
  void showInterstitial(const std::string& placement) override;
  bool rewardedAvailable(const std::string& placement) override;
  void showRewarded(const std::string& analyticsScreenName, const std::string& placement) override;

 private:
  Fn<Option<std::shared_ptr<com::quillbeam::WrenGame::kelmar::IKelmarAPI>>> api_;
  std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> rewarded_;
};

}  // namespace Assets::Code::Init::ScreensPart
