/*
 * Runs the page that counts down to the next car and offers its unlock. The component's update()
 * drives everything in time: a once-a-second callback, a per-frame callback, the finger's movement
 * and a queue of animation steps. Init plugs into the two callbacks and turns the unlock date, the
 * ads state, the current car and an optional promotion into the texts and buttons set by
 * refresh(). An unlock request leaves through one subject, pushed by a tap or by the closing of
 * the promotion screen. Init's callbacks hold a plain `this`, so Dispose() must run before it goes
 * away.
 */
#include "Assets/Code/Cars/CarUnlockBinding.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "engine/core/Engine.hpp"

#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Cars {

namespace W = com::quillbeam::WrenLib;
using W::Functional::Unit;

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<CarUnlockBinding>("CarUnlockBinding");
  return true;
}();

void setActive(engine::Component* c, bool on) {
  if (c) c->sceneObject().setActive(on);
}
}  // namespace

void CarUnlockBinding::fields(engine::FieldVisitor& v) {
  v.field("newCarInTextColor", newCarInTextColor);
  v.field("carReadyTextColor", carReadyTextColor);
  v.field("carCooldownText", carCooldownText);
  v.field("coinUnlockText", coinUnlockText);
  v.field("newCarInTextField", newCarInTextField);
  v.field("_watchVideo", _watchVideo);
  v.field("_buyWithCoins", _buyWithCoins);
  v.field("_tapToUnlock", _tapToUnlock);
  v.field("_nextUnlockableCar", _nextUnlockableCar);
  engine::assetField(v, "unlockBackground", unlockBackground);
  engine::assetField(v, "normalBackground", normalBackground);
  v.field("background", background);
  v.field("fingerPointer", fingerPointer);
  v.field("cooldownIcon", cooldownIcon);
  v.field("onCarUnlock", onCarUnlock);
  v.field("onUnlockParticles", onUnlockParticles);
}

void CarUnlockBinding::onEnable() {
  secondTimer_ = 0;
}

void CarUnlockBinding::update() {
  // The count-down runs on real time, once a second, while the page is active.
  secondTimer_ += engine().time().unscaledDeltaTime();
  if (secondTimer_ >= 1.0f) {
    // Taking off one second instead of zeroing keeps the remainder, so the beat does not drift:
    // 1.25 becomes 0.25. After a long frame the missed beats follow one per frame.
    secondTimer_ -= 1.0f;
    if (everySecond_) everySecond_();
  }
  if (fingerOn_) {
    if (auto* f = fingerPointer.get()) {
      fingerTime_ += engine().time().deltaTime();
      // Back and forth over (-20, 20) in one second each way.
      const float phase = std::fmod(fingerTime_, 2.0f);
      // A triangle wave: at fingerTime_ = 1.5 the phase is 1.5 and t is 0.5, so the finger stands
      // at (-10, 10) from home on its way back.
      const float t = phase < 1.0f ? phase : 2.0f - phase;
      f->transform().setLocalPosition(fingerHome_ + engine::Vector3{-20 * t, 20 * t, 0});
    }
  }
  float dt = engine().time().deltaTime();
  if (everyFrame_) everyFrame_(dt);
  // One frame can finish several steps, because time left over from a step goes into the next:
  // 0.30 s spent on a 0.25 s step hands on 0.05 s. A step of zero duration ends at once and never
  // reaches the division.
  while (!steps_.empty()) {
    Step& s = steps_.front();
    stepTime_ += dt;
    if (stepTime_ < s.duration) {
      if (s.tick) s.tick(stepTime_ / s.duration);
      break;
    }
    dt = stepTime_ - s.duration;
    stepTime_ = 0;
    // The step leaves the queue before its callbacks run, so they may add steps with play() while
    // the loop goes on.
    Step done = std::move(s);
    steps_.pop_front();
    // The closing call with exactly 1 lets a tick set its end value, whatever the last frame's
    // fraction was.
    if (done.tick) done.tick(1.0f);
    if (done.done) done.done();
  }
}

void CarUnlockBinding::play(Sequence sequence) {
  for (auto& s : sequence) steps_.push_back(std::move(s));
}

