/*
 * Lets the player pick two weapons, then swap between them while driving. Construction switches
 * the scene to its car controls and, if a choice is needed, holds time still behind the picker.
 * The chosen pair lifts the hold, completes the race-start promise, is placed on the car and gets
 * a swap button. From then on the isFirstWeapon flag says which slot is active, and its
 * subscription drives the scaling, events and icon. An optional tutorial limits the controls
 * through reactive button states until it is completed.
 */
#include "Assets/Code/Screens/PlayUI/TumbleCarHud.hpp"

#include <fmt/format.h>

#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/FutureExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
namespace RxValOps = W::Reactive::RxValOps;
namespace Ops = W::Reactive::ObservableOps;
using Pair = Weapons::WeaponSelectPanel::Init::Pair;
using W::Functional::Unit;

// Either handle may be empty, for example after place could not create the weapon, so both are
// tested and print as None.
std::string toString(const TumblePlayUI::InitCar::WeaponInitData& d) {
  const auto* b = d.weaponBinding.get();
  const auto* i = d.uiIcon.get();
  return fmt::format("WeaponInitData[weaponBinding: {0}, uiIcon: {1}]", b ? b->sceneObject().name() : "None",
                     i ? "Some" : "None");
}

namespace {
// Null for a car without a player car; weaponParent then falls back to the body.
Cars::CarSprites* spritesOf(Cars::BaseCar& car) {
  const auto& p = car.maybePlayerCar();
  return p.isSome() ? p.get().sprites.get() : nullptr;
}

// Keeps each image's colour and replaces its alpha; images inactive now are left alone.
void setAlpha(engine::SceneObject* root, float alpha) {
  // Accepting null lets the tutorial's handlers pass a handle whose object was never set or is
  // gone.
  if (!root) return;
  for (auto* img : root->getComponentsInChildren<engine::Image>(false)) {
    auto c = img->color();
    c.a = alpha;
    img->setColor(c);
  }
}

// Off keeps the visuals, so a control that the tutorial has not yet reached stays on screen
// without taking input.
PlayUI::ButtonState shown(bool on) {
  return on ? PlayUI::ButtonState::Enabled : PlayUI::ButtonState::DisabledWithVisuals;
}
}  // namespace

// Tries the sprites' spot for this weapon, then the car's body, then the car object itself, so a
// parent is found even when sprites is null.
engine::Transform* TumblePlayUI::InitCar::weaponParent(Cars::BaseCar& car, Cars::CarSprites* sprites,
                                                       const Weapons::Weapon& weapon) {
  if (sprites)
    if (auto* spot = sprites->getWeaponPosition(weapon)) return spot;
  auto* body = car.body();
  return body ? &body->sceneObject().transform() : &car.sceneObject().transform();
}

TumblePlayUI::InitCar::InitCar(TumblePlayUI& backing_, const StandardPlayUIParameters& p,
                               std::vector<std::shared_ptr<Weapons::WeaponModel>> weapons,
                               Cars::BaseCar& car_, ITumbleControlsTutorial* controlsTutorial,
                               ButtonStateRef goEnabled, ButtonStateRef tiltEnabled,
                               const modules::module_sounds::SoundInfoOption& weaponSelectSound,
                               Models::Storage storage)
    : StandardPlayUI::Init(backing_, p),
      tumbleBacking(backing_),
      car(car_),
      carSprites(spritesOf(car_)),
      isFirstWeapon(W::Reactive::RxRef<bool>::a(true)),
      pickerHold_(W::Components::TimeScaleMultiplier::a(0.0f, false)),
      controlsTutorial_(controlsTutorial),
      goEnabled_(std::move(goEnabled)),
      tiltEnabled_(std::move(tiltEnabled)),
      storage_(std::move(storage)) {
  // Hero objects go off before car objects go on, so an object listed in both ends up active.
  for (const auto& o : backing_.heroSpecificUI)
    if (auto* so = o.get()) so->setActive(false);
  if (auto* o = backing_._runnerTutorial.get()) o->setActive(false);
  for (const auto& o : backing_.carSpecificUI)
    if (auto* so = o.get()) so->setActive(true);
  // Both pointers start hidden; only the tutorial's progress turns them on.
  if (auto* o = backing_._weaponSwitchPointer.get()) o->setActive(false);
  if (auto* o = backing_._goPointer.get()) o->setActive(false);

  auto* panel = backing_.weaponPanel.get();
  if (!panel)
    throw std::invalid_argument("TumblePlayUI " + backing_.sceneObject().name() + " has no weaponPanel");
  weaponPanel = std::make_shared<Weapons::WeaponSelectPanel::Init>(*panel, std::move(weapons),
                                                                   weaponSelectSound, storage_);
  tracker.track(weaponPanel);
  // Sets up the promise that onWeaponsSelected completes. It must come before the callback is
  // registered below, since that callback may run during construction.
  raceStarted_ = W::Concurrent::Future<Unit>::async(raceStartedPromise_);
  // While the picker is on screen the run holds still, as under the pause, until the pair is chosen (the
  // pause and its resume leave this hold alone). A picker that never showed (no choice to make, or too few
  // weapons to make one) holds nothing. Leaving the run from the pause panel must find the time scale back
  // to normal.
  if (weaponPanel->onWeaponsSelected.value().isNone() && panel->sceneObject().activeSelf()) {
    pickerHold_->setActive(true);
    // The handler shares ownership of the hold, so it does not need to reach it through this.
    auto hold = pickerHold_;
    Ops::joinAll<Unit>(std::vector<Ops::Stream<Unit>>{restart()->onClick(), home()})
        ->subscribe(tracker, [hold](const Unit&) { hold->setActive(false); });
  }
  // With exactly two unlocked weapons this runs now, inside construction.
  W::Concurrent::FutureExts::onCompleteCancellable<Pair>(weaponPanel->onWeaponsSelected, tracker,
                                                         [this](Pair pair) { onWeaponsSelected(pair); });
}

