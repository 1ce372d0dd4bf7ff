#include "engine/physics/WheelJoint2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/physics/PhysicsUnits.hpp"

namespace engine {

using physics::kDegToRad;
using physics::kRadToDeg;
using physics::toB2;

namespace {
b2WheelJoint* wheel(b2Joint* j) {
  return static_cast<b2WheelJoint*>(j);
}
}  // namespace

void WheelJoint2D::fields(FieldVisitor& v) {
  anchorFields(v);
  v.field("suspension", suspension_);
  v.field("useMotor", useMotor_);
  v.field("motor", motor_);
  if (v.reading()) rebuild();
}

b2Joint* WheelJoint2D::create(b2World& world, b2Body& own, b2Body& other) {
  b2WheelJointDef d;
  d.bodyA = &own;
  d.bodyB = &other;
  d.localAnchorA = own.GetLocalPoint(toB2(worldAnchor()));
  d.localAnchorB = other.GetLocalPoint(toB2(worldConnectedAnchor()));
  const float a = suspension_.angle * kDegToRad;
  d.localAxisA = own.GetLocalVector(b2Vec2(std::cos(a), std::sin(a)));
  d.collideConnected = enableCollision();
  d.enableMotor = useMotor_;
  d.motorSpeed = motor_.motorSpeed * kDegToRad;
  d.maxMotorTorque = motor_.maxMotorTorque;
  if (suspension_.frequency > 0.0f) {
    b2LinearStiffness(d.stiffness, d.damping, suspension_.frequency, suspension_.dampingRatio, &own, &other);
  } else {
    d.stiffness = 0.0f;
    d.damping = 0.0f;
  }
  return world.CreateJoint(&d);
}

void WheelJoint2D::applySpring() {
  b2Joint* j = box2dJoint();
  if (j == nullptr) return;
  float stiffness = 0.0f;
  float damping = 0.0f;
  if (suspension_.frequency > 0.0f) {
    b2LinearStiffness(stiffness, damping, suspension_.frequency, suspension_.dampingRatio, j->GetBodyA(),
                      j->GetBodyB());
  }
  wheel(j)->SetStiffness(stiffness);
  wheel(j)->SetDamping(damping);
}

void WheelJoint2D::setSuspension(JointSuspension2D s) {
  const bool axisChanged = s.angle != suspension_.angle;
  suspension_ = s;
  if (axisChanged) {
    rebuild();
  } else {
    applySpring();
  }
}

void WheelJoint2D::setUseMotor(bool on) {
  useMotor_ = on;
  if (b2Joint* j = box2dJoint()) wheel(j)->EnableMotor(on);
}

void WheelJoint2D::setMotor(JointMotor2D m) {
  motor_ = m;
  if (b2Joint* j = box2dJoint()) {
    wheel(j)->SetMotorSpeed(m.motorSpeed * kDegToRad);
    wheel(j)->SetMaxMotorTorque(m.maxMotorTorque);
  }
}

float WheelJoint2D::jointSpeed() const {
  b2Joint* j = box2dJoint();
  return j != nullptr ? wheel(j)->GetJointAngularSpeed() * kRadToDeg : 0.0f;
}

float WheelJoint2D::jointTranslation() const {
  b2Joint* j = box2dJoint();
  return j != nullptr ? wheel(j)->GetJointTranslation() : 0.0f;
}

float WheelJoint2D::jointLinearSpeed() const {
  b2Joint* j = box2dJoint();
  return j != nullptr ? wheel(j)->GetJointLinearSpeed() : 0.0f;
}

float WheelJoint2D::getMotorTorque() const {
  b2Joint* j = box2dJoint();
  return j != nullptr ? wheel(j)->GetMotorTorque(50.0f) : 0.0f;
}

}  // namespace engine
