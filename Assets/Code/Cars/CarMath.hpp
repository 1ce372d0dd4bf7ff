#pragma once
// The small interpolations of the car rules: Lerp clamps its fraction to [0, 1] (a NaN fraction, as from
// 0/0, counts as 0); MoveTowards moves by at most its step.

#include <algorithm>
#include <cmath>

namespace Assets::Code::Cars::CarMath {

inline float clamp01(float t) {
  return t > 0 ? std::min(t, 1.0f) : 0.0f;
}
inline float lerp(float a, float b, float t) {
  return a + (b - a) * clamp01(t);
}
inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
inline bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}

}  // namespace Assets::Code::Cars::CarMath
