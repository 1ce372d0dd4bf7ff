/*
 * Registers the component types of the runner levels under the names that scene data uses for
 * them. The work sits in the initialiser of a static local, so the first call does it and later
 * calls do nothing. A new component of this group needs its own entry here.
 */
#include "Assets/Code/Tumble/TumbleTypes.hpp"

#include "Assets/Code/Tumble/FirefighterCannon.hpp"
#include "Assets/Code/Tumble/FirefighterFire.hpp"
#include "Assets/Code/Tumble/FirefighterMonkey.hpp"
#include "Assets/Code/Tumble/FirefightersOnLoad.hpp"
#include "Assets/Code/Tumble/GemRewardBinding.hpp"
#include "Assets/Code/Tumble/TumbleEnemy.hpp"
#include "Assets/Code/Tumble/TumbleEvents.hpp"
#include "Assets/Code/Tumble/TumbleProjectile.hpp"
#include "Assets/Code/Tumble/WeaponAutoFire.hpp"
#include "Assets/Code/Tumble/WeaponPreviewBinding.hpp"
#include "Assets/Code/Tumble/WeaponRewardBinding.hpp"
#include "Assets/Code/Tumble/WeaponTutorial.hpp"
#include "Assets/Code/Tumble/WeaponUpgradeAnimationBinding.hpp"
#include "Assets/Code/Weapons/TriggerAreaReporter.hpp"
#include "Assets/Code/Weapons/WeaponUpgradeBinding.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/EditorEvent.hpp"

namespace Assets::Code::Tumble {

void registerTumbleTypes() {
  static const bool once = [] {
    using engine::registerComponentType;
    // The weapon type registers itself through its own function, so its name is not chosen here.
    Weapons::Weapon::registerType();
    registerComponentType<Weapons::WeaponUpgradeBinding>("WeaponUpgradeBinding");
    registerComponentType<Weapons::TriggerAreaReporter>("TriggerAreaReporter");
    registerComponentType<com::quillbeam::WrenLib::Components::ui::TriggerEnter2DForwarder>(
        "TriggerEnter2DForwarder");
    // The strings are the contract with the data: a class can be renamed in code, but changing its
    // string would break scenes that use the old one.
    registerComponentType<TumbleEnemy>("TumbleEnemy");
    registerComponentType<TumbleProjectile>("TumbleProjectile");
    registerComponentType<TumbleEventChangeSpeed>("TumbleEventChangeSpeed");
    registerComponentType<TumbleEventDeath>("TumbleEventDeath");
    registerComponentType<GemRewardBinding>("GemRewardBinding");
    // A second registration beside the component's own: it exposes collect to the level's editor
    // events, as the cannon's does for enableCannon.
    engine::registerEditorMethods<GemRewardBinding>("GemRewardBinding");
    registerComponentType<WeaponPreviewBinding>("WeaponPreviewBinding");
    registerComponentType<WeaponRewardBinding>("WeaponRewardBinding");
    registerComponentType<WeaponTutorial>("WeaponTutorial");
    registerComponentType<WeaponUpgradeAnimationBinding>("WeaponUpgradeAnimationBinding");
    registerComponentType<FirefighterCannon>("FirefighterCannon");
    engine::registerEditorMethods<FirefighterCannon>("FirefighterCannon");
    registerComponentType<FirefighterFire>("FirefighterFire");
    registerComponentType<FirefighterMonkey>("FirefighterMonkey");
    registerComponentType<FirefightersOnLoad>("FirefightersOnLoad");
    // Adds WeaponAutoFire and WeaponAutoFireSwitch. That function has its own run-once guard, so
    // it does not matter whether registerWeaponTemplateTypes has already called it.
    Weapons::registerAutoFireTypes();
    return true;
  }();
  (void)once;
}

}  // namespace Assets::Code::Tumble
