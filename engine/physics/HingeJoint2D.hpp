#pragma once
// A hinge: the two bodies share the anchor point and turn freely about it, optionally driven by a motor
// and held within angle limits. Angles and speeds in degrees; the angle is 0 where the joint was made.

#include "engine/physics/JointAngleLimits2D.hpp"
#include "engine/physics/MotorisedJoint2D.hpp"

namespace engine {

class HingeJoint2D : public LimitedJoint2D<JointAngleLimits2D> {
 public:
  void fields(FieldVisitor& v) override;

  // The connected body's angle relative to the own body's, less the one at creation (degrees).
  float jointAngle() const;
  // Degrees per second.
  float jointSpeed() const;
  // Angle between the bodies when the joint was made (degrees).
  float referenceAngle() const;
  // Torque the motor applied in the last step (newton-metres).
  float getMotorTorque() const;

 protected:
  b2Joint* create(b2World& world, b2Body& own, b2Body& other) override;
  void pushMotor(b2Joint& joint) override;
  float maxMotorSpeed() const override { return physics::kMaxAngularSpeed; }
  float limitBound() const override { return physics::kMaxAngle; }
  void pushLimits(b2Joint& joint) override;
};

}  // namespace engine
