#include "Assets/Code/Tumble/TumbleEnemy.hpp"

#include <algorithm>

#include "engine/core/FieldVisitor.hpp"

namespace Assets::Code::Tumble {

void TumbleEnemy::hit(float damage) {
  Target::hit(damage);
  if (auto* bar = healthBar.get()) {
    // An editor value of 0 hit points would divide by zero: such an enemy shows an empty bar.
    const float fill = hitPoints > 0 ? currentHealth / static_cast<float>(hitPoints) : 0.0f;
    bar->setFillAmount(std::clamp(fill, 0.0f, 1.0f));
  }
}

void TumbleEnemy::fields(engine::FieldVisitor& v) {
  Target::fields(v);
  v.field("healthBar", healthBar);
}

}  // namespace Assets::Code::Tumble
