/*
 * Keeps keys in time order and blends between the two neighbours of the requested time with cubic
 * Hermite weights. The constructor and a load through fields both end in setKeys, because the
 * binary search in evaluate depends on that order.
 */
#include "Assets/Plugins/modules/module-sounds/AnimationCurve.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Assets::modules::module_sounds {

void Keyframe::fields(engine::FieldVisitor& v) {
  v.field("time", time);
  v.field("value", value);
  v.field("inTangent", inTangent);
  v.field("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  setKeys(std::move(keys));
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::constant(float value) {
  return AnimationCurve({{0.0f, value, 0.0f, 0.0f}});
}

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  // A stable sort keeps keys of equal time in the order given, so between the curve's ends the
  // last of them starts the next segment.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // NaN has to leave here: it compares false with every key, so the search below would return
  // end() and there would be no key to read.
  if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto upper = std::upper_bound(keys_.begin(), keys_.end(), time,
                                      [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *upper;
  const Keyframe& a = *(upper - 1);
  const float dt = b.time - a.time;
  if (!(dt > 0.0f)) return b.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit time, so dt scales them to the segment. For linear(0, 0, 2, 4) at
  // time 1, s is 0.5 and the terms are 0 + 0.5 + 2 - 0.5 = 2.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void AnimationCurve::fields(engine::FieldVisitor& v) {
  v.field("keys", keys_);
  if (v.reading()) setKeys(std::move(keys_));
}

}  // namespace Assets::modules::module_sounds
