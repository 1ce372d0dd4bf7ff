/*
 * Passes a material's two values through the visitor and range-checks them after a read only, so
 * values assigned directly to the public members are not checked here.
 */
#include "engine/physics/PhysicsMaterial2D.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/physics/PhysicsValues.hpp"

namespace engine {

void PhysicsMaterial2D::fields(FieldVisitor& v) {
  v.field("friction", friction);
  v.field("bounciness", bounciness);
  if (v.reading()) {
    const physics::ValueReport report(v, *this);
    physics::checkRange(friction, 0.0f, physics::kMaxFriction, kDefaultFriction, report, "friction");
    physics::checkRange(bounciness, 0.0f, physics::kMaxBounciness, kDefaultBounciness, report, "bounciness");
  }
}

}  // namespace engine
