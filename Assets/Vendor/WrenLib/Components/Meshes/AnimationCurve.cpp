/*
 * Evaluates keyframed curves and builds straight ones. evaluate makes sure the keys are in time
 * order, copying them only if needed, and evaluateSorted then finds the segment around the time
 * and blends it.
 */
#include "Assets/Vendor/WrenLib/Components/Meshes/AnimationCurve.hpp"

#include <algorithm>

namespace com::quillbeam::WrenLib::Components {

AnimationCurve AnimationCurve::linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Two keys at the same time get slope 0 instead of a division by zero.
  const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
  return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

namespace {
float evaluateSorted(const std::vector<Keyframe>& keys, float time) {
  // Written negated so that a NaN time also reads the first key.
  if (!(time > keys.front().time)) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    if (time > b.time) continue;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float t = (time - a.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    // Tangents are slopes per unit of time, so dt scales them to the segment. For linear(0, 0, 2,
    // 4) at time 1, t is 0.5 and the terms are 0 + 0.5 - 0.5 + 2 = 2.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * dt * a.outTangent +
           (t3 - t2) * dt * b.inTangent + (-2 * t3 + 3 * t2) * b.value;
  }
  return keys.back().value;
}
}  // namespace

float AnimationCurve::evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto byTime = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
  if (std::is_sorted(keys.begin(), keys.end(), byTime)) return evaluateSorted(keys, time);
  // Keys from data may come in any order; only then is a sorted copy made.
  std::vector<Keyframe> sorted = keys;
  std::stable_sort(sorted.begin(), sorted.end(), byTime);
  return evaluateSorted(sorted, time);
}

}  // namespace com::quillbeam::WrenLib::Components
