/*
 * Asks for the weapon's multiplier at each hit instead of storing it at launch.
 */
#include "Assets/Code/Tumble/TumbleProjectile.hpp"

#include "Assets/Code/Weapons/WeaponModel.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Assets::Code::Tumble {

float TumbleProjectile::hitDamage() const {
  const float base = static_cast<float>(damage);
  // Damage 10 with a multiplier of 1.5 takes 15; without a weapon it takes 10.
  if (auto* w = weapon.get()) return base * Weapons::WeaponModel::a(*w)->getCurrentDamageMultiplier();
  return base;
}

void TumbleProjectile::hit(TumbleEnemy& enemy) {
  enemy.hit(hitDamage());
}

void TumbleProjectile::fields(engine::FieldVisitor& v) {
  ProjectileBase::fields(v);
  v.field("weapon", weapon);
}

}  // namespace Assets::Code::Tumble
