/*
 * Runs the shop dialog and its coins page, where watching a rewarded video earns coins. The shop's
 * Init owns the page's Init and shows or hides it as `openedTab` changes. The page combines the
 * ads-off flag with the placement's availability to decide whether the gift button is visible,
 * enabled and shaking. A click asks the ad service for a video; once it has been watched, the
 * coins are added, saved, reported and announced, in that order.
 */
#include "Assets/Code/Screens/Shop/ShopDialogBinding.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "Assets/Code/Screens/Dialog/DialogButtons.hpp"
#include "Assets/Code/UI/UiAnimationsVox.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_Coins.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::Shop {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;
using Assets::Code::Init::AE_Coins;
using W::Functional::Unit;

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<CurrencyForRewardedAdButtonBinding>("CurrencyForRewardedAdButtonBinding");
  engine::registerComponentType<BuyCoinsDialogBinding>("BuyCoinsDialogBinding");
  engine::registerComponentType<ShopDialogBinding>("ShopDialogBinding");
  return true;
}();
}  // namespace

// Members are initialised in the order the class declares them, so `rewardedPlacement` has to be
// declared before `availability_`, which is looked up with it.
BuyCoinsDialogBinding::Init::Init(BuyCoinsDialogBinding& backing_, std::string analyticsScreenName,
                                  std::shared_ptr<W::Reactive::IRxVal<bool>> adsDisabled_,
                                  Ads::RewardedAds& rewardedAds_, Models::CurrencyModel& coins_,
                                  com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics_,
                                  LazyDialogFactory dialogFactory_, Models::Storage storage)
    : backing(backing_),
      rewardedPlacement(Assets::Code::Ads::RewardedPlacements::GET_FREE_COINS_STORE),
      screenName(std::move(analyticsScreenName)),
      adsDisabled(std::move(adsDisabled_)),
      availability_(rewardedAds_.rewardedAdAvailable(rewardedPlacement)),
      rewardedAds(rewardedAds_),
      coins(coins_),
      analytics(analytics_),
      dialogFactory(std::move(dialogFactory_)),
      storage_(std::move(storage)) {
  auto* button = backing_.currencyForRewardedAdButton.get();
  if (button == nullptr) throw std::invalid_argument("BuyCoinsDialogBinding has no rewarded-ad button");
  // The enabled and the disabled look each have their own label; both get the same amount, and
  // either may be missing.
  for (auto* t : {button->_currencyRewardOnEnabled.get(), button->_currencyRewardOnDisabled.get()})
    if (t) t->setText(std::to_string(coinsForRewardedAd));
  // Has to exist before the subscription below, which calls applyAvailability at once, and that
  // plays or stops the shake without a null check.
  shake = UI::UiAnimationsVox::createShakeAnimation(button->transform(), 1.0f,
                                                    FT::TweenManager::Loop::forever(), 5);
  // Both inputs, re-applied whenever either changes and once now.
  auto both = W::Reactive::RxValOps::zip(adsDisabled, availability_, [](bool off, Ads::AdAvailability a) {
    return std::pair<bool, Ads::AdAvailability>(off, a);
  });
  // The zipped pair serves only as a signal. applyAvailability reads both values itself, which
  // lets show() call it too.
  both->subscribe(tracker, [this](const std::pair<bool, Ads::AdAvailability>&) { applyAvailability(); });
  // Without a forwarder on the button, clicks are taken from its scene object.
  auto clicks = button->_clickForwarded.get() ? button->_clickForwarded->onClick()
                                              : W::Extensions::UIExts::uiClick(button->sceneObject());
  clicks->subscribe(tracker, [this](const Unit&) { onGiftClicked(); });
}

BuyCoinsDialogBinding::Init::~Init() {
  Dispose();
}

// Clearing the flag makes a video that ends later pay nothing, as its callback checks it. The
// destructor calls this again after an explicit Dispose, so each step has to bear being run twice.
void BuyCoinsDialogBinding::Init::Dispose() {
  *alive_ = false;
  tracker.Dispose();
  if (shake) shake->Dispose();
  if (appear_) appear_->Dispose();
}

// Ads off or a reached limit hides the button. Any other state short of Available leaves it
// visible but disabled and still; Available with ads on makes it visible, enabled and shaking.
void BuyCoinsDialogBinding::Init::applyAvailability() {
  auto* b = backing.get();
  auto* button = b ? b->currencyForRewardedAdButton.get() : nullptr;
  if (button == nullptr) return;
  const bool off = adsDisabled->value();
  const Ads::AdAvailability a = availability_->value();
  button->sceneObject().setActive(!off && a != Ads::AdAvailability::LimitReached);
  const bool usable = !off && a == Ads::AdAvailability::Available;
  if (auto* toggle = button->_buttonToggle.get()) toggle->setEnabled(usable);
  if (usable)
    shake->play(true);
  else
    shake->stop();
}

// Works on a copy of the page's list, so adding the gift button's transform does not change the
// component. The list is empty once the component is gone.
std::vector<engine::Handle<engine::Transform>> BuyCoinsDialogBinding::Init::elementsToAnimate() const {
  std::vector<engine::Handle<engine::Transform>> out;
  if (auto* b = backing.get()) {
    out = b->_elements;
    if (auto* button = b->currencyForRewardedAdButton.get())
      out.emplace_back(engine::Handle<engine::Transform>(&button->transform()));
  }
  return out;
}