// A HUD destroyed before the pair is chosen would otherwise leave time at a standstill. The tweens
// are stopped because they act on weapon objects; the list is empty until a pair is chosen, and an
// entry is null for a slot without a binding.
TumblePlayUI::InitCar::~InitCar() {
  pickerHold_->setActive(false);
  for (auto& t : tweens_)
    if (t) t->stop();
}

// Creates one weapon on the car. The icon is filled in first, so the swap button can still show it
// when the car is gone, the prefab is missing or nothing was created; the binding then stays empty
// and activate skips the slot.
TumblePlayUI::InitCar::WeaponInitData TumblePlayUI::InitCar::place(const Weapons::WeaponModel& weapon) {
  WeaponInitData slot;
  slot.uiIcon = weapon.data.uiIcon;
  auto* c = car.get();
  auto* prefab = weapon.getCurrentLevelUpgrade().prefab.get();
  if (!c || !prefab) return slot;
  auto* parent = weaponParent(*c, carSprites.get(), weapon.data);
  auto* obj = prefab->instantiate(*parent);
  if (!obj) return slot;
  // Puts the weapon at its parent's origin; the rotation and scale are left as created.
  obj->transform().setLocalPosition({0, 0, 0});
  slot.weaponBinding =
      engine::Handle<Weapons::WeaponUpgradeBinding>(obj->getComponent<Weapons::WeaponUpgradeBinding>());
  return slot;
}

// Runs once the picker's future completes. The slots and the tween list must be filled before
// isFirstWeapon is subscribed to, because that handler indexes both.
void TumblePlayUI::InitCar::onWeaponsSelected(const Pair& pair) {
  pickerHold_->setActive(false);
  raceStartedPromise_->tryComplete(Unit{});
  if (weaponPanel && weaponPanel->backing) weaponPanel->backing->sceneObject().setActive(false);
  // The pair is stored in reverse: _2 becomes slot 0 and _1 slot 1. As isFirstWeapon starts as
  // true, _2 is the weapon that begins active.
  slots = {place(*pair._2), place(*pair._1)};
  tweens_.assign(2, nullptr);

  auto& backing_ = *tumbleBacking;
  if (auto* module = backing_.weaponButton.get()) {
    auto& actions =
        *com::quillbeam::WrenGame::Components::Controller::InputController::instance().playerActions;
    swapButton = std::make_shared<SimpleCooldownModule>(*module, ButtonStateExts::isEnabled(actionsActive),
                                                        &actions.x, backing_.weaponSwapCoooldown, false);
    tracker.track(swapButton);
    // The click only flips the flag; the actual swap happens in the subscription below, so any
    // other writer of the flag gets the same result.
    auto flag = isFirstWeapon;
    swapButton->onClick()->subscribe(tracker, [flag](const Unit&) { flag->setValue(!flag->value()); });
  }

  isFirstWeapon->subscribe(tracker, [this](const bool& first) {
    // True selects slot 0 and false slot 1. The button shows the icon of slot 1 - active, the
    // weapon that the next press would bring out.
    const std::size_t active = first ? 0 : 1;
    // The first activation has its own duration; each later swap uses the HUD's
    // weaponScaleDuration.
    activate(active, activatedOnce_ ? tumbleBacking->weaponScaleDuration.seconds() : firstActivationDuration);
    if (auto* module = tumbleBacking->weaponButton.get())
      if (auto* img = module->_fireImage.get())
        img->setSprite(engine::sharedFrom(slots[1 - active].uiIcon.get()));
    activatedOnce_ = true;
  });

  if (controlsTutorial_) startTutorial(*controlsTutorial_, goEnabled_, tiltEnabled_);
}

