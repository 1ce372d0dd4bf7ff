/*
 * Plays the upgrade show as a chain of tweens, each started by the end of the one before: tint in,
 * old weapon down to zero, new weapon up to full size, tint out. play() first moves the car under
 * the holder and turns back presses off, and registers one restore step that runs at the natural
 * end or on disposal, whichever comes first. The returned tracker holds the running tweens and
 * their subscriptions, so it must be kept for as long as the show should run.
 */
#include "Assets/Code/Tumble/WeaponUpgradeAnimationBinding.hpp"

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Tumble {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
namespace Events = modules::code_events::Events;

void WeaponUpgradeAnimationBinding::fields(engine::FieldVisitor& v) {
  v.field("beforeUpgrade", beforeUpgrade);
  v.field("afterUpgrade", afterUpgrade);
  v.field("scaleInAnimDuration", scaleInAnimDuration);
  v.field("scaleOutAnimDuration", scaleOutAnimDuration);
  v.field("carHolder", carHolder);
  v.field("tint", tint);
}

namespace {
using Tracker = W::Functional::DisposableTracker;

// Every scaler of `w` from `from` to `to` together.
std::shared_ptr<FT::TweenManager> scaleAll(Weapons::WeaponUpgradeBinding* w, float from, float to,
                                           float seconds) {
  // All tweens are inserted at time 0 and so run side by side. A null weapon or empty scalers are
  // left out, which can leave the timeline without tweens.
  auto builder = FT::TweenTimeline::builder();
  if (w)
    for (const auto& s : w->scalers)
      if (s)
        builder.insert(
            0.0f, FT::Tweener<>::tweenScale(s, {from, from, from}, {to, to, to}, FT::Eases::quadIn, seconds));
  return FT::TweenManagerExts::managed(builder.build(), FT::TweenTime::OnUpdate);
}

// Runs `then` once when `m` has played to its end, while `tracker` lives.
void afterEnd(Tracker& tracker, const std::shared_ptr<FT::TweenManager>& m, Act<> then) {
  // The flag is shared by all copies of the callback, so a repeated end event cannot start the
  // next step twice.
  auto fired = std::make_shared<bool>(false);
  m->onEnd()->subscribe(tracker, [fired, then](const FT::TweenManager::Event&) {
    if (std::exchange(*fired, true)) return;
    then();
  });
  tracker.track(m);
  m->play(true);
}
}  // namespace

std::shared_ptr<Tracker> WeaponUpgradeAnimationBinding::play(Play p) {
  auto tracker = std::make_shared<Tracker>();
  const engine::Handle<WeaponUpgradeAnimationBinding> self(this);
  // Both effects are placed where the weapon sits; without a weapon parent, at this component's
  // own position.
  const engine::Vector3 at = p.weaponParent ? p.weaponParent->position() : transform().position();
  if (auto* o = beforeUpgrade.get()) o->transform().setPosition(at);
  if (auto* o = afterUpgrade.get()) o->transform().setPosition(at);
  engine::Handle<engine::Transform> carParent;
  if (auto* car = p.carSprites.get()) {
    if (car->parent()) carParent = engine::Handle<engine::Transform>(car->parent());
    if (auto* holder = carHolder.get()) car->setParent(holder, true);
  }
  // Hidden before the root is switched on, so the "after" effect does not show at the start.
  if (auto* o = afterUpgrade.get()) o->setActive(false);
  sceneObject().setActive(true);

  // The tint's own alpha is both the fade's target and the value to restore. With 0.6 the tint
  // goes 0 to 0.6, later 0.6 to 0, and restore writes 0.6 back; without that the next play would
  // read 0 and never darken.
  const float tintAlpha = tint ? tint->color().a : 0.0f;
  if (auto* o = beforeUpgrade.get()) o->setActive(true);
  if (p.setBackDisabled) p.setBackDisabled(true);

  // Put back however the show ends.
  const auto restore = [self, carParent, car = p.carSprites, tintAlpha, setBack = p.setBackDisabled] {
    if (auto* c = car.get())
      if (auto* parent = carParent.get()) c->setParent(parent, true);
    if (auto* s = self.get()) {
      if (auto* t = s->tint.get()) {
        auto c = t->color();
        c.a = tintAlpha;
        t->setColor(c);
      }
      s->sceneObject().setActive(false);
    }
    if (setBack) setBack(false);
  };
  // The end of the chain and the tracker's disposal both call this. The shared flag keeps a
  // disposal after the end from hiding the object or switching back presses on a second time.
  auto restored = std::make_shared<bool>(false);
  const auto restoreOnce = [restore, restored] {
    if (!std::exchange(*restored, true)) restore();
  };
  tracker->track(
      std::make_shared<W::Functional::UnpooledDisposable<int>>(0, [restoreOnce](int) { restoreOnce(); }));

  // Captures `this`, which is fine only because it is called before play() returns; the later
  // steps use `self`.
  const auto fade = [this](float from, float to) {
    auto builder = FT::TweenTimeline::builder();
    if (auto* t = tint.get())
      builder.insert(0.0f, FT::Tweener<>::tweenColorAlpha(engine::Handle<engine::Graphic>(*t), from, to,
                                                          FT::Eases::quadIn, kTintSeconds));
    return FT::TweenManagerExts::managed(builder.build(), FT::TweenTime::OnUpdate);
  };
  auto fadeIn = fade(0.0f, tintAlpha);
  auto fadeOut = fade(tintAlpha, 0.0f);
  // The callbacks are held by what the tracker tracks, so a shared_ptr here would form a cycle and
  // keep the tracker alive.
  Tracker* tr = tracker.get();
  const float inSeconds = scaleInAnimDuration, outSeconds = scaleOutAnimDuration;
  // With the default durations the chain takes 0.15 + 0.3 + 0.3 + 0.15 = 0.9 seconds.
  afterEnd(*tr, fadeIn, [=] {
    afterEnd(*tr, scaleAll(p.current.get(), 1, 0, inSeconds), [=] {
      // The new level is made only after the old one has shrunk, so a show cut short earlier never
      // calls spawnNew.
      Weapons::WeaponUpgradeBinding* fresh = p.spawnNew ? p.spawnNew() : nullptr;
      // Starts at zero, or the new weapon would appear at full size before growing.
      if (fresh) fresh->setScale(0);
      if (auto* s = self.get()) {
        if (auto* o = s->beforeUpgrade.get()) o->setActive(false);
        if (auto* o = s->afterUpgrade.get()) o->setActive(true);
      }
      const engine::Handle<Weapons::WeaponUpgradeBinding> freshH =
          fresh ? engine::Handle<Weapons::WeaponUpgradeBinding>(fresh)
                : engine::Handle<Weapons::WeaponUpgradeBinding>();
      afterEnd(*tr, scaleAll(fresh, 0, 1, outSeconds), [=] {
        // Looked up again through the handle, since the weapon may have been destroyed while it
        // grew.
        if (auto* f = freshH.get()) Events::CodeEventExts::invoke(f->onActivateUI);
        afterEnd(*tr, fadeOut, restoreOnce);
      });
    });
  });
  return tracker;
}

}  // namespace Assets::Code::Tumble
