#pragma once
// The motor and limit settings of the hinge, slider and wheel joints. The settings are kept here and sent to
// the Box2D joint (when it exists) through the derived type, which knows Box2D's names and units for them.

#include "engine/physics/Joint2D.hpp"
#include "engine/physics/JointMotor2D.hpp"
#include "engine/physics/PhysicsValues.hpp"

namespace engine {

class MotorisedJoint2D : public AnchoredJoint2D {
 public:
  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on) {
    useMotor_ = on;
    pushMotorNow();
  }
  JointMotor2D motor() const { return motor_; }
  void setMotor(JointMotor2D m) {
    physics::checkMotor(m.motorSpeed, m.maxMotorTorque, maxMotorSpeed(), physics::ValueReport(*this),
                        "motor");
    motor_ = m;
    pushMotorNow();
  }

 protected:
  void motorFields(FieldVisitor& v) {
    v.field("useMotor", useMotor_);
    v.field("motor", motor_);
    if (v.reading()) {
      physics::checkMotor(motor_.motorSpeed, motor_.maxMotorTorque, maxMotorSpeed(),
                          physics::ValueReport(v, *this), "motor");
    }
  }
  // The largest motor speed Box2D is handed, in this joint's units (degrees or metres per second).
  virtual float maxMotorSpeed() const = 0;
  // Sends useMotor() and motor() to the Box2D joint (Box2D ignores values that did not change).
  virtual void pushMotor(b2Joint& joint) = 0;

 private:
  void pushMotorNow() {
    if (b2Joint* j = box2dJoint()) pushMotor(*j);
  }
  bool useMotor_ = false;
  JointMotor2D motor_;
};

// A motorised joint that can also be held within limits (angles for a hinge, distances for a slider).
template <class Limits>
class LimitedJoint2D : public MotorisedJoint2D {
 public:
  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool on) {
    useLimits_ = on;
    pushLimitsNow();
  }
  Limits limits() const { return limits_; }
  void setLimits(Limits l) {
    physics::checkLimits(l.min, l.max, limitBound(), physics::ValueReport(*this), "limits");
    limits_ = l;
    pushLimitsNow();
  }

 protected:
  void limitFields(FieldVisitor& v) {
    v.field("useLimits", useLimits_);
    v.field("limits", limits_);
    if (v.reading()) {
      physics::checkLimits(limits_.min, limits_.max, limitBound(), physics::ValueReport(v, *this), "limits");
    }
  }
  // The largest limit, either way, in this joint's units (degrees or metres).
  virtual float limitBound() const = 0;
  // Sends useLimits() and limits() to the Box2D joint.
  virtual void pushLimits(b2Joint& joint) = 0;

 private:
  void pushLimitsNow() {
    if (b2Joint* j = box2dJoint()) pushLimits(*j);
  }
  bool useLimits_ = false;
  Limits limits_;
};

}  // namespace engine
