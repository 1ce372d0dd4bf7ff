#pragma once
// A slider: the connected body moves along a line through the anchor, at `angle` degrees in the own body's
// axes, without turning relative to the own body; optionally motorised and limited.

#include "engine/physics/JointTranslationLimits2D.hpp"
#include "engine/physics/MotorisedJoint2D.hpp"

namespace engine {

// The motor's motorSpeed is in metres per second, its maxMotorTorque is the motor's force in newtons.
class SliderJoint2D : public LimitedJoint2D<JointTranslationLimits2D> {
 public:
  void fields(FieldVisitor& v) override;

  // With auto-configuration the angle is taken, when the joint is made, from the line between the anchors
  // (when they are apart).
  bool autoConfigureAngle() const { return autoConfigureAngle_; }
  void setAutoConfigureAngle(bool on);
  float angle() const { return angle_; }
  void setAngle(float degrees);

  float jointTranslation() const;
  float jointSpeed() const;
  float getMotorForce() const;

 protected:
  b2Joint* create(b2World& world, b2Body& own, b2Body& other) override;
  void pushMotor(b2Joint& joint) override;
  float maxMotorSpeed() const override { return physics::kMaxSpeed; }
  float limitBound() const override { return physics::kMaxCoordinate; }
  void pushLimits(b2Joint& joint) override;

 private:
  bool autoConfigureAngle_ = false;
  float angle_ = 0.0f;
};

}  // namespace engine
