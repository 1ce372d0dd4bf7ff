#pragma once
// A curve of keys (time, value, incoming and outgoing slope) evaluated by cubic Hermite segments between
// neighbouring keys; before the first key it holds the first value, after the last the last value. An
// empty curve is 0 everywhere. Keys are kept sorted by time.
//   "curve": {"keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": -1}, ...]}
//
// The engine has no curve type of its own yet; this is the small one the distance attenuation needs.

#include <vector>

#include "engine/data/FieldVisitor.hpp"

namespace Assets::modules::module_sounds {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope (value per unit time) arriving at the key
  float outTangent = 0.0f;  // slope leaving the key
  void fields(engine::FieldVisitor& v);
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  static AnimationCurve constant(float value);

  const std::vector<Keyframe>& keys() const { return keys_; }
  void setKeys(std::vector<Keyframe> keys);

  // NaN evaluates like the first key.
  float evaluate(float time) const;

  void fields(engine::FieldVisitor& v);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace Assets::modules::module_sounds
