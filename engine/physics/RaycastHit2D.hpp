#pragma once
// One collider met by a cast. Empty (false) when nothing was hit.

#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Handle<Collider2D> collider;
  // World point where the cast met the collider; the cast's origin when it started inside it.
  Vector2 point;
  // Surface normal at `point`; against the cast's direction when it started inside the collider.
  Vector2 normal;
  // Metres from the cast's origin, and the same as a fraction of the cast's length.
  float distance = 0.0f;
  float fraction = 0.0f;

  explicit operator bool() const;
  // The collider's body, or nullptr for a collider without one (or no hit).
  Rigidbody2D* rigidbody() const;
  // The collider's transform (its body's, when it has a body), or nullptr for no hit.
  Transform* transform() const;
};

}  // namespace engine
