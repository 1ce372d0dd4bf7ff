/*
 * Turns the slider's settings into a Box2D prismatic joint. Changes to the angle go through
 * rebuild, since the axis is part of the joint's definition, while the motor and limit overrides
 * write into an existing joint. Those overrides repeat the values that create sets, so the two
 * must be changed together.
 */
#include "engine/physics/SliderJoint2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/physics/PhysicsUnits.hpp"
#include "engine/physics/PhysicsValues.hpp"

namespace engine {

using physics::kDegToRad;
using physics::kRadToDeg;
using physics::toB2;

namespace {
b2PrismaticJoint& prismatic(b2Joint& j) {
  return static_cast<b2PrismaticJoint&>(j);
}
}  // namespace

void SliderJoint2D::fields(FieldVisitor& v) {
  anchorFields(v);
  v.field("autoConfigureAngle", autoConfigureAngle_);
  v.field("angle", angle_);
  if (v.reading()) {
    physics::checkRange(angle_, -physics::kMaxAngle, physics::kMaxAngle, 0.0f, physics::ValueReport(v, *this),
                        "angle");
  }
  motorFields(v);
  limitFields(v);
  // Comes last so that the joint is made from the complete set of newly read values.
  if (v.reading()) rebuild();
}

b2Joint* SliderJoint2D::create(b2World& world, b2Body& own, b2Body& other) {
  const b2Vec2 wa = toB2(worldAnchor());
  const b2Vec2 wb = toB2(worldConnectedAnchor());
  if (autoConfigureAngle_) {
    // Measured in the own body's axes: with that body turned 90 degrees and the anchors 3 m apart
    // along world +y, the local direction is (3, 0) and the angle 0. The result replaces angle_,
    // so angle() reports it afterwards.
    const b2Vec2 localDir = own.GetLocalVector(wb - wa);
    // Anchors that coincide give no direction, so the angle already stored is kept.
    if (localDir.LengthSquared() > b2_epsilon) angle_ = std::atan2(localDir.y, localDir.x) * kRadToDeg;
  }
  b2PrismaticJointDef d;
  anchorDef(d, own, other, wa, wb);
  d.localAxisA.Set(std::cos(angle_ * kDegToRad), std::sin(angle_ * kDegToRad));
  // Holds the bodies at their present relative turn: own at 10 degrees and other at 40 keeps 30
  // between them, instead of twisting them into line.
  d.referenceAngle = other.GetAngle() - own.GetAngle();
  d.enableMotor = useMotor();
  d.motorSpeed = motor().motorSpeed;
  d.maxMotorForce = motor().maxMotorTorque;
  d.enableLimit = useLimits();
  // Box2D asserts that lower does not exceed upper, so limits entered as 2 and -1 become -1 and 2.
  d.lowerTranslation = std::min(limits().min, limits().max);
  d.upperTranslation = std::max(limits().min, limits().max);
  return world.CreateJoint(&d);
}

void SliderJoint2D::setAutoConfigureAngle(bool on) {
  autoConfigureAngle_ = on;
  rebuild();
}

void SliderJoint2D::setAngle(float degrees) {
  physics::checkRange(degrees, -physics::kMaxAngle, physics::kMaxAngle, 0.0f, physics::ValueReport(*this),
                      "angle");
  angle_ = degrees;
  // Left on, it would let create overwrite the given angle from the anchors.
  autoConfigureAngle_ = false;
  rebuild();
}

void SliderJoint2D::pushMotor(b2Joint& joint) {
  b2PrismaticJoint& j = prismatic(joint);
  j.EnableMotor(useMotor());
  j.SetMotorSpeed(motor().motorSpeed);
  j.SetMaxMotorForce(motor().maxMotorTorque);
}

void SliderJoint2D::pushLimits(b2Joint& joint) {
  b2PrismaticJoint& j = prismatic(joint);
  j.EnableLimit(useLimits());
  const JointTranslationLimits2D l = limits();
  j.SetLimits(std::min(l.min, l.max), std::max(l.min, l.max));
}

float SliderJoint2D::jointTranslation() const {
  return reading(&b2PrismaticJoint::GetJointTranslation);
}

float SliderJoint2D::jointSpeed() const {
  return reading(&b2PrismaticJoint::GetJointSpeed);
}

float SliderJoint2D::getMotorForce() const {
  return reading(&b2PrismaticJoint::GetMotorForce);
}

}  // namespace engine
