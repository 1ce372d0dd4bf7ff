#pragma once
// A slider: the connected body moves along a line through the anchor, at `angle` degrees in the own body's
// axes, without turning relative to the own body; optionally motorised and limited.

#include "engine/physics/Joint2D.hpp"
#include "engine/physics/JointMotor2D.hpp"
#include "engine/physics/JointTranslationLimits2D.hpp"

namespace engine {

class SliderJoint2D : public AnchoredJoint2D {
 public:
  void fields(FieldVisitor& v) override;

  // With auto-configuration the angle is taken, when the joint is made, from the line between the anchors
  // (when they are apart).
  bool autoConfigureAngle() const { return autoConfigureAngle_; }
  void setAutoConfigureAngle(bool on);
  float angle() const { return angle_; }
  void setAngle(float degrees);
  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on);
  // motorSpeed in metres per second, maxMotorTorque is the motor's force in newtons.
  JointMotor2D motor() const { return motor_; }
  void setMotor(JointMotor2D m);
  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool on);
  JointTranslationLimits2D limits() const { return limits_; }
  void setLimits(JointTranslationLimits2D l);

  float jointTranslation() const;
  float jointSpeed() const;
  float getMotorForce() const;

 protected:
  b2Joint* create(b2World& world, b2Body& own, b2Body& other) override;

 private:
  bool autoConfigureAngle_ = false;
  float angle_ = 0.0f;
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointTranslationLimits2D limits_;
};

}  // namespace engine
