#include "engine/physics/PhysicsMaterial2D.hpp"

#include "engine/core/FieldVisitor.hpp"

namespace engine {

void PhysicsMaterial2D::fields(FieldVisitor& v) {
  v.field("friction", friction);
  v.field("bounciness", bounciness);
}

}  // namespace engine
