#include "engine/physics/PhysicsMaterial2D.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace engine {

void PhysicsMaterial2D::fields(FieldVisitor& v) {
  v.field("friction", friction);
  v.field("bounciness", bounciness);
}

}  // namespace engine