// Grows the chosen slot's weapon and shrinks the other. For slot 1, weapon 0 scales from 1 to 0
// and gets onDeactivate, while weapon 1 scales from 0 to 1 and gets onActivate.
void TumblePlayUI::InitCar::activate(std::size_t slot, float duration) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    auto* binding = slots[i].weaponBinding.get();
    if (!binding) continue;
    const bool on = i == slot;
    // Stops the previous tween first, or a quick second swap would leave two tweens writing the
    // same scales.
    if (tweens_[i]) tweens_[i]->stop();
    auto b = FT::TweenTimeline::builder();
    // Every scaler is inserted at time 0, so all parts of a weapon change size together. An empty
    // entry is skipped.
    for (const auto& s : binding->scalers)
      if (s)
        b.insert(0, FT::Tweener<>::tweenScale(s, engine::Vector3::one() * (on ? 0.0f : 1.0f),
                                              engine::Vector3::one() * (on ? 1.0f : 0.0f), FT::Eases::linear,
                                              duration));
    tweens_[i] = FT::TweenManagerExts::managed(b.build(), FT::TweenTime::OnUpdate);
    tweens_[i]->play();
    // Fires at once, without waiting for the scaling to end, and on the first activation too.
    modules::code_events::Events::CodeEventExts::invoke(on ? binding->onActivate : binding->onDeactivate);
  }
}

// Links the tutorial's progress to the pointers and the button states, for players who have not
// completed it yet.
void TumblePlayUI::InitCar::startTutorial(ITumbleControlsTutorial& tutorial, ButtonStateRef goEnabled,
                                          ButtonStateRef tiltEnabled) {
  auto completedPref = storage_->boolean(tutorialCompletedKey, false);
  // Once completion is stored, the tutorial object is removed and the go, tilt and action states
  // are left untouched.
  if (completedPref->value()) {
    tutorial.destroy();
    return;
  }
  const auto progress = tutorial.start(isFirstWeapon, tracker);
  // Writes the preference only on the change to done, so repeated notifications do not store it
  // again.
  progress.completed->subscribe(tracker, [completedPref](const bool& done) {
    if (done && !completedPref->value()) completedPref->setValue(true);
  });
  auto& backing_ = *tumbleBacking;
  const engine::Handle<engine::SceneObject> switchPointer = backing_._weaponSwitchPointer,
                                            goPointer = backing_._goPointer;
  progress.weaponSwitchEnabled->subscribe(tracker, [switchPointer](const bool& on) {
    if (auto* o = switchPointer.get()) o->setActive(on);
  });
  progress.goEnabled->subscribe(tracker, [goPointer](const bool& on) {
    if (auto* o = goPointer.get()) o->setActive(on);
  });

  // A control works during its own step and again once everything is completed. With completed
  // false and its step true it is Enabled at alpha 1; with both false it is disabled at alpha 0.5.
  const auto either = [](bool a, bool b) { return a || b; };
  const engine::Handle<engine::SceneObject> swapObject(
      backing_.weaponButton ? &backing_.weaponButton->sceneObject() : nullptr);
  // Swapping is limited through the HUD's own override, whereas go and tilt below use the
  // references passed to the constructor, which may be null.
  auto override = actionsActiveOverride;
  RxValOps::zip(progress.completed, progress.weaponSwitchEnabled, either)
      ->subscribe(tracker, [override, swapObject](const bool& on) {
        override->setValue(shown(on));
        setAlpha(swapObject.get(), on ? 1.0f : 0.5f);
      });
  const engine::Handle<engine::SceneObject> goImage(backing_._goButtonImageGO);
  RxValOps::zip(progress.completed, progress.goEnabled, either)
      ->subscribe(tracker, [goEnabled, goImage](const bool& on) {
        if (goEnabled) goEnabled->setValue(shown(on));
        setAlpha(goImage.get(), on ? 1.0f : 0.5f);
      });
  // Tilt has no step of its own, so it stays disabled until the whole tutorial is completed.
  progress.completed->subscribe(tracker, [tiltEnabled](const bool& done) {
    if (tiltEnabled) tiltEnabled->setValue(shown(done));
  });
}

}  // namespace Assets::Code::Screens