// Only builds the steps; nothing moves until they are passed to play(). The lambdas hold a handle
// rather than `this` and do nothing once the page is gone.
CarUnlockBinding::Sequence CarUnlockBinding::playUnlockAnimation() {
  engine::Handle<CarUnlockBinding> self(*this);
  Sequence s;
  s.push_back({0, {}, [self] {
                 auto* b = self.get();
                 if (!b) return;
                 if (auto* sound = b->onCarUnlock.get();
                     sound && Assets::modules::module_sounds::AudioSettings::soundsEnabled()->value())
                   sound->play(1.0f, 0.0f);
                 if (auto* bg = b->background.get(); bg && b->unlockBackground)
                   bg->setSprite(b->unlockBackground);
                 if (auto* particles = b->onUnlockParticles.get()) particles->play();
               }});
  // A rotation shake that fades out over 2 seconds.
  s.push_back({2.0f,
               [self](float t) {
                 auto* b = self.get();
                 auto* bg = b ? b->background.get() : nullptr;
                 if (!bg) return;
                 // The swing starts near 90 * 0.2 = 18 degrees, makes ten full cycles and shrinks
                 // with 1 - t; at t = 0.025 the sine is 1 and the angle 17.55.
                 const float angle = 90.0f * (1.0f - t) * std::sin(t * 2.0f * 3.14159265f * 10.0f) * 0.2f;
                 bg->sceneObject().transform().setLocalEulerAngles({0, 0, t >= 1.0f ? 0.0f : angle});
               },
               [self] {
                 if (auto* b = self.get())
                   if (auto* bg = b->background.get(); bg && b->normalBackground)
                     bg->setSprite(b->normalBackground);
               }});
  s.push_back(playDisappear());
  return s;
}

namespace {
CarUnlockBinding::Step scaleStep(engine::Handle<CarUnlockBinding> self, float duration, float target) {
  // A negative value means not read yet. The starting scale is taken at the first tick, as steps
  // queued earlier may still change it, and is shared so that copies of the function see the same
  // one.
  auto from = std::make_shared<float>(-1.0f);
  return {duration,
          [self, target, from](float t) {
            auto* b = self.get();
            auto* bg = b ? b->background.get() : nullptr;
            if (!bg) return;
            auto& tr = bg->sceneObject().transform();
            if (*from < 0) *from = tr.localScale().x;
            const float s = *from + (target - *from) * t;
            tr.setLocalScale({s, s, s});
          },
          {}};
}
}  // namespace

CarUnlockBinding::Step CarUnlockBinding::playAppear() {
  return scaleStep(engine::Handle<CarUnlockBinding>(*this), 1.0f, 1.0f);
}
CarUnlockBinding::Step CarUnlockBinding::playDisappear() {
  return scaleStep(engine::Handle<CarUnlockBinding>(*this), 0.25f, 0.0f);
}

std::string CarUnlockBinding::remainingTimeText(Duration remaining) {
  // A passed time counts as 0, and parts of a second are dropped: 3,725,000 ms is 3725 s and gives
  // "1 h 2 min", while 59,900 ms gives "0 min 59 s".
  const std::int64_t totalSeconds = std::max<std::int64_t>(0, remaining.millis() / 1000);
  const std::int64_t hours = totalSeconds / 3600, minutes = totalSeconds / 60 % 60,
                     seconds = totalSeconds % 60;
  if (hours < 1) return fmt::format("{0} min {1} s", minutes, seconds);
  return fmt::format("{0} h {1} min", hours, minutes);
}

