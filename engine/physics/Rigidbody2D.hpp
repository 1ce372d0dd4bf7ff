#pragma once
// A 2D rigid body: the Box2D body of a scene object, and the colliders on it and below it that have no
// nearer body of their own.
//
// Units: metres, kilograms, seconds; angles in degrees and angular velocities in degrees per second,
// counter-clockwise positive. The body follows its object: it is made when the component becomes active
// and enabled, and removed when it stops being so. After each physics step the object's transform takes the
// body's pose; a transform moved by other code moves (teleports) the body at the next step.
//
// Settings are kept on the component too, so they can be set before the body exists and come back when
// it is made again.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsMaterial2D;
class PhysicsScene2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
std::span<const EnumEntry> enumEntries(RigidbodyType2D);

enum class ForceMode2D { Force = 0, Impulse = 1 };

enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
std::span<const EnumEntry> enumEntries(CollisionDetectionMode2D);

enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };
std::span<const EnumEntry> enumEntries(RigidbodySleepMode2D);

enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1, Extrapolate = 2 };
std::span<const EnumEntry> enumEntries(RigidbodyInterpolation2D);

// Bits of Rigidbody2D::constraints.
namespace RigidbodyConstraints2D {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t FreezePositionX = 1;
inline constexpr std::uint32_t FreezePositionY = 2;
inline constexpr std::uint32_t FreezeRotation = 4;
inline constexpr std::uint32_t FreezePosition = FreezePositionX | FreezePositionY;
inline constexpr std::uint32_t FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints2D

class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  void onEnable() override;
  void onDisable() override;
  void fields(FieldVisitor& v) override;

  // --- kind and simulation ---------------------------------------------------------------------------
  RigidbodyType2D bodyType() const { return bodyType_; }
  void setBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  // A body that is not simulated keeps its place and takes part in no contact or query.
  bool simulated() const { return simulated_; }
  void setSimulated(bool simulated);

  // --- pose -------------------------------------------------------------------------------------------
  // The body's position (its object's origin) and rotation angle, unbounded degrees.
  Vector2 position() const;
  float rotation() const;
  // Teleports the body (and its object) at once.
  void setPosition(Vector2 p);
  void setRotation(float degrees);
  // Moves a body through the next step, reaching the target at its end, pushing what is in its way. Meant
  // for kinematic bodies; the body's own velocity is restored after that step.
  void movePosition(Vector2 target);
  void moveRotation(float degrees);

  // --- motion -----------------------------------------------------------------------------------------
  Vector2 velocity() const;
  void setVelocity(Vector2 v);
  // Degrees per second, counter-clockwise positive.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  // Radians per second, as the physics keeps it: a limit given in degrees compares exactly against it when
  // converted with kDegToRad, as setAngularVelocity converts.
  float angularVelocityRadians() const;