void BuyCoinsDialogBinding::Init::show() {
  auto b = FT::TweenTimeline::builder();
  for (const auto& e : elementsToAnimate()) {
    auto* t = e.get();
    if (t == nullptr) continue;
    t->sceneObject().setActive(true);
    // Every tween is inserted at time 0, so all elements grow together from nothing to full size
    // in 0.35 seconds.
    b.insert(0.0f,
             FT::Tweener<>::tweenScale(e, engine::Vector3::zero(), {1, 1, 1}, FT::Eases::backOut, 0.35f));
  }
  if (auto* page = backing.get()) page->sceneObject().setActive(true);
  // Showing the page must not bring back a gift button that ads being off or used up hide.
  applyAvailability();
  // An appearance from an earlier show() is ended first, so that two animations do not drive the
  // same scales.
  if (appear_) appear_->Dispose();
  appear_ = FT::TweenManager::create(b.build(), FT::TweenTime::OnUpdate, FT::TweenManager::Loop::single(),
                                     "BuyCoinsDialogBinding.show", true);
  appear_->play(true);
}

// Switches off the elements and the gift button but leaves the page object itself active; show()
// turns the elements on again.
void BuyCoinsDialogBinding::Init::hide() {
  for (const auto& e : elementsToAnimate())
    if (auto* t = e.get()) t->sceneObject().setActive(false);
  shake->stop();
}

// Availability is read again at the click, whatever the button looks like. When no video can be
// had, the player gets a short notice and the ad service is not called.
void BuyCoinsDialogBinding::Init::onGiftClicked() {
  if (availability_->value() != Ads::AdAvailability::Available) {
    dialogFactory().createShortInfo(noVideoText, "Close", Dialog::ButtonType::NEGATIVE);
    return;
  }
  auto result = rewardedAds.showRewarded(screenName, rewardedPlacement);
  // No result means there is no video to wait for, so nothing is paid and no callback is set.
  if (result.isNone()) return;
  // The callback holds a bare `this` and may run after this object is gone. The weak pointer lets
  // it find that out: it must lock and test the flag before touching a member.
  std::weak_ptr<bool> weakAlive = alive_;
  result.get().videoWatched.onComplete([this, weakAlive](bool watched) {
    auto a = weakAlive.lock();
    if (!watched || !a || !*a) return;
    // The saturating sum stops at the type's limit, so a very large balance does not wrap round.
    // Saving comes before the report and the push, so whoever hears of the collected coins finds
    // them already stored.
    coins.setSavedValue(engine::saturatingAdd(coins.savedValue(), coinsForRewardedAd));
    storage_->backend->save();
    analytics.report(AE_Coins(true, coinsForRewardedAd, AE_Coins::Action::WatchAd));
    _coinsForRewardedAdCollected->push(Unit{});
  });
}

ShopDialogBinding::Init::Init(ShopDialogBinding& backing_, std::string analyticsScreenName,
                              std::shared_ptr<W::Reactive::IRxVal<bool>> adsDisabled,
                              Ads::RewardedAds& rewardedAds, Models::CurrencyModel& coins,
                              com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics,
                              LazyDialogFactory dialogFactory, Models::Storage storage)
    : backing(backing_) {
  auto* page = backing_._buyCoinsDialogBinding.get();
  if (page == nullptr) throw std::invalid_argument("ShopDialogBinding has no coins page");
  // Built before the `openedTab` subscription below, whose callback uses `buyCoins_` without a
  // check. The shared services go on to the page; the shop's own Init keeps none of them.
  buyCoins_ = std::make_unique<BuyCoinsDialogBinding::Init>(
      *page, std::move(analyticsScreenName), std::move(adsDisabled), rewardedAds, coins, analytics,
      std::move(dialogFactory), std::move(storage));
  // The tab button is optional. A click only sets `openedTab`; showing the page is left to the
  // subscription below, so a tab set by other code takes the same path.
  if (auto* tab = backing_._coinsButton.get())
    tab->onClick()->subscribe(tracker, [this](const Unit&) { openedTab->setValue(ShopTab::Coins); });
  openedTab->subscribe(tracker, [this](const ShopTab& tab) {
    if (tab == ShopTab::Coins)
      buyCoins_->show();
    else
      buyCoins_->hide();
  });
}

ShopDialogBinding::Init::~Init() {
  Dispose();
}

// The subscriptions end first, so a tab change can no longer show or hide a page that has been
// disposed.
void ShopDialogBinding::Init::Dispose() {
  tracker.Dispose();
  if (buyCoins_) buyCoins_->Dispose();
}

// Empty when the component is gone or the template has no close button, so the caller must be
// ready to have no click stream.
W::Functional::Option<std::shared_ptr<W::Reactive::IRxObservable<Unit>>>
ShopDialogBinding::Init::closeButtonClick() const {
  auto* b = backing.get();
  if (b == nullptr || b->closeButtonOpt.get() == nullptr) return {};
  return W::Functional::Option<std::shared_ptr<W::Reactive::IRxObservable<Unit>>>(
      b->closeButtonOpt->onClick());
}

// Hands out the button's handle itself and not its clicks, under the same two conditions as
// closeButtonClick.
W::Functional::Option<ClickForwarder> ShopDialogBinding::Init::overridenBackButtonOpt() const {
  auto* b = backing.get();
  if (b == nullptr || b->_overridenBackButtonOpt.get() == nullptr) return {};
  return W::Functional::Option<ClickForwarder>(b->_overridenBackButtonOpt);
}

}  // namespace Assets::Code::Screens::Shop