CarUnlockBinding::Init::Init(CarUnlockBinding& backing_,
                             std::shared_ptr<W::Reactive::IRxVal<CarOpt>> carToUnlock_,
                             std::shared_ptr<W::Reactive::IRxVal<DateOpt>> carUnlockedOn,
                             std::shared_ptr<W::Reactive::IRxVal<bool>> adsAvailable_,
                             std::function<std::int32_t(Duration)> calculateUnlockPrice_,
                             PromotionOpt ggPromotionData, CarMenuLooks looks,
                             std::shared_ptr<const Models::Clock> clock)
    : backing(backing_),
      _unlockClicked(W::Reactive::Subject<Unit>::a()),
      remaining_(W::Reactive::RxRef<W::Functional::Option<Duration>>::a({})),
      carToUnlock(std::move(carToUnlock_)),
      adsAvailable(std::move(adsAvailable_)),
      calculateUnlockPrice(std::move(calculateUnlockPrice_)),
      looks_(std::move(looks)),
      clock_(std::move(clock)),
      promotion_(std::move(ggPromotionData)) {
  // The home position has to be read before setActiveFingerAnimations(false) below, which moves
  // the finger back to it.
  if (auto* f = backing_.fingerPointer.get()) backing_.fingerHome_ = f->transform().localPosition();
  if (auto* t = backing_.carCooldownText.get())
    if (const auto* r = dynamic_cast<const engine::RectTransform*>(&t->transform()))
      backing_.cooldownTextHome_ = r->anchoredPosition();
  setActiveFingerAnimations(false);
  if (auto* preview = backing_._nextUnlockableCar.get()) {
    // Set before the car arrives further down, so its first spawn already uses this layer and
    // order.
    preview->showCarSprite->setValue(true);
    preview->layerOffsetRef->setValue({"Foreground", 100});
  }
  // The date feeds `remaining_` before the page listens to it, so the first refresh() already sees
  // the right time. A date taken away is handled by the next tick().
  carUnlockedOn->subscribe(tracker, [this](const DateOpt& date) {
    date_ = date;
    if (date.isSome()) remaining_->setValue(W::Functional::Option<Duration>(until(date.get())));
  });
  backing_.everySecond_ = [this] { tick(); };
  backing_.everyFrame_ = [this](float dt) { frame(dt); };
  // The promoted car's own unlock button stands where the tap-to-unlock button is.
  if (auto* tap = backing_._tapToUnlock.get(); tap && promotion_.isSome())
    if (auto* original = promotion_.get().promoCarData._carUnlockButton.get()) {
      auto* parent = tap->transform().parent();
      if (auto* button = engine::instantiate(*original, parent)) {
        button->transform().setPosition(tap->transform().position());
        promoButton_ = button;
        button->onClick()->subscribe(tracker, [this](const Unit&) { openPromotionScreen(); });
      }
    }
  if (auto* tap = backing_._tapToUnlock.get())
    tap->onClick()->subscribe(tracker, [this](const Unit&) { _unlockClicked->push(Unit{}); });
  remaining_->subscribe(tracker, [this](const W::Functional::Option<Duration>&) { refresh(); });
  adsAvailable->subscribeWithoutEmit(tracker, [this](const bool&) { refresh(); });
  carToUnlock->subscribe(tracker, [this](const CarOpt& car) {
    if (car.isSome())
      if (auto* preview = nextUnlockableCar()) preview->setCarWithCurrentParts(car.get(), looks_, 25);
    refresh();
  });
}

CarUnlockBinding::Duration CarUnlockBinding::Init::until(const DateTime& date) const {
  // A date in the past gives 0, never a negative time. The upper limit matters because the
  // milliseconds are narrowed to 32 bits, which end at about 24.8 days; a later date shows that
  // much until it comes nearer.
  const std::int64_t millis = (date.ticks() - clock_->localNow().ticks()) / DateTime::TicksPerMillisecond;
  return Duration(static_cast<std::int32_t>(
      std::clamp<std::int64_t>(millis, 0, std::numeric_limits<std::int32_t>::max())));
}

void CarUnlockBinding::Init::openPromotionScreen() {
  if (promoScreen_ || promotion_.isNone()) return;
  const auto& promo = promotion_.get();
  auto* original = promo.promoCarData._carUnlockPromoScreen.get();
  if (original == nullptr) return;
  auto* screen = engine::instantiate(*original, promo.promoOverlayParent.get());
  if (screen == nullptr) return;
  screen->sceneObject().setActive(true);
  promoScreen_ = screen;
  promoScreenTime_ = 0;
  // A tap or the timeout closes it, whichever comes first.
  screen->onClick()->subscribe(tracker, [this](const Unit&) { closePromotionScreen(); });
}

void CarUnlockBinding::Init::closePromotionScreen() {
  auto* screen = promoScreen_.get();
  if (screen == nullptr) return;
  // The handle is emptied first, so a listener to the push below or a second tap finds no open
  // screen and the request goes out once.
  promoScreen_ = nullptr;
  screen->sceneObject().destroy();
  _unlockClicked->push(Unit{});
}

void CarUnlockBinding::Init::frame(float dt) {
  if (!promoScreen_) return;
  promoScreenTime_ += dt;
  if (promoScreenTime_ * 1000.0f >=
      static_cast<float>(Ads::GreedyGame::GreedyGamePromotion::PROMO_SCREEN_TIMEOUT.millis()))
    closePromotionScreen();
}

void CarUnlockBinding::Init::tick() {
  if (date_.isNone()) {
    remaining_->setValue({});
    return;
  }
  // Once the time has reached 0 it is no longer recomputed here, so the page stays ready until a
  // new date arrives.
  const auto r = remaining_->value();
  if (r.isSome() && r.get().millis() > 0)
    remaining_->setValue(W::Functional::Option<Duration>(until(date_.get())));
}

