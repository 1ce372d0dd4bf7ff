/*
 * Maps hinge settings in degrees onto a Box2D revolute joint, which works in radians. create fills
 * a whole definition, while pushMotor and pushLimits write the same values into an existing joint,
 * so both paths have to convert alike. Angle and speed readings are converted back to degrees;
 * torque needs no conversion.
 */
#include "engine/physics/HingeJoint2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <tuple>
#include <utility>

#include "engine/core/FieldVisitor.hpp"
#include "engine/physics/PhysicsUnits.hpp"
#include "engine/physics/PhysicsValues.hpp"

namespace engine {

using physics::kDegToRad;
using physics::kRadToDeg;
using physics::toB2;

namespace {
// The cast is unchecked and relies on create making only revolute joints.
b2RevoluteJoint& revolute(b2Joint& j) {
  return static_cast<b2RevoluteJoint&>(j);
}
// Box2D wants the lower limit first.
std::pair<float, float> radians(JointAngleLimits2D l) {
  // Limits of 90 and -45 degrees come out as about -0.785 and 1.571 radians.
  float lo = l.min * kDegToRad;
  float hi = l.max * kDegToRad;
  if (hi < lo) std::swap(lo, hi);
  return {lo, hi};
}
}  // namespace

void HingeJoint2D::fields(FieldVisitor& v) {
  anchorFields(v);
  motorFields(v);
  limitFields(v);
  if (v.reading()) rebuild();
}

b2Joint* HingeJoint2D::create(b2World& world, b2Body& own, b2Body& other) {
  const b2Vec2 wa = toB2(worldAnchor());
  const b2Vec2 wb = toB2(worldConnectedAnchor());
  b2RevoluteJointDef d;
  anchorDef(d, own, other, wa, wb);
  // Taken from the bodies' present angles, so a rebuild moves the zero: limits then count from the
  // pose at that moment.
  d.referenceAngle = other.GetAngle() - own.GetAngle();
  d.enableMotor = useMotor();
  d.motorSpeed = motor().motorSpeed * kDegToRad;
  d.maxMotorTorque = motor().maxMotorTorque;
  d.enableLimit = useLimits();
  std::tie(d.lowerAngle, d.upperAngle) = radians(limits());
  return world.CreateJoint(&d);
}

void HingeJoint2D::pushMotor(b2Joint& joint) {
  b2RevoluteJoint& j = revolute(joint);
  j.EnableMotor(useMotor());
  j.SetMotorSpeed(motor().motorSpeed * kDegToRad);
  j.SetMaxMotorTorque(motor().maxMotorTorque);
}

void HingeJoint2D::pushLimits(b2Joint& joint) {
  b2RevoluteJoint& j = revolute(joint);
  j.EnableLimit(useLimits());
  const auto [lo, hi] = radians(limits());
  j.SetLimits(lo, hi);
}

float HingeJoint2D::jointAngle() const {
  // The reading goes through box2dJoint(), so it may make the joint first; without one it returns
  // 0, the same as an unturned hinge.
  return reading(&b2RevoluteJoint::GetJointAngle, kRadToDeg);
}

float HingeJoint2D::jointSpeed() const {
  return reading(&b2RevoluteJoint::GetJointSpeed, kRadToDeg);
}

float HingeJoint2D::referenceAngle() const {
  return reading(&b2RevoluteJoint::GetReferenceAngle, kRadToDeg);
}

float HingeJoint2D::getMotorTorque() const {
  return reading(&b2RevoluteJoint::GetMotorTorque);
}

}  // namespace engine
