#pragma once
// What a collision notice tells its receiver, seen from the receiver's side: `otherCollider` is the
// receiver's own collider, `collider` the one it touched. Valid for the duration of the notice only; keep
// Handles to what must outlive it.

#include <array>

#include "engine/core/Vector2.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;

struct ContactPoint2D {
  // World position of the contact (metres).
  Vector2 point;
  // Unit normal of the contact, pointing from the other collider towards the receiver's.
  Vector2 normal;
  // Distance between the surfaces at this point; negative when they overlap.
  float separation = 0.0f;
  // Velocity of the other body relative to the receiver's (metres per second).
  Vector2 relativeVelocity;
};

class Collision2D {
 public:
  Collision2D(Collider2D& collider, Collider2D& otherCollider, Vector2 relativeVelocity)
      : collider_(&collider), otherCollider_(&otherCollider), relativeVelocity_(relativeVelocity) {}

  // The collider touched by the receiver.
  Collider2D& collider() const { return *collider_; }
  // The receiver's own collider.
  Collider2D& otherCollider() const { return *otherCollider_; }
  // The bodies of the two colliders; nullptr for a collider without a body (static).
  Rigidbody2D* rigidbody() const;
  Rigidbody2D* otherRigidbody() const;
  // The object of the touched collider (its body's object when it has one, as the receiver sees it).
  SceneObject& sceneObject() const;
  Transform& transform() const;

  // Velocity of the touched body minus the receiver's, when the contact began (for enter notices) or now.
  Vector2 relativeVelocity() const { return relativeVelocity_; }

  int contactCount() const { return contactCount_; }
  // Throws std::out_of_range outside [0, contactCount).
  const ContactPoint2D& getContact(int index) const;

  // For the physics module.
  void addContact(const ContactPoint2D& c) {
    if (contactCount_ < static_cast<int>(contacts_.size()))
      contacts_[static_cast<std::size_t>(contactCount_++)] = c;
  }

 private:
  Collider2D* collider_;
  Collider2D* otherCollider_;
  Vector2 relativeVelocity_;
  std::array<ContactPoint2D, 2> contacts_{};
  int contactCount_ = 0;
};

}  // namespace engine
