#include "engine/physics/SliderJoint2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/physics/PhysicsUnits.hpp"

namespace engine {

using physics::kDegToRad;
using physics::kRadToDeg;
using physics::toB2;

namespace {
b2PrismaticJoint* prismatic(b2Joint* j) {
  return static_cast<b2PrismaticJoint*>(j);
}
}  // namespace

void SliderJoint2D::fields(FieldVisitor& v) {
  anchorFields(v);
  v.field("autoConfigureAngle", autoConfigureAngle_);
  v.field("angle", angle_);
  v.field("useMotor", useMotor_);
  v.field("motor", motor_);
  v.field("useLimits", useLimits_);
  v.field("limits", limits_);
  if (v.reading()) rebuild();
}

b2Joint* SliderJoint2D::create(b2World& world, b2Body& own, b2Body& other) {
  const b2Vec2 wa = toB2(worldAnchor());
  const b2Vec2 wb = toB2(worldConnectedAnchor());
  if (autoConfigureAngle_) {
    const b2Vec2 localDir = own.GetLocalVector(wb - wa);
    if (localDir.LengthSquared() > b2_epsilon) angle_ = std::atan2(localDir.y, localDir.x) * kRadToDeg;
  }
  b2PrismaticJointDef d;
  d.bodyA = &own;
  d.bodyB = &other;
  d.localAnchorA = own.GetLocalPoint(wa);
  d.localAnchorB = other.GetLocalPoint(wb);
  d.localAxisA.Set(std::cos(angle_ * kDegToRad), std::sin(angle_ * kDegToRad));
  d.referenceAngle = other.GetAngle() - own.GetAngle();
  d.collideConnected = enableCollision();
  d.enableMotor = useMotor_;
  d.motorSpeed = motor_.motorSpeed;
  d.maxMotorForce = motor_.maxMotorTorque;
  d.enableLimit = useLimits_;
  d.lowerTranslation = std::min(limits_.min, limits_.max);
  d.upperTranslation = std::max(limits_.min, limits_.max);
  return world.CreateJoint(&d);
}

void SliderJoint2D::setAutoConfigureAngle(bool on) {
  autoConfigureAngle_ = on;
  rebuild();
}

void SliderJoint2D::setAngle(float degrees) {
  angle_ = degrees;
  autoConfigureAngle_ = false;
  rebuild();
}

void SliderJoint2D::setUseMotor(bool on) {
  useMotor_ = on;
  if (b2Joint* j = box2dJoint()) prismatic(j)->EnableMotor(on);
}

void SliderJoint2D::setMotor(JointMotor2D m) {
  motor_ = m;
  if (b2Joint* j = box2dJoint()) {
    prismatic(j)->SetMotorSpeed(m.motorSpeed);
    prismatic(j)->SetMaxMotorForce(m.maxMotorTorque);
  }
}

void SliderJoint2D::setUseLimits(bool on) {
  useLimits_ = on;
  if (b2Joint* j = box2dJoint()) prismatic(j)->EnableLimit(on);
}

void SliderJoint2D::setLimits(JointTranslationLimits2D l) {
  limits_ = l;
  if (b2Joint* j = box2dJoint()) prismatic(j)->SetLimits(std::min(l.min, l.max), std::max(l.min, l.max));
}

float SliderJoint2D::jointTranslation() const {
  b2Joint* j = box2dJoint();
  return j != nullptr ? prismatic(j)->GetJointTranslation() : 0.0f;
}

float SliderJoint2D::jointSpeed() const {
  b2Joint* j = box2dJoint();
  return j != nullptr ? prismatic(j)->GetJointSpeed() : 0.0f;
}

float SliderJoint2D::getMotorForce() const {
  b2Joint* j = box2dJoint();
  return j != nullptr ? prismatic(j)->GetMotorForce(50.0f) : 0.0f;
}

}  // namespace engine
