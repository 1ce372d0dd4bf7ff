/*
 * Drives the on-screen counter of one currency. A new amount starts a coroutine that advances a
 * CurrencyCount frame by frame; the count writes into the shared currentAmountDisplayed value, and
 * a subscription on that value writes the text. Showing and hiding run separately: _isActive picks
 * one of two scale tweens built in the constructor. The subscriptions sit in one tracker, which
 * the destructor ends before it stops the running count and tween.
 */
#include "Assets/Code/Currency/GameCurrencyView.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenCallback.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Currency {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;

namespace {
[[maybe_unused]] const auto& registered = engine::registerComponentType<GameCurrencyView>("GameCurrencyView");
}

// The start is read through shown_, not the parameter, which has been moved from by then. This
// relies on shown_ being declared before start_.
CurrencyCount::CurrencyCount(ShownRef shown, std::int32_t target, W::Data::Duration maximumDuration,
                             float durationPerUnit)
    : shown_(std::move(shown)), start_(shown_->value()), target_(target) {
  // Taken in double because the difference of two 32-bit amounts may not fit in 32 bits. At 0.1 s
  // per unit, going from 0 to 12 takes 1.2 s, while 0 to 500 would take 50 s and is cut to the
  // maximum. A negative maximum counts as zero, which keeps the clamp bounds in order.
  const double units = std::abs(static_cast<double>(target_) - static_cast<double>(start_));
  duration_ = static_cast<float>(std::clamp(units * durationPerUnit, 0.0,
                                            static_cast<double>(std::max(maximumDuration.seconds(), 0.0f))));
}

bool CurrencyCount::step(float frameTime) {
  // The end is judged by the shown number, not by progress, so the frame that writes the target
  // still returns true and the next one returns false.
  if (shown_->value() == target_) return false;
  // A zero duration (no time per unit, or no time allowed) arrives at once instead of dividing by zero.
  progress_ = duration_ > 0 ? progress_ + frameTime / duration_ : 1.0f;
  // A long frame can push progress past 1; the clamp makes it land on the target. From 10 to 0 at
  // a quarter of the time the value is 7.5 and 7 is shown.
  const double t = std::clamp(static_cast<double>(progress_), 0.0, 1.0);
  const double value = static_cast<double>(start_) + (static_cast<double>(target_) - start_) * t;
  shown_->setValue(static_cast<std::int32_t>(std::trunc(value)));
  return true;
}

std::shared_ptr<W::Concurrent::Coroutine> GameCurrencyView::tweenCurrencyAmount(
    engine::Component& host, CurrencyCount::ShownRef currentAmountDisplayed, std::int32_t targetAmount,
    W::Data::Duration maximumDuration, float durationPerUnit) {
  // The count takes its start number here, and the lambda shares ownership of it, so it lives as
  // long as the routine keeps the lambda.
  auto count = std::make_shared<CurrencyCount>(std::move(currentAmountDisplayed), targetAmount,
                                               maximumDuration, durationPerUnit);
  return W::Concurrent::ASync::EveryFrame(host, [count] {
    engine::Engine* e = engine::Engine::current();
    // Without a current engine the frame time is zero, so a count with a duration stays where it
    // is.
    return count->step(e ? e->time().deltaTime() : 0.0f);
  });
}

// The shown number starts at the model's present amount, so a new counter does not count up from
// zero.
GameCurrencyView::Init::Init(engine::Handle<GameCurrencyView> backing_,
                             std::shared_ptr<W::Reactive::IRxVal<std::int32_t>> currencyAmount,
                             std::shared_ptr<W::Reactive::IRxVal<bool>> showPlusIcon,
                             std::shared_ptr<engine::Sprite> currencySprite)
    : backing(std::move(backing_)),
      _isActive(W::Reactive::RxRef<bool>::a(false)),
      currentAmountDisplayed(W::Reactive::RxRef<std::int32_t>::a(currencyAmount->value())) {
  GameCurrencyView& view = *backing;
  if (view.gameCurrencyImage) view.gameCurrencyImage->setSprite(std::move(currencySprite));

  engine::Handle<engine::Transform> self(view.sceneObject().transform());
  // Read before a tween has touched the scale; both tweens use it as their full size.
  const engine::Vector3 authored = view.sceneObject().transform().localScale();
  animIn = FT::Tweener<>::tweenScale(self, engine::Vector3::zero(), authored, FT::Eases::backOut, 0.3f);
  engine::Handle<engine::SceneObject> object(view.sceneObject());
  // The object is switched off only after it has shrunk to zero, as the last step of the sequence.
  animOut =
      FT::TweenTimeline::sequential(
          FT::Tweener<>::tweenScale(self, authored, engine::Vector3::zero(), FT::Eases::quadInOut, 0.2f),
          std::make_shared<FT::TweenCallback>([object](const FT::TweenCallback::Event&) {
            if (auto* o = object.get()) o->setActive(false);
          }))
          .build();

  showPlusIcon->subscribe(tracker, [b = backing](const bool& show) {
    if (!b) return;
    if (b->plusIcon) b->plusIcon->setActive(show);
    if (b->clickZone) b->clickZone->setEnabled(show);
  });

  currentAmountDisplayed->subscribe(tracker, [b = backing](const std::int32_t& shown) {
    if (b && b->currencyText) b->currencyText->setText(std::to_string(shown));
  });

  // A new amount restarts the count from the number shown now.
  currencyAmount->subscribe(tracker, [this](const std::int32_t& amount) {
    // The old count must stop first, or two routines would write different numbers into the same
    // value.
    if (countRoutine_) countRoutine_->Dispose();
    countRoutine_.reset();
    if (!backing) return;
    // A hidden counter cannot run its count (and nobody would see it): it shows the new amount when it
    // comes back, rather than the one it was hidden with.
    if (!backing->sceneObject().activeInHierarchy()) {
      currentAmountDisplayed->setValue(amount);
      return;
    }
    countRoutine_ =
        tweenCurrencyAmount(*backing, currentAmountDisplayed, amount, currencyTweenDuration, durationPerUnit);
  });

  // Subscribed after animIn and animOut are built, because playShowOrHide hands one of them to the
  // tween manager.
  _isActive->subscribe(tracker, [this](const bool& show) { playShowOrHide(show); });
}

GameCurrencyView::Init::~Init() {
  // Subscriptions go first: their callbacks use this object, and a late amount could otherwise
  // start a new count.
  tracker.Dispose();
  if (countRoutine_) countRoutine_->Dispose();
  if (showHide_) showHide_->Dispose();
}

void GameCurrencyView::Init::playShowOrHide(bool show) {
  if (!backing) return;
  // Also done before hiding; the hide sequence switches the object off again at its end.
  backing->sceneObject().setActive(true);
  // Stops the opposite animation, so that two tweens do not write the same scale.
  if (showHide_) showHide_->Dispose();
  showHide_ = FT::TweenManagerExts::managed(show ? animIn : animOut, FT::TweenTime::OnUpdate);
  showHide_->play();
}

engine::Handle<engine::Transform> GameCurrencyView::Init::iconTransform() const {
  return engine::Handle<engine::Transform>(backing->gameCurrencyImage->sceneObject().transform());
}

std::shared_ptr<W::Reactive::IRxObservable<W::Functional::Unit>> GameCurrencyView::Init::onViewClick() const {
  return backing->clickZone->onClick();
}

engine::Vector3 GameCurrencyView::Init::clickzonePos() const {
  return backing->clickZone->sceneObject().transform().position();
}

}  // namespace Assets::Code::Currency
