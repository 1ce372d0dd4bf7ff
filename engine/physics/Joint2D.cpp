/*
 * Runs the life of a Box2D joint behind a component: registration with the physics scene, creation
 * once both bodies exist, rebuilding after a setting changes, and breaking under load. tryCreate
 * is the single route to the virtual create, and it is simply tried again later when something is
 * missing. joint_ is null whenever no Box2D joint is held, and the other methods test it first.
 * The anchored variant adds the conversion between local and world anchors.
 */
#include "engine/physics/Joint2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/PhysicsUnits.hpp"
#include "engine/physics/PhysicsValues.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace engine {

Joint2D::Joint2D() = default;

Joint2D::~Joint2D() {
  if (scene_ != nullptr) {
    destroyJoint();
    if (registered_) scene_->removeJoint(*this);
  }
}

void Joint2D::joinFields(FieldVisitor& v) {
  v.field("connectedBody", connectedBody_);
  v.field("enableCollision", enableCollision_);
  v.field("breakForce", breakForce_);
  v.field("breakTorque", breakTorque_);
}

void Joint2D::fields(FieldVisitor& v) {
  joinFields(v);
  if (v.reading()) rebuild();
}

void Joint2D::onEnable() {
  scene_ = &PhysicsScene2D::of(engine());
  // Registration has to come before tryCreate, which refuses an unregistered joint.
  if (!registered_) {
    scene_->addJoint(*this);
    registered_ = true;
  }
  tryCreate();
}

void Joint2D::onDisable() {
  destroyJoint();
  if (registered_ && scene_ != nullptr) {
    scene_->removeJoint(*this);
    registered_ = false;
  }
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
  return sceneObject().getComponent<Rigidbody2D>();
}

Rigidbody2D* Joint2D::connectedBody() const {
  return connectedBody_.get();
}

void Joint2D::setConnectedBody(Rigidbody2D* body) {
  connectedBody_ = Handle<Rigidbody2D>(body);
  rebuild();
}

void Joint2D::setEnableCollision(bool on) {
  enableCollision_ = on;
  rebuild();
}

bool Joint2D::tryCreate() {
  if (joint_ != nullptr) return true;
  // Box2D's world is locked during a step and cannot take new joints then. A broken joint is never
  // made again.
  if (broken_ || scene_ == nullptr || !registered_ || scene_->world().stepping()) return false;
  Rigidbody2D* own = attachedRigidbody();
  if (own == nullptr || own->box2dBody() == nullptr) return false;
  b2Body* other = nullptr;
  if (!connectedBody_.empty()) {
    Rigidbody2D* cb = connectedBody_.get();
    if (cb == nullptr) {
      other = scene_->groundBody();  // the connected body is gone: hold to the world
    } else {
      other = cb->box2dBody();
      // A connected body that has no Box2D body yet means waiting, not holding to the world. A
      // body cannot be joined to itself either.
      if (other == nullptr || other == own->box2dBody()) return false;
    }
  } else {
    other = scene_->groundBody();
  }
  // Both bodies where their transforms are now: a car moved (or re-enabled somewhere else) since the last
  // step would otherwise be joined with its anchors at the old place.
  own->syncPoseFromTransform();
  if (Rigidbody2D* cb = connectedBody_.get()) cb->syncPoseFromTransform();
  joint_ = create(scene_->world().box2d(), *own->box2dBody(), *other);
  // Leads from the Box2D joint back to this component.
  if (joint_ != nullptr) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  return joint_ != nullptr;
}

void Joint2D::destroyJoint() {
  if (joint_ == nullptr || scene_ == nullptr) return;
  scene_->world().box2d().DestroyJoint(joint_);
  joint_ = nullptr;
}

void Joint2D::rebuild() {
  // With no joint there is nothing to remake; the new settings are picked up when tryCreate next
  // succeeds.
  if (joint_ == nullptr) return;
  destroyJoint();
  tryCreate();
}

