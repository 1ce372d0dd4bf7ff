#pragma once

// TumbleProjectile: a runner-level projectile whose damage grows with its weapon's upgrade level: each hit
// takes `damage` times the weapon's current damage multiplier from the enemy it touches.

#include "Assets/Code/Tumble/TumbleEnemy.hpp"
#include "Assets/Code/Weapons/ProjectileBase.hpp"
#include "Assets/Code/Weapons/Weapon.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::Code::Tumble {

class TumbleProjectile final : public Weapons::ProjectileBase<TumbleEnemy> {
 public:
  engine::Handle<Weapons::Weapon> weapon;

  // The damage one hit takes now: the base damage, times the weapon's multiplier when a weapon is set.
  float hitDamage() const;
  void hit(TumbleEnemy& enemy) override;

  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code::Tumble
