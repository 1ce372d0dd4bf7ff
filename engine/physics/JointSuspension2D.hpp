#pragma once
// The spring of a wheel joint: how fast it oscillates, how much that is damped, and the world
// angle (degrees) it moves along, taken when the joint is made.

#include "engine/core/FieldVisitor.hpp"

namespace engine {

struct JointSuspension2D {
  float dampingRatio = 0.7f;
  // Hertz; 0 leaves the wheel free along the axis.
  float frequency = 2.0f;
  float angle = 90.0f;

  void fields(FieldVisitor& v) {
    v.field("dampingRatio", dampingRatio);
    v.field("frequency", frequency);
    v.field("angle", angle);
  }
  friend bool operator==(const JointSuspension2D&, const JointSuspension2D&) = default;
};

}  // namespace engine
