/*
 * Samples and edits keyframe curves. The evaluation helper needs keys in time order, so the
 * constructor and a read through `fields` sort them, `addKey` inserts at the right place, and
 * `evaluate` checks the order on each call and sorts a copy when it is broken.
 */
#include "engine/core/AnimationCurve.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {

namespace {

bool byTime(const Keyframe& a, const Keyframe& b) {
  return a.time < b.time;
}

float evaluateSorted(const std::vector<Keyframe>& keys, float t) {
  if (keys.empty()) return 0.0f;
  // NaN fails both range tests below, and the search would then return end(), which must not be
  // dereferenced.
  if (std::isnan(t)) return keys.front().value;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The first key later than t; keys at equal times leave no segment, so it is the later one's value.
  auto hi =
      std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  // Past the range checks t lies strictly between the first and last times, so hi is neither
  // begin() nor end() and hi - 1 exists.
  const Keyframe& k1 = *hi;
  const Keyframe& k0 = *(hi - 1);
  const float dt = k1.time - k0.time;
  if (!(dt > 0.0f)) return k1.value;
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. On the
  // default curve at t = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125, giving 0.125 + 0.5 -
  // 0.125 = 0.5.
  const float s = (t - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
  // Stable, so keys sharing a time keep their given order, which decides the value on each side of
  // a jump.
  std::stable_sort(keys.begin(), keys.end(), byTime);
}

AnimationCurve AnimationCurve::linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float dt = timeEnd - timeStart;
  const float slope = dt == 0.0f ? 0.0f : (valueEnd - valueStart) / dt;
  return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

float AnimationCurve::evaluate(float time) const {
  // Code may have edited `keys` directly; an unsorted list is read as if sorted rather than misread.
  if (!std::is_sorted(keys.begin(), keys.end(), byTime)) {
    auto sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(), byTime);
    return evaluateSorted(sorted, time);
  }
  return evaluateSorted(keys, time);
}

std::size_t AnimationCurve::addKey(Keyframe key) {
  // The search relies on sorted `keys`; of several keys at the same time only the first is
  // replaced.
  auto it = std::lower_bound(keys.begin(), keys.end(), key, byTime);
  if (it != keys.end() && it->time == key.time) {
    *it = key;
  } else {
    it = keys.insert(it, key);
  }
  return static_cast<std::size_t>(it - keys.begin());
}

void AnimationCurve::fields(FieldVisitor& v) {
  v.field("keys", keys);
  if (v.reading()) std::stable_sort(keys.begin(), keys.end(), byTime);
}

std::string toString(const AnimationCurve& c) {
  std::string out = "AnimationCurve(keys: [";
  for (std::size_t i = 0; i < c.keys.size(); ++i) {
    const auto& k = c.keys[i];
    out += fmt::format("{}({}, {}, in: {}, out: {})", i == 0 ? "" : ", ", k.time, k.value, k.inTangent,
                       k.outTangent);
  }
  return out + "])";
}

std::ostream& operator<<(std::ostream& os, const AnimationCurve& c) {
  return os << toString(c);
}

}  // namespace engine
