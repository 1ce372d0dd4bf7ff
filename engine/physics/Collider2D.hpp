#pragma once
// Base of the 2D colliders: the shapes of a scene object, placed on the nearest Rigidbody2D of the object or
// its parents, or on a static body of their own when there is none.
//
// Shapes are built in the collider's local space (its `offset` included) and placed on the body through the
// object's transform, so the object's position, rotation and scale relative to the body count. They are
// rebuilt when a setter changes them, when the body comes or goes, and on refresh(). The collider's object
// layer is its filtering layer; a changed layer is picked up at the next step.
//
// Contact notices (onCollision*2D, onTrigger*2D) go to every component of the collider's object and of
// its body's object, enabled or not.

#include <box2d/b2_shape.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/physics/PhysicsShape.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsMaterial2D;
class PhysicsScene2D;
class Rigidbody2D;

// Maps a collider's local points to its body's local frame (an affine map: rotation, scale, translation).
struct ShapePlacement {
  b2Vec2 origin{0.0f, 0.0f};
  b2Vec2 ex{1.0f, 0.0f};
  b2Vec2 ey{0.0f, 1.0f};

  b2Vec2 point(Vector2 p) const { return origin + p.x * ex + p.y * ey; }
  // Scale for radii: the larger of the two axis scales.
  float radiusScale() const;
  // True when the map mirrors (one negative scale): point order along paths then reverses their sides.
  bool mirrored() const { return b2Cross(ex, ey) < 0.0f; }
};

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  void onEnable() override;
  void onDisable() override;
  void fields(FieldVisitor& v) override;

  // A trigger reports overlaps (onTrigger*2D) and pushes nothing.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  // Shift of the shape in the object's local space.
  Vector2 offset() const { return offset_; }
  void setOffset(Vector2 offset);
  // kg per square metre, used when the body computes its mass from its colliders.
  float density() const { return density_; }
  void setDensity(float density);
  PhysicsMaterial2D* sharedMaterial() const { return sharedMaterial_.get(); }
  void setSharedMaterial(PhysicsMaterial2D* m);
  // The friction and bounciness this collider uses (its material, its body's, or the defaults).
  float friction() const;
  float bounciness() const;

  // The body the shapes are on; nullptr for a collider without one.
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }

  // As of the last step: touching (overlapping, for triggers) `other`, or any collider on `layerMask`.
  bool isTouching(const Collider2D& other) const;
  bool isTouchingLayers(std::uint32_t layerMask = ~std::uint32_t{0}) const;
  // True when a shape of this collider contains the world point.
  bool overlapPoint(Vector2 point) const;
  // World bounding box of the shapes (empty at the object's position when there are none).
  Rect bounds() const;

  // Rebuilds the shapes from the current settings and transform.
  void refresh();

  // For the physics module and tools.
  const PhysicsShape& physicsShape() const { return shape_; }
  std::span<b2Fixture* const> fixtures() const { return fixtures_; }

 protected:
  // Appends this collider's Box2D shapes, in the body's frame, through `place`.
  virtual void buildShapes(const ShapePlacement& place, std::vector<std::unique_ptr<b2Shape>>& out) const = 0;
  // For setters of subclasses: rebuild when attached.
  void changed();
  // The fields every collider has; subclasses list them first in their own fields().
  void colliderFields(FieldVisitor& v);

 private:
  friend class PhysicsScene2D;
  friend class Rigidbody2D;

  // Puts the shapes on the nearest body (or a static one of its own).
  void attach();
  // Takes the shapes off; contacts they had end now (exit notices go out at once).
  void detach();
  Rigidbody2D* findBody() const;
  bool attached() const { return body_ != nullptr; }
  void syncStaticPose();

  bool isTrigger_ = false;
  Vector2 offset_;
  float density_ = 1.0f;
  Handle<PhysicsMaterial2D> sharedMaterial_;

  PhysicsShape shape_;
  PhysicsScene2D* scene_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  b2Body* body_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  bool ownsBody_ = false;
  std::size_t index_ = 0;  // slot in the scene's collider list
  // Pose of a collider with its own static body, as last placed.
  Vector3 lastPosition_;
  Quaternion lastRotation_;
};

}  // namespace engine
