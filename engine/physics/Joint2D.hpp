#pragma once
// Base of the 2D joints: a constraint between the body on the joint's object and a connected body (or the
// world, when none is set).
//
// In Box2D terms the joint's own body is body A and the connected body is body B, so a joint's speed is
// the connected body's angular (or linear) speed relative to its own, and a positive motor speed drives it
// that way. The Box2D joint is made once both bodies exist, and again whenever one of them was made anew.
// A joint whose reaction exceeds its break force or torque breaks: it is removed and its component
// destroyed.

#include <limits>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsScene2D;
class Rigidbody2D;

class Joint2D : public Component {
 public:
  Joint2D();
  ~Joint2D() override;

  void onEnable() override;
  void onDisable() override;
  void fields(FieldVisitor& v) override;

  // The body on this joint's object, or nullptr.
  Rigidbody2D* attachedRigidbody() const;
  // Empty: the joint holds to the world.
  Rigidbody2D* connectedBody() const;
  void setConnectedBody(Rigidbody2D* body);
  // Whether the two connected bodies collide with each other.
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool on);
  // Newtons and newton-metres; infinite never breaks.
  float breakForce() const { return breakForce_; }
  void setBreakForce(float f) { breakForce_ = f; }
  float breakTorque() const { return breakTorque_; }
  void setBreakTorque(float t) { breakTorque_ = t; }
  bool broken() const { return broken_; }

  // Reaction at the last step (newtons, newton-metres); zero without a joint.
  Vector2 reactionForce() const;
  float reactionTorque() const;
  // 1 / the length of the last physics step (before any, of the engine's fixed step): Box2D turns the
  // impulses of a step into forces with it.
  float inverseStep() const;

  // The Box2D joint, made now when it can be; nullptr while a body is missing.
  b2Joint* box2dJoint() const;

 protected:
  // Makes the Box2D joint between the two bodies (`other` is the ground body for the world).
  virtual b2Joint* create(b2World& world, b2Body& own, b2Body& other) = 0;
  // Rebuilds the Box2D joint (for settings Box2D cannot change in place).
  void rebuild();
  void joinFields(FieldVisitor& v);
  // World point of a local point of a body's object (the world point itself for no body).
  static Vector2 worldPoint(const Rigidbody2D* body, Vector2 local);
  static Vector2 localPoint(const Rigidbody2D* body, Vector2 world);
  // A reading of the Box2D joint as its type B, times `scale` (0 without a joint), e.g.
  // reading(&b2RevoluteJoint::GetJointAngle, kRadToDeg). The second form passes inverseStep() (motor forces).
  template <class B>
  float reading(float (B::*get)() const, float scale = 1.0f) const {
    const B* j = static_cast<const B*>(box2dJoint());
    return j != nullptr ? (j->*get)() * scale : 0.0f;
  }
  template <class B>
  float reading(float (B::*get)(float) const) const {
    const B* j = static_cast<const B*>(box2dJoint());
    return j != nullptr ? (j->*get)(inverseStep()) : 0.0f;
  }

 private:
  friend class PhysicsScene2D;
  // Tries to make the Box2D joint; true when it exists afterwards.
  bool tryCreate();
  void destroyJoint();
  // After the step: breaks when overloaded.
  void checkBreak(float invDt);

  Handle<Rigidbody2D> connectedBody_;
  bool enableCollision_ = false;
  float breakForce_ = std::numeric_limits<float>::infinity();
  float breakTorque_ = std::numeric_limits<float>::infinity();

  b2Joint* joint_ = nullptr;
  PhysicsScene2D* scene_ = nullptr;
  bool broken_ = false;
  bool registered_ = false;
  float lastInvDt_ = 0.0f;  // 0 until the first step
};

// A joint with an anchor on each side: `anchor` in the own object's local space, `connectedAnchor` in the
// connected object's (or in the world, with no connected body). With auto-configuration the connected anchor
// is placed where the own anchor is when the joint is made.
class AnchoredJoint2D : public Joint2D {
 public:
  Vector2 anchor() const { return anchor_; }
  void setAnchor(Vector2 a);
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  void setConnectedAnchor(Vector2 a);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void setAutoConfigureConnectedAnchor(bool on);

 protected:
  void anchorFields(FieldVisitor& v);
  // World positions of the two anchors, configuring the connected one first when asked to.
  Vector2 worldAnchor();
  Vector2 worldConnectedAnchor();
  // Fills what every anchored joint's Box2D definition shares: the two bodies, the anchors in their local
  // spaces (from the world anchors `a` and `b`) and whether the bodies collide.
  template <class Def, class Body, class Vec>
  void anchorDef(Def& d, Body& own, Body& other, Vec a, Vec b) const {
    d.bodyA = &own;
    d.bodyB = &other;
    d.localAnchorA = own.GetLocalPoint(a);
    d.localAnchorB = other.GetLocalPoint(b);
    d.collideConnected = enableCollision();
  }

 private:
  Vector2 anchor_;
  Vector2 connectedAnchor_;
  bool autoConfigureConnectedAnchor_ = true;
};

}  // namespace engine
