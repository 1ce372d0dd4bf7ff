/*
 * Connects the shop dialog to the coin animation and to the screen event stream. A gift collected
 * on the coins page starts animateCoins, which waits on two nested futures: the outer one brings
 * the counter up to date, the inner one emits currencyAnimationCompleted. One Init is shared by
 * the visits; an InitEphemeral opens its tab on it and keeps its own subscriptions, so that they
 * end with the visit. The flag in `sub` belongs to the latest wait for the inner future, and
 * setting it silences that wait.
 */
#include "Assets/Code/Screens/Shop/ShopScreen.hpp"

#include <stdexcept>
#include <utility>

#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::Shop {

namespace W = com::quillbeam::WrenLib;
using W::Functional::Option;
using W::Functional::Unit;

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<ShopScreen>("ShopScreen");
  return true;
}();
}  // namespace

ShopScreen::Init::Init(ShopScreen& backing_, const DialogBuilder& buildDialog, EventObserver screenEvents,
                       ShopCoins coins_)
    : DefaultScreen(ScreensEnum::Shop, ""), backing(backing_), coins(std::move(coins_)) {
  // Later code dereferences the model and the dialog without checking, so both are required before
  // anything is subscribed.
  if (coins.model == nullptr) throw std::invalid_argument("ShopScreen needs the coins model");
  dialog_ = buildDialog(backing_.transform(), *this);
  if (!dialog_) throw std::invalid_argument("ShopScreen: the shop dialog was not built");
  dialog_->buyCoinsDialogBinding().coinsForRewardedAdCollected()->subscribe(
      tracker, [this](const Unit&) { animateCoins(); });
  // Holds the event stream by value and not the screen, so both back buttons can share the
  // handler.
  const auto back = [screenEvents](const Unit&) {
    screenEvents->push(Events::ScreenEventBackClicked::default_());
  };
  if (auto close = dialog_->closeButtonClick(); close.isSome()) close.get()->subscribe(tracker, back);
  if (auto own = dialog_->overridenBackButtonOpt(); own.isSome())
    if (auto* f = own.get().get()) f->onClick()->subscribe(tracker, back);
}

// Expiring alive_ comes first: a delivery that completes later finds the weak pointer dead and
// leaves `this` alone. The subscriptions are dropped before the dialog that feeds them.
ShopScreen::Init::~Init() {
  alive_.reset();
  if (sub) *sub = true;
  tracker.Dispose();
  dialog_.reset();
}

// False when the dialog brings its own back button, whose clicks the constructor already turns
// into the same back event.
bool ShopScreen::Init::backButtonEnabled() const {
  return dialog_->overridenBackButtonOpt().isNone();
}

engine::Handle<engine::SceneObject> ShopScreen::Init::sceneObject() const {
  auto* b = backing.get();
  return b ? engine::Handle<engine::SceneObject>(&b->sceneObject()) : engine::Handle<engine::SceneObject>();
}

void ShopScreen::Init::onLeave() {
  // A running animation no longer signals its end: the visit that waited for it is over.
  if (sub) *sub = true;
  sub.reset();
  DefaultScreen::onLeave();
}

void ShopScreen::Init::animateCoins() {
  Models::CurrencyModel* model = coins.model;
  // The whole gap between stored and shown coins, not the size of one gift. With 450 saved and 250
  // shown, 200 are animated, even if they came from two gifts of 100.
  const std::int32_t amount = model->savedValue() - model->viewValue();
  // Without an animation, two already completed futures stand in, so the counter update and the
  // completion event still take the one path below.
  auto delivered = coins.animateCurrency ? coins.animateCurrency(amount)
                                         : W::Concurrent::Future<ShopCoins::UnitFuture>::successful(
                                               ShopCoins::UnitFuture::successful(Unit{}));
  auto subject = currencyAnimationCompleted_;
  std::weak_ptr<bool> weakAlive = alive_;
  delivered.onComplete([this, weakAlive, model, subject](ShopCoins::UnitFuture closing) {
    if (weakAlive.expired()) return;
    // Reads the saved value again, since more coins may have been stored while the animation was
    // opening.
    model->setViewValue(model->savedValue());
    // A newer delivery cancels the older wait. If a second gift is delivered before the first
    // animation closes, only the second one signals completion.
    if (sub) *sub = true;
    auto cancelled = std::make_shared<bool>(false);
    sub = cancelled;
    // Captures the flag and the subject rather than the screen, so this callback needs no check
    // that the screen lives.
    closing.onComplete([cancelled, subject](Unit) {
      if (!*cancelled) subject->push(Unit{});
    });
  });
}

std::shared_ptr<ShopScreen::Init::InitEphemeral> ShopScreen::Init::visit(const std::shared_ptr<Init>& shop,
                                                                         ShopTab tab,
                                                                         Option<Act<>> runOnDispose,
                                                                         Option<Act<>> afterPurchase) {
  return std::make_shared<InitEphemeral>(shop, tab, std::move(runOnDispose), std::move(afterPurchase));
}

ShopScreen::Init::InitEphemeral::InitEphemeral(std::shared_ptr<ShopScreen::Init> shop, ShopTab tab,
                                               Option<Act<>> runOnDispose_, Option<Act<>> afterPurchase)
    : ForwardedScreen<ShopScreen::Init>(std::move(shop)), runOnDispose(std::move(runOnDispose_)) {
  // The opened tab is state of the shared dialog, so each new visit overwrites what the previous
  // one left.
  backing->shopDialogInit().openedTab->setValue(tab);
  if (afterPurchase.isSome()) {
    Act<> after = afterPurchase.get();
    backing->currencyAnimationCompleted()->subscribe(tracker, [after](const Unit&) { after(); });
  }
}

// Only drops the subscriptions. The runOnDispose action runs from Dispose, not from here.
ShopScreen::Init::InitEphemeral::~InitEphemeral() {
  tracker.Dispose();
}

std::shared_ptr<W::Reactive::IRxVal<bool>> ShopScreen::Init::InitEphemeral::coinsViewEnabled() const {
  return W::Reactive::RxVal<bool>::cached(true);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> ShopScreen::Init::InitEphemeral::expViewEnabled() const {
  return W::Reactive::RxVal<bool>::cached(false);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> ShopScreen::Init::InitEphemeral::premiumCurrencyViewEnabled()
    const {
  return W::Reactive::RxVal<bool>::cached(false);
}

void ShopScreen::Init::InitEphemeral::Dispose() {
  tracker.Dispose();
  // The history may dispose a visit more than once; its end runs once.
  if (disposed_) return;
  // Set before the action runs, so an action that disposes the same visit again does not run
  // twice.
  disposed_ = true;
  if (runOnDispose.isSome()) runOnDispose.get()();
}

}  // namespace Assets::Code::Screens::Shop
