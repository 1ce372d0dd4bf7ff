#pragma once
// A curve of keys (time, value, in and out slopes) as the editor sets it, evaluated as a cubic Hermite
// spline between neighbouring keys. Outside its keys the curve holds the first or the last value.

#include <vector>

#include "engine/data/FieldVisitor.hpp"

namespace com::quillbeam::WrenGame::Components::MouseCursor {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving the key
  void fields(engine::FieldVisitor& v) {
    v.field("time", time);
    v.field("value", value);
    v.field("inTangent", inTangent);
    v.field("outTangent", outTangent);
  }
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // From (timeStart, valueStart) to (timeEnd, valueEnd), flat at both ends.
  static AnimationCurve easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  std::vector<Keyframe> keys;  // sorted by time

  // 0 without keys.
  float evaluate(float time) const;

  void fields(engine::FieldVisitor& v);
};

}  // namespace com::quillbeam::WrenGame::Components::MouseCursor
