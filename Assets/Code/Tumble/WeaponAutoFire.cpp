#include "Assets/Code/Tumble/WeaponAutoFire.hpp"

#include <algorithm>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Tumble/TumbleProjectile.hpp"
#include "Assets/Code/Weapons/TriggerAreaReporter.hpp"
#include "Assets/Plugins/modules/code-events/CodeEventsTypes.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Weapons {

namespace {
// A cooldown of zero in the data would fire every frame.
constexpr float kShortestCooldown = 0.05f;
}  // namespace

void WeaponAutoFire::setFiring(bool on) {
  if (on && !firing_) untilNextShot_ = std::max(firstShotDelay, 0.0f);
  firing_ = on;
}

void WeaponAutoFire::update() {
  if (!firing_) return;
  auto* a = attack.get();
  if (a == nullptr) return;
  untilNextShot_ -= engine().time().deltaTime();
  if (untilNextShot_ > 0) return;
  untilNextShot_ = std::max(a->attackCooldown(), kShortestCooldown);
  // The weapon rides on its car: in a menu preview there is no car and nothing to fire from.
  auto* car = sceneObject().getComponentInParent<Cars::BaseCar>();
  if (car == nullptr || car->body() == nullptr) return;
  // Shooting never holds the car here: the race's controls stay the player's.
  const MovementControls keepControls = [](ButtonState) {};
  a->attack(*car, keepControls, nullptr);
  ++shots_;
}

void WeaponAutoFire::fields(engine::FieldVisitor& v) {
  v.field("attack", attack);
  v.field("firstShotDelay", firstShotDelay);
}

void WeaponAutoFireSwitch::onEvent() {
  if (auto* f = autoFire.get()) f->setFiring(on);
}

void WeaponAutoFireSwitch::fields(engine::FieldVisitor& v) {
  v.field("autoFire", autoFire);
  v.field("on", on);
}

void registerAutoFireTypes() {
  static const bool once = [] {
    engine::registerComponentType<WeaponAutoFire>("WeaponAutoFire");
    engine::registerComponentType<WeaponAutoFireSwitch>("WeaponAutoFireSwitch");
    return true;
  }();
  (void)once;
}

void registerWeaponTemplateTypes() {
  static const bool once = [] {
    registerWeaponAttackTypes();
    registerAutoFireTypes();
    engine::registerComponentType<TriggerAreaReporter>("TriggerAreaReporter");
    engine::registerComponentType<Tumble::TumbleProjectile>("TumbleProjectile");
    modules::code_events::registerCodeEventsTypes();
    return true;
  }();
  (void)once;
}

}  // namespace Assets::Code::Weapons
