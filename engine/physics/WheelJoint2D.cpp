/*
 * Makes a Box2D wheel joint from the suspension and motor settings and updates it when they
 * change. A new axis angle needs a rebuild, while spring and motor values can be written to the
 * live joint. Angular speeds are degrees on the component and radians in Box2D, so they are
 * converted in both directions. The spring is worked out in create and again in applySpring, which
 * must agree.
 */
#include "engine/physics/WheelJoint2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_wheel_joint.h>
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
b2WheelJoint& wheel(b2Joint& j) {
  return static_cast<b2WheelJoint&>(j);
}
}  // namespace

namespace {
void checkSuspension(JointSuspension2D& s, const physics::ValueReport& report) {
  physics::checkRange(s.dampingRatio, 0.0f, physics::kMaxDamping, 0.7f, report, "suspension.dampingRatio");
  physics::checkRange(s.frequency, 0.0f, physics::kMaxDamping, 0.0f, report, "suspension.frequency");
  physics::checkRange(s.angle, -physics::kMaxAngle, physics::kMaxAngle, 90.0f, report, "suspension.angle");
}
}  // namespace

void WheelJoint2D::fields(FieldVisitor& v) {
  anchorFields(v);
  v.field("suspension", suspension_);
  if (v.reading()) checkSuspension(suspension_, physics::ValueReport(v, *this));
  motorFields(v);
  if (v.reading()) rebuild();
}

b2Joint* WheelJoint2D::create(b2World& world, b2Body& own, b2Body& other) {
  const b2Vec2 wa = toB2(worldAnchor());
  const b2Vec2 wb = toB2(worldConnectedAnchor());
  b2WheelJointDef d;
  anchorDef(d, own, other, wa, wb);
  const float a = suspension_.angle * kDegToRad;
  // The suspension angle is taken in world axes at this moment and then fixed to the chassis: at
  // 90 degrees on a chassis turned by 30, the local axis lies at 60. A later rebuild uses the
  // chassis rotation of that time.
  d.localAxisA = own.GetLocalVector(b2Vec2(std::cos(a), std::sin(a)));
  d.enableMotor = useMotor();
  d.motorSpeed = motor().motorSpeed * kDegToRad;
  d.maxMotorTorque = motor().maxMotorTorque;
  if (suspension_.frequency > 0.0f) {
    // Box2D derives the constants from the two masses as they are now. For two 1 kg bodies at 1 Hz
    // and ratio 0.7, the stiffness is about 19.7 and the damping about 4.4.
    b2LinearStiffness(d.stiffness, d.damping, suspension_.frequency, suspension_.dampingRatio, &own, &other);
  } else {
    // A frequency of zero means no spring, leaving the wheel free to slide along the axis.
    d.stiffness = 0.0f;
    d.damping = 0.0f;
  }
  return world.CreateJoint(&d);
}

void WheelJoint2D::applySpring() {
  b2Joint* j = box2dJoint();
  // Without a joint there is nothing to update; create reads the stored suspension later.
  if (j == nullptr) return;
  float stiffness = 0.0f;
  float damping = 0.0f;
  if (suspension_.frequency > 0.0f) {
    b2LinearStiffness(stiffness, damping, suspension_.frequency, suspension_.dampingRatio, j->GetBodyA(),
                      j->GetBodyB());
  }
  wheel(*j).SetStiffness(stiffness);
  wheel(*j).SetDamping(damping);
}

void WheelJoint2D::setSuspension(JointSuspension2D s) {
  checkSuspension(s, physics::ValueReport(*this));
  // Must be compared before suspension_ is overwritten, or a changed angle would go unnoticed.
  const bool axisChanged = s.angle != suspension_.angle;
  suspension_ = s;
  if (axisChanged) {
    rebuild();
  } else {
    applySpring();
  }
}

void WheelJoint2D::pushMotor(b2Joint& joint) {
  b2WheelJoint& j = wheel(joint);
  j.EnableMotor(useMotor());
  j.SetMotorSpeed(motor().motorSpeed * kDegToRad);
  j.SetMaxMotorTorque(motor().maxMotorTorque);
}

float WheelJoint2D::jointSpeed() const {
  return reading(&b2WheelJoint::GetJointAngularSpeed, kRadToDeg);
}

float WheelJoint2D::jointTranslation() const {
  return reading(&b2WheelJoint::GetJointTranslation);
}

float WheelJoint2D::jointLinearSpeed() const {
  return reading(&b2WheelJoint::GetJointLinearSpeed);
}

float WheelJoint2D::getMotorTorque() const {
  return reading(&b2WheelJoint::GetMotorTorque);
}

}  // namespace engine
