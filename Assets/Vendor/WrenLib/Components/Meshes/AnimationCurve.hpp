// AnimationCurve: a float over time from keyframes with in and out tangents (slopes). Between two keys
// the curve is the cubic Hermite segment through their values with the first key's out tangent and the
// second key's in tangent; before the first key and after the last it holds the end key's value. Without
// keys it reads 0.
#pragma once

#include <vector>

#include "engine/data/FieldVisitor.hpp"

namespace com::quillbeam::WrenLib::Components {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  void fields(engine::FieldVisitor& v) {
    v.field("time", time);
    v.field("value", value);
    v.field("inTangent", inTangent);
    v.field("outTangent", outTangent);
  }
};

class AnimationCurve {
 public:
  std::vector<Keyframe> keys;

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {}
  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve constant(float timeStart, float timeEnd, float value) {
    return linear(timeStart, value, timeEnd, value);
  }

  float evaluate(float time) const;

  void fields(engine::FieldVisitor& v) { v.field("keys", keys); }
};

}  // namespace com::quillbeam::WrenLib::Components