  // Continuous forces last for the next step; impulses change the velocity at once.
  void addForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // A force given in the body's own axes.
  void addRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // A force at a world point (adds torque about the centre of mass).
  void addForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
  // Torque in newton-metres (impulse: kg m^2 / s); counter-clockwise positive.
  void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // --- mass -------------------------------------------------------------------------------------------
  // With auto mass the colliders' densities and areas give the mass; otherwise `mass` is used as set and
  // spread over the colliders' shapes.
  bool useAutoMass() const { return useAutoMass_; }
  void setUseAutoMass(bool on);
  // Kilograms.
  float mass() const;
  void setMass(float kg);
  // Local point (in the body's axes, metres); setting it overrides the one the shapes give.
  Vector2 centerOfMass() const;
  void setCenterOfMass(Vector2 local);
  Vector2 worldCenterOfMass() const;
  // Rotational inertia about the centre of mass, kg m^2; setting it overrides the one the shapes give.
  float inertia() const;
  void setInertia(float inertia);

  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float s);
  // Velocity damping per second (linear) and angular damping.
  float drag() const { return linearDrag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);

  // --- constraints and modes ---------------------------------------------------------------------------
  std::uint32_t constraints() const { return constraints_; }
  void setConstraints(std::uint32_t bits);
  bool freezeRotation() const { return (constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0; }
  void setFreezeRotation(bool freeze);

  CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetection_; }
  void setCollisionDetectionMode(CollisionDetectionMode2D mode);
  RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
  void setSleepMode(RigidbodySleepMode2D mode);
  // Interpolated bodies show, between steps, their pose blended between the last two steps.
  RigidbodyInterpolation2D interpolation() const { return interpolation_; }
  void setInterpolation(RigidbodyInterpolation2D mode) { interpolation_ = mode; }

  bool isSleeping() const;
  bool isAwake() const { return !isSleeping(); }
  void sleep();
  void wakeUp();

  // --- points and contacts -----------------------------------------------------------------------------
  Vector2 getPoint(Vector2 worldPoint) const;
  Vector2 getRelativePoint(Vector2 localPoint) const;
  Vector2 getVector(Vector2 worldVector) const;
  Vector2 getRelativeVector(Vector2 localVector) const;
  // Velocity of a world point moving with the body.
  Vector2 getPointVelocity(Vector2 worldPoint) const;

  // True when one of the body's colliders touches (or overlaps, for triggers) a collider on a layer of
  // `layerMask`, as of the last step.
  bool isTouchingLayers(std::uint32_t layerMask = ~std::uint32_t{0}) const;
  bool isTouching(const Collider2D& other) const;

  PhysicsMaterial2D* sharedMaterial() const { return sharedMaterial_.get(); }
  void setSharedMaterial(PhysicsMaterial2D* m);

  // The colliders whose shapes are on this body.
  std::span<Collider2D* const> attachedColliders() const { return attached_; }
  int attachedColliderCount() const { return static_cast<int>(attached_.size()); }

  // The Box2D body, or nullptr while the component is not active (for tools and benchmarks).
  b2Body* box2dBody() const { return body_; }

 private:
  friend class PhysicsScene2D;
  friend class Collider2D;
  friend class Joint2D;

  void applySettings();
  void refreshColliders();
  void applyMass();
  // Step bookkeeping, called by the physics scene.
  void preStep(float dt);
  // Moves the Box2D body to where its transform was moved since the last step (a joint made now must see
  // the body where the transform says it is, not where the last step left it).
  void syncPoseFromTransform();
  void postStep();
  void writeTransform(Vector2 p, float angleRad);
  void interpolate(float alpha);

  // Editor fields.
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  bool useAutoMass_ = false;
  float mass_ = 1.0f;
  float linearDrag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1.0f;
  std::uint32_t constraints_ = RigidbodyConstraints2D::None;
  CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
  RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
  RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
  Handle<PhysicsMaterial2D> sharedMaterial_;

  // Run-time state.
  b2Body* body_ = nullptr;
  PhysicsScene2D* scene_ = nullptr;
  std::vector<Collider2D*> attached_;
  std::size_t index_ = 0;  // slot in the scene's body list
  Vector2 velocity_;       // kept while there is no body
  float angularVelocity_ = 0.0f;
  bool customCenterOfMass_ = false;
  Vector2 centerOfMass_;
  bool customInertia_ = false;
  float inertia_ = 0.0f;
  float appliedInertia_ = 0.0f;  // about the centre of mass, as last handed to Box2D
  // Pending kinematic moves.
  bool movePending_ = false;
  Vector2 moveTarget_;
  bool rotatePending_ = false;
  float rotateTarget_ = 0.0f;  // radians
  bool restoreVelocity_ = false;
  Vector2 savedVelocity_;
  float savedAngularVelocity_ = 0.0f;
  bool awakeBefore_ = false;
  // Frozen coordinates, taken before the step.
  Vector2 frozenAt_;
  // The pose last written to (or read from) the transform, to tell our writes from other code's moves.
  Vector3 lastPosition_;
  Quaternion lastRotation_;
  // The pose before the last step, for interpolation.
  Vector2 previousPosition_;
  float previousAngle_ = 0.0f;
};

}  // namespace engine
