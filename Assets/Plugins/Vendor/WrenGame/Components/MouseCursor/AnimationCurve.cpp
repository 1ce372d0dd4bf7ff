/*
 * Evaluates a curve by finding the two keys around a time and blending their values and slopes.
 * Keys are sorted on construction and after loading, and evaluate() depends on that order without
 * checking it, so code that edits `keys` directly has to keep it.
 */
#include "Assets/Plugins/Vendor/WrenGame/Components/MouseCursor/AnimationCurve.hpp"

#include <algorithm>

namespace com::quillbeam::WrenGame::Components::MouseCursor {

namespace {
// Keys with equal times keep their given order, which makes a step: with keys at 0, 1, 1 and 2,
// time 1 yields the second key at 1.
void sortKeys(std::vector<Keyframe>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
  sortKeys(keys);
}

AnimationCurve AnimationCurve::easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

float AnimationCurve::evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two returns above leave `time` strictly between the first and last keys, so `it` is
  // neither the first key nor the end, and `it - 1` exists.
  auto it =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Slopes are per unit of time, so `dt` scales them to the 0..1 range of `s`. Between flat keys
  // of value 0 and 1, s = 0.25 gives 0.15625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void AnimationCurve::fields(engine::FieldVisitor& v) {
  v.field("keys", keys);
  if (v.reading()) sortKeys(keys);
}

}  // namespace com::quillbeam::WrenGame::Components::MouseCursor
