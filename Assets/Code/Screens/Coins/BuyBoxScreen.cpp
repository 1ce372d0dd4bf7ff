/*
 * Runs the lottery box offer on its template's binding. The constructor checks the binding, wires
 * both buttons and leaves the offer hidden; showAnimated flies the box in, and hideAnimated
 * shrinks the offer and pushes the back event when the shrink ends. Button subscriptions sit in
 * tracker_ for the object's lifetime, while showing_ holds one showing's tweens and is emptied
 * when the next begins. From the close tap until that next showing, hiding_ makes both buttons do
 * nothing.
 */
#include "Assets/Code/Screens/Coins/BuyBoxScreen.hpp"

#include <stdexcept>

#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/Screens/Dialog/ModalDialog.hpp"
#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventBuyBoxClicked.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"

namespace Assets::Code::Screens::Coins {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
namespace D = Screens::Dialog;
using W::Functional::Unit;

W::Concurrent::Future<bool> BuyBoxScreen::notEnoughCoinsInfo(Factories::DialogFactory& dialogFactory) {
  return W::Concurrent::Future<bool>::async([&](std::shared_ptr<W::Concurrent::Promise<bool>> p) {
    // The dialog gets this callback twice, as the button's action and as its last argument, so it
    // may run more than once; tryComplete is used so that a repeat is no error.
    auto done = std::make_shared<D::BA_Code>([p] { p->tryComplete(true); });
    D::ModalDialog::run("Not enough coins.",
                        D::ModalDialog::Buttons(D::ButtonData("Close", D::ButtonType::POSITIVE, done)),
                        dialogFactory.pool, done);
  });
}

BuyBoxScreen::Init::Init(BuyBoxScreen& b, EventObserver events)
    : DefaultScreen(ScreensEnum::BuyBox, ""),
      backing(b),
      lotteryBoxPrice(Configuration::DefaultGameConfigs::voxs()->coins().lottery.boxPrice),
      eventStream(std::move(events)) {
  auto* o = b.buySupriseBoxBinding.get();
  // These four are used later without a null check, so a template lacking one fails here. The
  // price text and the glitter are optional and are checked where they are used.
  if (!o || !o->buyBoxButton.get() || !o->closeButton.get() || !o->boxSceneObject.get() ||
      !o->delayStuff.get())
    throw std::runtime_error(
        "BuyBoxScreen template: the offer needs its box button, close button, box and extras");
  if (!eventStream) throw std::runtime_error("BuyBoxScreen: no screen events");
  o->buyBoxButton->onClick()->subscribe(tracker_, [this](const Unit&) {
    if (hiding_) return;
    eventStream->push(Events::ScreenEventBuyBoxClicked::instance());
  });
  if (auto* t = o->boxPriceText.get()) t->setText(std::to_string(lotteryBoxPrice));
  o->sceneObject().setActive(false);
  o->delayStuff->setActive(false);
  stopAnimationPosition = engine::Handle<engine::Transform>(o->boxSceneObject->transform());
  // Read once, before any flight moves the box. Reading it at each showing would take a half-flown
  // position as the resting place if a flight had been cut short.
  restingPlace_ = o->boxSceneObject->transform().localPosition();
  o->closeButton->onClick()->subscribe(tracker_, [this](const Unit&) { hideAnimated(); });
}

BuyBoxScreen::Init::~Init() {
  *alive_ = false;
  showing_.Dispose();
  tracker_.Dispose();
}

// Dereferences both handles unchecked, so call it only while the template's component and its
// binding exist; sceneObject() is the one that copes with a missing component.
Currency::BuySupriseBoxBinding& BuyBoxScreen::Init::offer() const {
  return *backing->buySupriseBoxBinding;
}

engine::Handle<engine::SceneObject> BuyBoxScreen::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

engine::Handle<W::Components::ui::UIClickForwarder> BuyBoxScreen::Init::buyBoxButton() const {
  return offer().buyBoxButton;
}

std::shared_ptr<W::Reactive::IRxVal<bool>> BuyBoxScreen::Init::coinsViewEnabled() const {
  return W::Reactive::RxVal<bool>::a(true);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> BuyBoxScreen::Init::expViewEnabled() const {
  return W::Reactive::RxVal<bool>::a(false);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> BuyBoxScreen::Init::premiumCurrencyViewEnabled() const {
  return W::Reactive::RxVal<bool>::a(false);
}

void BuyBoxScreen::Init::showAnimated(const engine::Transform& startAnimationPosition, bool isNextBoxFree) {
  // Drops the previous showing's tweens and handlers first, so that a shrink still under way
  // cannot reach its end handler and hide the offer being shown.
  showing_.Dispose();
  hiding_ = false;
  auto& o = offer();
  o.sceneObject().setActive(true);
  // A shrink that was cut short leaves the offer at a partial scale, since only its end handler
  // restores it.
  o.transform().setLocalScale({1, 1, 1});
  if (auto* t = o.boxPriceText.get()) t->setText(isNextBoxFree ? "Free!" : std::to_string(lotteryBoxPrice));
  o.delayStuff->setActive(false);
  auto* box = stopAnimationPosition.get();
  if (!box) return;
  box->setLocalPosition(restingPlace_);
  box->setLocalScale({1, 1, 1});
  const engine::Handle<engine::Transform> t(*box);
  auto move = FT::TweenManagerExts::managed(
      FT::TweenTimeline::single(FT::Tweener<>::tweenLocalPosition(
          t, startAnimationPosition.localPosition(), restingPlace_, FT::Eases::linear, flyInSeconds)),
      FT::TweenTime::OnUpdate);
  // Linear over the same second as the move, so size and place keep step: halfway along, the scale
  // is 0.11 + 0.89 / 2 = 0.555.
  auto grow = FT::TweenManagerExts::managed(
      FT::TweenTimeline::single(FT::Tweener<>::tweenScale(t, {startScale, startScale, startScale}, {1, 1, 1},
                                                          FT::Eases::linear, flyInSeconds)),
      FT::TweenTime::OnUpdate);
  const engine::Handle<engine::SceneObject> extras = o.delayStuff;
  // The extras wait for the box to reach full size. The handler captures a handle instead of this
  // and checks it when it runs.
  grow->onEnd()->subscribe(showing_, [extras](const FT::TweenManager::Event&) {
    if (auto* x = extras.get()) x->setActive(true);
  });
  showing_.track(move);
  showing_.track(grow);
  move->play(true);
  grow->play(true);
  if (auto* g = o.glitterParticleSystem.get()) g->play();
}

void BuyBoxScreen::Init::hideAnimated() {
  // A second close tap (or one during the shrink) must not go back twice.
  if (hiding_) return;
  hiding_ = true;
  auto& o = offer();
  const engine::Handle<engine::Transform> t(o.transform());
  auto shrink = FT::TweenManagerExts::managed(
      FT::TweenTimeline::single(FT::Tweener<>::tweenScale(t, o.transform().localScale(),
                                                          engine::Vector3::zero(), FT::Eases::quadIn, 0.25f)),
      FT::TweenTime::OnUpdate);
  // The end handler uses this, so it first asks through the weak pointer whether the screen still
  // exists.
  const std::weak_ptr<bool> live = alive_;
  shrink->onEnd()->subscribe(showing_, [this, live](const FT::TweenManager::Event&) {
    if (live.expired()) return;
    auto& o = offer();
    o.sceneObject().setActive(false);
    o.delayStuff->setActive(false);
    o.transform().setLocalScale({1, 1, 1});
    // Pushed last, so whoever handles the back event finds the offer already inactive and its
    // scale reset.
    eventStream->push(Events::ScreenEventBackClicked::default_());
  });
  showing_.track(shrink);
  shrink->play(true);
}

}  // namespace Assets::Code::Screens::Coins
