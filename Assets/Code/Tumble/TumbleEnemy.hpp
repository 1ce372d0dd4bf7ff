#pragma once

// TumbleEnemy: an enemy of the runner levels, a weapon target whose health bar shows what is left of it.

#include "Assets/Code/Weapons/Target.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Tumble {

class TumbleEnemy final : public Weapons::Target {
 public:
  // Its fill is the health left, from 1 (whole) to 0.
  engine::Handle<engine::Image> healthBar;

  // The target's hit, then the bar follows the health.
  void hit(float damage);

  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code::Tumble
