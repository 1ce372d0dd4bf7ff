#pragma once
// Limits of a slider's travel along its axis, metres.

#include "engine/core/FieldVisitor.hpp"

namespace engine {

struct JointTranslationLimits2D {
  float min = 0.0f;
  float max = 0.0f;

  void fields(FieldVisitor& v) {
    v.field("min", min);
    v.field("max", max);
  }
  friend bool operator==(const JointTranslationLimits2D&, const JointTranslationLimits2D&) = default;
};

}  // namespace engine
