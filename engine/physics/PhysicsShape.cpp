/*
 * Reads a fixture's shape tag; a null fixture or one without user data gives nullptr.
 */
#include "engine/physics/PhysicsShape.hpp"

#include <box2d/b2_fixture.h>

namespace engine {

PhysicsShape* PhysicsShape::of(const b2Fixture* fixture) {
  if (fixture == nullptr) return nullptr;
  return reinterpret_cast<PhysicsShape*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

}  // namespace engine
