/*
 * Shows the selected weapon on the chosen car while the weapon screen is open, and swaps it on a
 * refresh or an upgrade. The constructor starts a per-frame wait for the car's sprites; when they
 * exist, it places the first weapon and subscribes to the screen's events. From then on show()
 * owns the replacement of current_, whether the new weapon comes straight from spawnSelected or
 * through the upgrade animation's callbacks. Those callbacks and the subscriptions capture this,
 * so Dispose has to end them before the visit goes away.
 */
#include "Assets/Code/Screens/WeaponUpgrade/WeaponUpgradeVisit.hpp"

#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Tumble {

namespace W = com::quillbeam::WrenLib;
using Weapons::WeaponModel;
using Weapons::WeaponUpgradeBinding;
using WeaponToShow = Weapons::WeaponUpgradeScreen::WeaponToShow;

WeaponUpgradeVisit::WeaponUpgradeVisit(Weapons::WeaponUpgradeScreen::Init& screen_, Car car_,
                                       bool& backIsDisabled_)
    : screen(screen_), car(std::move(car_)), backIsDisabled(backIsDisabled_) {
  auto* b = screen.backing.get();
  if (!b) return;
  if (auto* a = b->upgradeAnimation.get()) a->sceneObject().setActive(false);
  if (auto* p = b->upgradeWeaponPreview.get())
    popupPreview_ = std::make_unique<WeaponPreviewBinding::Init>(*p, car.looks, car.placement);
  auto* d = b->carPreview.get();
  // The popup preview is created before this return, but showUpgradePreview also needs a car, so
  // without one both pictures stay empty.
  if (!d || !car.car) return;
  display_ = engine::Handle<Cars::CarSpritesDisplay>(d);
  d->showCarSprite->setValue(true);
  d->setCarWithCurrentParts(car.car, car.looks, kCarScale);

  // Once the car's look exists: the selected weapon on it, then every refresh and upgrade. The wait runs on
  // the game's helper: a visit starts before its screen is shown, and a hidden display runs nothing.
  tracker.track(W::Concurrent::ASync::EveryFrame([this]() {
    // Returning false ends the wait and true asks for another frame. A display destroyed in the
    // meantime therefore stops it, while sprites that are not built yet prolong it.
    auto* disp = display_.get();
    if (!disp) return false;
    if (!disp->carSprites()) return true;
    const WeaponToShow selected = screen.selectedWeapon->value();
    show(spawnSelected(*selected.model, selected.invokeUiEvents));
    // The event's model decides just the place on the car; the weapon spawned there is the one
    // selected at that moment.
    screen.refreshWeapon->subscribe(tracker, [this](const WeaponToShow& w) {
      show(spawnSelected(*w.model, screen.selectedWeapon->value().invokeUiEvents));
    });
    screen.weaponUpgraded->subscribe(tracker,
                                     [this](const std::shared_ptr<WeaponModel>& m) { playUpgrade(m); });
    return false;
  }));
}

WeaponUpgradeVisit::~WeaponUpgradeVisit() {
  Dispose();
}

// Falls back to the root of the car's sprites when there is no placement function or it finds no
// spot; null means the sprites themselves are missing.
engine::Transform* WeaponUpgradeVisit::placeFor(const WeaponModel& weapon) {
  auto* d = display_.get();
  auto* sprites = d ? d->carSprites() : nullptr;
  if (!sprites) return nullptr;
  engine::Transform* at = car.placement ? car.placement(*sprites, weapon.data) : nullptr;
  return at ? at : &sprites->transform();
}

WeaponUpgradeBinding* WeaponUpgradeVisit::spawnSelected(const WeaponModel& placementOf, bool invokeUiEvents) {
  const auto selected = screen.selectedWeapon->value().model;
  auto* parent = placeFor(placementOf);
  auto* prefab = selected ? selected->getCurrentLevelUpgrade().prefab.get() : nullptr;
  if (!parent || !prefab) return nullptr;
  return spawnMenuWeapon(*prefab, *parent, invokeUiEvents);
}

// Null is a valid argument: the old weapon is destroyed and the car is left without one, as
// happens when spawnSelected finds no prefab or parent.
void WeaponUpgradeVisit::show(WeaponUpgradeBinding* next) {
  if (auto* old = current_.get(); old && old != next) old->sceneObject().destroy();
  current_ = next ? engine::Handle<WeaponUpgradeBinding>(next) : engine::Handle<WeaponUpgradeBinding>();
}

void WeaponUpgradeVisit::playUpgrade(const std::shared_ptr<WeaponModel>& model) {
  auto* b = screen.backing.get();
  auto* anim = b ? b->upgradeAnimation.get() : nullptr;
  auto* d = display_.get();
  auto* sprites = d ? d->carSprites() : nullptr;
  auto* parent = placeFor(*model);
  if (!anim || !sprites || !parent) {
    // Nothing to play it on: the new level just replaces the old one.
    show(spawnSelected(*model, true));
    return;
  }
  // A second upgrade can arrive while the first is still playing, so the earlier show is ended
  // before current_ is handed to the new one.
  if (animation_) animation_->Dispose();
  WeaponUpgradeAnimationBinding::Play p;
  p.current = current_;
  p.carSprites = engine::Handle<engine::Transform>(&sprites->transform());
  p.weaponParent = engine::Handle<engine::Transform>(parent);
  p.spawnNew = [this, model] {
    // The selection carries no menu events yet: they run when the new level has grown in.
    auto* fresh = spawnSelected(*model, false);
    show(fresh);
    return fresh;
  };
  p.setBackDisabled = [this](bool off) { backIsDisabled = off; };
  animation_ = anim->play(std::move(p));
}

void WeaponUpgradeVisit::showUpgradePreview(const std::shared_ptr<WeaponModel>& weapon) {
  if (popupPreview_ && car.car) popupPreview_->show(car.car, weapon, kPopupScale);
}

void WeaponUpgradeVisit::startTutorial(WeaponTutorial::Init::Button& first,
                                       WeaponTutorial::Init::Button& second) {
  auto* b = screen.backing.get();
  auto* tutorialObject = b ? b->tutorial.get() : nullptr;
  auto* t = tutorialObject ? tutorialObject->getComponent<WeaponTutorial>() : nullptr;
  if (!t) return;
  // The handles let the delayed step notice that the tutorial or a button was destroyed before the
  // next frame; plain references would dangle.
  const engine::Handle<WeaponTutorial> th(t);
  const engine::Handle<WeaponTutorial::Init::Button> a(&first), c(&second);
  tracker.track(W::Concurrent::ASync::NextFrame([this, th, a, c] {
    if (disposed_ || !th || !a || !c) return;
    tutorial_ = std::make_unique<WeaponTutorial::Init>(*th, *a.get(), *c.get(), car.gemCounterPosition);
  }));
}

void WeaponUpgradeVisit::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  // Subscriptions and waits end first so that none of them can spawn a weapon during the teardown.
  // The animation follows before current_ is destroyed, because it was given a handle to that
  // weapon and callbacks into this visit.
  tracker.Dispose();
  if (animation_) animation_->Dispose();
  animation_.reset();
  if (tutorial_) tutorial_->Dispose();
  tutorial_.reset();
  if (popupPreview_) popupPreview_->Dispose();
  if (auto* w = current_.get()) w->sceneObject().destroy();
  current_ = {};
}

}  // namespace Assets::Code::Tumble
