#pragma once
// What the world knows of one collider: the tag every Box2D fixture of that collider points to through its
// user data. Keeping this small struct apart from the collider component lets the world filter contacts,
// track touching pairs and answer queries without knowing about components.

#include <cstdint>

class b2Fixture;

namespace engine {

class Collider2D;

struct PhysicsShape {
  // Unique per world and never reused, so pairs of shapes have stable keys.
  std::uint32_t id = 0;
  // The object layer (0..31) the shape filters and queries by.
  int layer = 0;
  bool isTrigger = false;
  // The component this shape belongs to; nullptr for shapes made directly on the world (tests, tools).
  Collider2D* collider = nullptr;

  static PhysicsShape* of(const b2Fixture* fixture);
};

}  // namespace engine
