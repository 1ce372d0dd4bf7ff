#pragma once
// A joint motor: the speed it drives towards and the most it may push to get there.

#include "engine/core/FieldVisitor.hpp"

namespace engine {

struct JointMotor2D {
  // Degrees per second for hinges and wheels, metres per second for sliders.
  float motorSpeed = 0.0f;
  // Newton-metres for hinges and wheels, newtons for sliders.
  float maxMotorTorque = 10000.0f;

  void fields(FieldVisitor& v) {
    v.field("motorSpeed", motorSpeed);
    v.field("maxMotorTorque", maxMotorTorque);
  }
  friend bool operator==(const JointMotor2D&, const JointMotor2D&) = default;
};

}  // namespace engine