void CarUnlockBinding::Init::refresh() {
  auto* b = backing.get();
  if (!b) return;
  const auto remaining = remaining_->value();
  const bool ready = remaining.isSome() && remaining.get().millis() <= 0;
  setActive(b->_tapToUnlock.get(), ready);
  setActive(b->_buyWithCoins.get(), !ready);
  setActive(b->_watchVideo.get(), !ready && adsAvailable->value());
  // With no known time there is no price or count-down to write, so the texts keep their content;
  // the coin button stays on offer, as the car is not ready.
  if (remaining.isNone()) {
    showCooldownIcon(false);
    return;
  }
  if (auto* t = b->coinUnlockText.get()) t->setText(std::to_string(calculateUnlockPrice(remaining.get())));
  const auto car = carToUnlock->value();
  // `promoButton_` is only set when there is a promotion, so testing it first makes
  // promotion_.get() valid.
  const bool promoted = car.isSome() && promoButton_ &&
                        promotion_.get().promoCarData._carBinding == car.get()->binding->uniqueIdentifier();
  if (auto* p = promoButton_.get(); p && car.isSome()) p->sceneObject().setActive(promoted);
  if (promoted) {
    // Overrides the choice made above: the promotion's own button replaces all three.
    setActive(b->_watchVideo.get(), false);
    setActive(b->_tapToUnlock.get(), false);
    setActive(b->_buyWithCoins.get(), false);
  }
  auto* headline = b->newCarInTextField.get();
  auto* cooldown = b->carCooldownText.get();
  if (ready || promoted) {
    if (headline) {
      headline->setText("READY!");
      headline->setColor(b->carReadyTextColor);
    }
    if (cooldown && car.isSome() && looks_) cooldown->setText(looks_(*car.get()).title);
    showCooldownIcon(false);
  } else {
    if (headline) {
      headline->setText("NEW VEHICLE IN:");
      headline->setColor(b->newCarInTextColor);
    }
    if (cooldown) cooldown->setText(remainingTimeText(remaining.get()));
    showCooldownIcon(true);
  }
}

void CarUnlockBinding::Init::showCooldownIcon(bool on) {
  auto* b = backing.get();
  auto* icon = b ? b->cooldownIcon.get() : nullptr;
  if (icon == nullptr) return;
  icon->setActive(on);
  auto* text = b->carCooldownText.get();
  auto* textRect = text ? dynamic_cast<engine::RectTransform*>(&text->transform()) : nullptr;
  const auto* iconRect = dynamic_cast<const engine::RectTransform*>(&icon->transform());
  if (textRect == nullptr || iconRect == nullptr) return;
  const engine::Vector2 home = b->cooldownTextHome_;
  if (!on) {
    textRect->setAnchoredPosition(home);
    return;
  }
  // The clock and the time side by side, the pair centred where the time alone stands.
  constexpr float kGap = 14;
  const float iconWidth = iconRect->rect().width;
  // The time may be shorter than its box; with centred text the drawn width, not the box, decides
  // the layout. For home.x = 0, an icon of 26 and a text of 100, left is -70, the text's centre 20
  // and the icon's centre -57, which leaves the gap of 14 between them.
  const float textWidth = std::min(text->preferredWidth(), textRect->rect().width);
  const float left = home.x - (iconWidth + kGap + textWidth) * 0.5f;
  textRect->setAnchoredPosition({home.x + (iconWidth + kGap) * 0.5f, home.y});
  if (auto* r = dynamic_cast<engine::RectTransform*>(&icon->transform()))
    r->setAnchoredPosition({left + iconWidth * 0.5f, home.y});
}

void CarUnlockBinding::Init::setActiveFingerAnimations(bool on) {
  auto* b = backing.get();
  if (!b) return;
  b->fingerOn_ = on;
  b->fingerTime_ = 0;
  if (auto* f = b->fingerPointer.get()) {
    f->setActive(on);
    if (!on) f->transform().setLocalPosition(b->fingerHome_);
  }
}

void CarUnlockBinding::Init::Dispose() {
  // Subscriptions end first, so destroying the screen and emptying the callbacks cannot set off
  // another refresh() through them.
  tracker.Dispose();
  // A promotion screen still open goes with the page's run-time part, unlocking nothing.
  if (auto* screen = promoScreen_.get()) screen->sceneObject().destroy();
  promoScreen_ = nullptr;
  if (auto* b = backing.get()) {
    b->everySecond_ = nullptr;
    b->everyFrame_ = nullptr;
  }
}

}  // namespace Assets::Code::Cars
