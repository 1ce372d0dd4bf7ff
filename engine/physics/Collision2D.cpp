/*
 * Resolves the accessors that need the full collider and body types, for collision notices and
 * raycast hits alike. A body's object takes precedence over the collider's own, so colliders
 * sharing one body report the same object. Raycast hits look their handle up on each call and
 * yield null once the collider has gone.
 */
#include "engine/physics/Collision2D.hpp"

#include <stdexcept>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/RaycastHit2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace engine {

Rigidbody2D* Collision2D::rigidbody() const {
  return collider_->attachedRigidbody();
}

Rigidbody2D* Collision2D::otherRigidbody() const {
  return otherCollider_->attachedRigidbody();
}

SceneObject& Collision2D::sceneObject() const {
  if (Rigidbody2D* rb = rigidbody()) return rb->sceneObject();
  return collider_->sceneObject();
}

Transform& Collision2D::transform() const {
  return sceneObject().transform();
}

const ContactPoint2D& Collision2D::getContact(int index) const {
  // The bound is the number of contacts added, not the array's size: with one contact, index 1
  // throws.
  if (index < 0 || index >= contactCount_) throw std::out_of_range("contact index out of range");
  return contacts_[static_cast<std::size_t>(index)];
}

RaycastHit2D::operator bool() const {
  return collider.alive();
}

Rigidbody2D* RaycastHit2D::rigidbody() const {
  Collider2D* c = collider.get();
  return c != nullptr ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
  Collider2D* c = collider.get();
  if (c == nullptr) return nullptr;
  if (Rigidbody2D* rb = c->attachedRigidbody()) return &rb->transform();
  return &c->transform();
}

}  // namespace engine
