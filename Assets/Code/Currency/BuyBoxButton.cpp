/*
 * Drives the look of the box-buying button from three reactive values: whether it is active, the
 * coin balance and the number of free boxes. The constructor subscribes to all of them and applies
 * the look once; later changes go through the same path, so the look never depends on which value
 * changed.
 */
#include "Assets/Code/Currency/BuyBoxButton.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Currency {

namespace W = com::quillbeam::WrenLib;
using FunTweenManager = W::Tween::fun_tween::FunTweenManager;

namespace {
// Registration happens as a side effect of initialising this constant; the reference itself is not
// read.
[[maybe_unused]] const auto& registered = engine::registerComponentType<BuyBoxButton>("BuyBoxButton");
[[maybe_unused]] const auto& registeredOffer =
    engine::registerComponentType<BuySupriseBoxBinding>("BuySupriseBoxBinding");

// The click forwarder on the button's own object (added when the template has none).
W::Components::ui::UIClickForwarder& forwarderOn(engine::SceneObject& o) {
  if (auto* f = o.getComponent<W::Components::ui::UIClickForwarder>()) return *f;
  return o.addComponent<W::Components::ui::UIClickForwarder>();
}
}  // namespace

// Members initialise in declaration order, so backing must stay declared after transform and
// uiClick, which read backing_ before it is moved from. The update callback captures this, so the
// object must keep its address while the subscriptions live.
BuyBoxButton::Init::Init(engine::Handle<BuyBoxButton> backing_,
                         std::shared_ptr<W::Reactive::IRxVal<std::int32_t>> coins,
                         std::int32_t lotteryBoxPrice,
                         std::shared_ptr<W::Reactive::IRxVal<std::int32_t>> freeBoxes)
    : transform(backing_->sceneObject().transform()),
      uiClick(forwarderOn(backing_->sceneObject()).onClick()),
      isActive(W::Reactive::RxRef<bool>::a(false)),
      backing(std::move(backing_)),
      price(lotteryBoxPrice) {
  // Any of the three changing re-applies the look from all three current values.
  auto update = [this, coins, freeBoxes, active = isActive] {
    apply(active->value(), coins->value(), freeBoxes->value());
  };
  isActive->subscribeWithoutEmit(tracker, [update](const bool&) { update(); });
  coins->subscribeWithoutEmit(tracker, [update](const std::int32_t&) { update(); });
  freeBoxes->subscribeWithoutEmit(tracker, [update](const std::int32_t&) { update(); });
  // The subscriptions do not fire on their own at first, so this call sets the initial look.
  update();
}

void BuyBoxButton::Init::apply(bool active, std::int32_t coins, std::int32_t freeBoxes) {
  BuyBoxButton* b = backing.get();
  if (b == nullptr) return;
  // One free box is enough: with a price of 500, 400 coins and 1 free box count as affordable.
  const bool affordable = coins >= price || freeBoxes > 0;
  b->sceneObject().setActive(active);
  if (auto* gray = b->grayBoxRotateAnimation.get())
    gray->run(active && !affordable ? FunTweenManager::Action::Resume : FunTweenManager::Action::Stop);
  // These run only when the gray animation is stopped, and both kinds stop while the button is
  // inactive.
  for (auto& a : b->enabledBoxAnimations)
    if (auto* m = a.get())
      m->run(active && affordable ? FunTweenManager::Action::PlayForwards : FunTweenManager::Action::Stop);
  if (b->freeText) b->freeText->sceneObject().setActive(freeBoxes > 0);
  if (b->glitter) b->glitter->sceneObject().setActive(affordable);
  if (b->colorBox) b->colorBox->setActive(affordable);
  if (b->grayBox) b->grayBox->setActive(!affordable);
}

}  // namespace Assets::Code::Currency
