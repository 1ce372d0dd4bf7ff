#include "engine/physics/HingeJoint2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/FieldVisitor.hpp"
#include "engine/physics/PhysicsUnits.hpp"

namespace engine {

using physics::kDegToRad;
using physics::kRadToDeg;
using physics::toB2;

namespace {
b2RevoluteJoint* revolute(b2Joint* j) {
  return static_cast<b2RevoluteJoint*>(j);
}
}  // namespace

void HingeJoint2D::fields(FieldVisitor& v) {
  anchorFields(v);
  v.field("useMotor", useMotor_);
  v.field("motor", motor_);
  v.field("useLimits", useLimits_);
  v.field("limits", limits_);
  if (v.reading()) rebuild();
}

b2Joint* HingeJoint2D::create(b2World& world, b2Body& own, b2Body& other) {
  b2RevoluteJointDef d;
  d.bodyA = &own;
  d.bodyB = &other;
  d.localAnchorA = own.GetLocalPoint(toB2(worldAnchor()));
  d.localAnchorB = other.GetLocalPoint(toB2(worldConnectedAnchor()));
  d.referenceAngle = other.GetAngle() - own.GetAngle();
  d.collideConnected = enableCollision();
  d.enableMotor = useMotor_;
  d.motorSpeed = motor_.motorSpeed * kDegToRad;
  d.maxMotorTorque = motor_.maxMotorTorque;
  d.enableLimit = useLimits_;
  d.lowerAngle = limits_.min * kDegToRad;
  d.upperAngle = limits_.max * kDegToRad;
  if (d.upperAngle < d.lowerAngle) std::swap(d.lowerAngle, d.upperAngle);
  return world.CreateJoint(&d);
}

void HingeJoint2D::setUseMotor(bool on) {
  useMotor_ = on;
  if (b2Joint* j = box2dJoint()) revolute(j)->EnableMotor(on);
}

void HingeJoint2D::setMotor(JointMotor2D m) {
  motor_ = m;
  if (b2Joint* j = box2dJoint()) {
    revolute(j)->SetMotorSpeed(m.motorSpeed * kDegToRad);
    revolute(j)->SetMaxMotorTorque(m.maxMotorTorque);
  }
}

void HingeJoint2D::setUseLimits(bool on) {
  useLimits_ = on;
  if (b2Joint* j = box2dJoint()) revolute(j)->EnableLimit(on);
}

void HingeJoint2D::setLimits(JointAngleLimits2D l) {
  limits_ = l;
  float lo = l.min * kDegToRad;
  float hi = l.max * kDegToRad;
  if (hi < lo) std::swap(lo, hi);
  if (b2Joint* j = box2dJoint()) revolute(j)->SetLimits(lo, hi);
}

float HingeJoint2D::jointAngle() const {
  b2Joint* j = box2dJoint();
  return j != nullptr ? revolute(j)->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  b2Joint* j = box2dJoint();
  return j != nullptr ? revolute(j)->GetJointSpeed() * kRadToDeg : 0.0f;
}

float HingeJoint2D::referenceAngle() const {
  b2Joint* j = box2dJoint();
  return j != nullptr ? revolute(j)->GetReferenceAngle() * kRadToDeg : 0.0f;
}

float HingeJoint2D::getMotorTorque() const {
  b2Joint* j = box2dJoint();
  return j != nullptr ? revolute(j)->GetMotorTorque(50.0f) : 0.0f;
}

}  // namespace engine
