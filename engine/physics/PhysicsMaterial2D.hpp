#pragma once
// Surface of a collider: friction and bounciness, shared by the colliders (or bodies) that refer to it.
//
// Pairs mix as Box2D does: friction is the geometric mean of the two, bounciness the larger of the two.
// A collider uses its own material, else its body's, else the defaults below. Changing a material's values
// reaches colliders when they are next rebuilt (Collider2D::refresh). A data asset:
// {"kind": "asset", "type": "PhysicsMaterial2D", "friction": 0.8, "bounciness": 0.1}.

#include <string>

#include "engine/data/DataAsset.hpp"

namespace engine {

class PhysicsMaterial2D : public DataAsset {
 public:
  static constexpr float kDefaultFriction = 0.4f;
  static constexpr float kDefaultBounciness = 0.0f;

  PhysicsMaterial2D() = default;
  explicit PhysicsMaterial2D(std::string name, float friction = kDefaultFriction,
                             float bounciness = kDefaultBounciness)
      : friction(friction), bounciness(bounciness) {
    setName(std::move(name));
  }

  // Coulomb friction coefficient, usually in [0, 1].
  float friction = kDefaultFriction;
  // Restitution: 0 keeps nothing of the approach speed, 1 bounces back at full speed.
  float bounciness = kDefaultBounciness;

  void fields(FieldVisitor& v) override;
};

}  // namespace engine
