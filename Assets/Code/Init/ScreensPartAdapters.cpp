/*
 * Passes the screens part's dialog, rate-us, parental gate and ad requests on to the game's own
 * objects. The dialog factory and the ad bridge are fetched through a callable at each use, so an
 * ad request made before the bridge is there is dropped, while a later one goes through the same
 * adapter.
 */
#include "Assets/Code/Init/ScreensPartAdapters.hpp"

#include "Assets/Code/Screens/Coins/BuyBoxScreen.hpp"
#include "Assets/Code/Screens/Dialog/ModalDialog.hpp"

namespace Assets::Code::Init::ScreensPart {

namespace AN = com::quillbeam::WrenGame::AdNetworks;

void DialogFactoryDialogs::shortInfo(const std::string& text, const std::string& buttonText) {
  factory_().createShortInfo(text, buttonText, Screens::Dialog::ButtonType::NEGATIVE);
}

void DialogFactoryDialogs::notEnoughCoins() {
  // Replaces the interface's default, which would go through shortInfo and its negative button.
  Screens::Coins::BuyBoxScreen::notEnoughCoinsInfo(factory_());
}

com::quillbeam::WrenLib::Concurrent::Future<bool> DialogFactoryDialogs::question(const std::string& text,
                                                                                 const std::string& yesText,
                                                                                 const std::string& noText) {
  return factory_().createQuestion(text, yesText, noText);
}

bool DialogFactoryDialogs::handleBack() {
  // Does not touch factory_, so a back press alone never builds the factory.
  return Screens::Dialog::ModalDialog::handleBack();
}

void RateUsBubble::show(bool forceShow) {
  // The handle is resolved on each call; when it yields no bubble, nothing happens.
  if (auto* r = rateUs_.get()) r->show(forceShow);
}

void RateUsBubble::hide() {
  if (auto* r = rateUs_.get()) r->hide();
}

Screen ParentalGate::show(Act<> onSuccess, std::string callSource) {
  gate_->show(std::move(onSuccess), std::move(callSource));
  // The same gate object is returned for every visit, after it has taken this visit's callback.
  return gate_;
}

void KelmarScreensPartAds::showExitAd() {
  api_().voidFold([] {}, [](const auto& api) { api->mediation().showExitAd(); });
}

void KelmarScreensPartAds::showInterstitial(const std::string& placement) {
  // The result is not awaited.
  api_().voidFold([] {}, [&](const auto& api) { api->mediation().showInterstitial(placement); });
}

bool KelmarScreensPartAds::rewardedAvailable(const std::string& placement) {
  // False without a rewarded-ads object; otherwise the current value counts, and any state but
  // Available means no.
  return rewarded_ && rewarded_->rewardedAdAvailable(AN::RewardedPlacement(placement))->value() ==
                          AN::AdAvailability::Available;
}

void KelmarScreensPartAds::showRewarded(const std::string& analyticsScreenName,
                                        const std::string& placement) {
  if (rewarded_) rewarded_->showRewarded(analyticsScreenName, AN::RewardedPlacement(placement));
}

}  // namespace Assets::Code::Init::ScreensPart
