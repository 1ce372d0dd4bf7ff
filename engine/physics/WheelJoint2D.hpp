#pragma once
// A wheel: the connected body (the wheel) turns freely about the anchor and slides along the suspension
// axis on a spring; a motor drives its turning relative to the own body (the chassis). Speeds in degrees
// per second; a negative motor speed turns the wheel clockwise, rolling it towards +x.

#include "engine/physics/JointSuspension2D.hpp"
#include "engine/physics/MotorisedJoint2D.hpp"

namespace engine {

class WheelJoint2D : public MotorisedJoint2D {
 public:
  void fields(FieldVisitor& v) override;

  JointSuspension2D suspension() const { return suspension_; }
  void setSuspension(JointSuspension2D s);

  // The wheel's angular speed relative to the chassis (degrees per second).
  float jointSpeed() const;
  // The wheel's travel along the suspension axis (metres) and its speed along it.
  float jointTranslation() const;
  float jointLinearSpeed() const;
  float getMotorTorque() const;

 protected:
  b2Joint* create(b2World& world, b2Body& own, b2Body& other) override;
  void pushMotor(b2Joint& joint) override;
  float maxMotorSpeed() const override { return physics::kMaxAngularSpeed; }

 private:
  void applySpring();

  JointSuspension2D suspension_;
};

}  // namespace engine