b2Joint* Joint2D::box2dJoint() const {
  // Even a const reading may create the joint, hence the cast. During a step this still returns
  // null if none exists.
  if (joint_ == nullptr) const_cast<Joint2D*>(this)->tryCreate();
  return joint_;
}

Vector2 Joint2D::reactionForce() const {
  return joint_ != nullptr ? physics::fromB2(joint_->GetReactionForce(inverseStep())) : Vector2{};
}

float Joint2D::reactionTorque() const {
  return joint_ != nullptr ? joint_->GetReactionTorque(inverseStep()) : 0.0f;
}

float Joint2D::inverseStep() const {
  // Before the first step, a fixed step of 0.02 s gives 50; a step of 0 gives 0 instead of a
  // division by zero.
  if (lastInvDt_ > 0.0f) return lastInvDt_;
  const float step = engine().time().fixedDeltaTime();
  return step > 0.0f ? 1.0f / step : 0.0f;
}

void Joint2D::checkBreak(float invDt) {
  lastInvDt_ = invDt;
  if (joint_ == nullptr || broken_) return;
  // With both limits infinite, the default, the reactions need not be computed.
  if (std::isinf(breakForce_) && std::isinf(breakTorque_)) return;
  const float f = joint_->GetReactionForce(invDt).Length();
  const float t = std::fabs(joint_->GetReactionTorque(invDt));
  // A reaction equal to the limit still holds: with a break force of 100, 100 N stays and 101 N
  // breaks. Exceeding either limit is enough.
  if (f <= breakForce_ && t <= breakTorque_) return;
  // Set before the joint goes, so that no later tryCreate brings it back.
  broken_ = true;
  destroyJoint();
  destroy();
}

Vector2 Joint2D::worldPoint(const Rigidbody2D* body, Vector2 local) {
  if (body == nullptr) return local;
  return body->transform().transformPoint(local).xy();
}

Vector2 Joint2D::localPoint(const Rigidbody2D* body, Vector2 world) {
  if (body == nullptr) return world;
  return body->transform().inverseTransformPoint(world).xy();
}

// Does not rebuild: the hinge and distance joints do that once, after reading their own fields as
// well.
void AnchoredJoint2D::anchorFields(FieldVisitor& v) {
  joinFields(v);
  v.field("anchor", anchor_);
  v.field("connectedAnchor", connectedAnchor_);
  v.field("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
  if (v.reading()) {
    const physics::ValueReport report(v, *this);
    physics::checkPoint(anchor_, Vector2{}, report, "anchor");
    physics::checkPoint(connectedAnchor_, Vector2{}, report, "connectedAnchor");
  }
}

void AnchoredJoint2D::setAnchor(Vector2 a) {
  if (!physics::acceptPoint(a, physics::ValueReport(*this), "anchor")) return;
  anchor_ = a;
  rebuild();
}

void AnchoredJoint2D::setConnectedAnchor(Vector2 a) {
  if (!physics::acceptPoint(a, physics::ValueReport(*this), "connectedAnchor")) return;
  connectedAnchor_ = a;
  // Must be off before the rebuild, or worldConnectedAnchor would overwrite the anchor just given.
  autoConfigureConnectedAnchor_ = false;
  rebuild();
}

void AnchoredJoint2D::setAutoConfigureConnectedAnchor(bool on) {
  autoConfigureConnectedAnchor_ = on;
  rebuild();
}

Vector2 AnchoredJoint2D::worldAnchor() {
  return worldPoint(attachedRigidbody(), anchor_);
}

Vector2 AnchoredJoint2D::worldConnectedAnchor() {
  Rigidbody2D* cb = connectedBody();
  // The result is stored, so connectedAnchor() reports it afterwards. With the own anchor at world
  // (5, 2) and an unrotated, unscaled connected object at (3, 2), it becomes (2, 0); with no
  // connected body it is (5, 2) itself.
  if (autoConfigureConnectedAnchor_) connectedAnchor_ = localPoint(cb, worldAnchor());
  return worldPoint(cb, connectedAnchor_);
}

}  // namespace engine
