#pragma once
// Limits of a hinge's angle, degrees relative to its angle when made.

#include "engine/core/FieldVisitor.hpp"

namespace engine {

struct JointAngleLimits2D {
  float min = 0.0f;
  float max = 359.0f;

  void fields(FieldVisitor& v) {
    v.field("min", min);
    v.field("max", max);
  }
  friend bool operator==(const JointAngleLimits2D&, const JointAngleLimits2D&) = default;
};

}  // namespace engine
