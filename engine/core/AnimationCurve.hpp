#pragma once
// AnimationCurve: a float over time drawn by hand in the editor, as keyframes with in and out tangents
// (slopes, value per unit of time). Between two keys the curve is the cubic Hermite segment through their
// values with the first key's out tangent and the second key's in tangent; a non-finite tangent makes the
// segment a step that holds the first key's value. Before the first key and after the last the curve holds
// that key's value. Without keys it reads 0.
//
// The default curve is the straight line from (0, 0) to (1, 1).

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.hpp"

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  bool operator==(const Keyframe&) const = default;
  void fields(FieldVisitor& v) {
    v.field("time", time);
    v.field("value", value);
    v.field("inTangent", inTangent);
    v.field("outTangent", outTangent);
  }
};

struct AnimationCurve {
  // Kept in time order; readers sort what a data file lists in any order.
  std::vector<Keyframe> keys{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line between the two points (a constant when the times are equal).
  static AnimationCurve linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve constant(float timeStart, float timeEnd, float value) {
    return linear(timeStart, value, timeEnd, value);
  }
  // Flat at both ends: starts and ends with slope 0.
  static AnimationCurve easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float evaluate(float time) const;

  // Inserts a key in time order; a key already at that time is replaced. Answers its index.
  std::size_t addKey(Keyframe key);

  bool operator==(const AnimationCurve&) const = default;
  void fields(FieldVisitor& v);
};

std::string toString(const AnimationCurve& c);
std::ostream& operator<<(std::ostream& os, const AnimationCurve& c);

}  // namespace engine
