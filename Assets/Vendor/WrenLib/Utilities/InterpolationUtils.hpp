#pragma once

// Spline interpolation through four consecutive values p0..p3: the curve runs from p1 at t = 0
// to p2 at t = 1, and through a path of 3D nodes, one segment at a time. Single precision
// throughout.

#include <cstdint>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenLib::Utilities::InterpolationUtils {

/// The caller's accessor of the path nodes by index. It may be asked for one index several times
/// within one evaluation and must answer the same node each time.
using GetPoint = Fn<std::int32_t, engine::Vector3>;

/// a0·t³ + a1·t² + a2·t + p1 with a0 = p3 − p2 − p0 + p1, a1 = p0 − p1 − a0, a2 = p2 − p0.
constexpr float cubic(float p0, float p1, float p2, float p3, float aPercentage) {
  const float t = aPercentage;
  const float t2 = t * t;
  const float a0 = p3 - p2 - p0 + p1;
  const float a1 = p0 - p1 - a0;
  const float a2 = p2 - p0;
  return a2 * t + (t2 * (a0 * t) + t2 * a1) + p1;
}

constexpr float catmullRom(float p0, float p1, float p2, float p3, float percentage) {
  const float t = percentage;
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

/// Tension 0 and bias 0 give the Catmull-Rom tangents; tension 1 gives zero tangents.
constexpr float hermite(float p0, float p1, float p2, float p3, float aPercentage, float aTension,
                        float aBias) {
  const float t = aPercentage;
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float k = 1.0f - aTension;
  const float m0 = k * (p1 - p0) * (1.0f + aBias) / 2.0f + k * (p2 - p1) * (1.0f - aBias) / 2.0f;
  const float m1 = k * (p2 - p1) * (1.0f + aBias) / 2.0f + k * (p3 - p2) * (1.0f - aBias) / 2.0f;
  return (2.0f * t3 - 3.0f * t2 + 1.0f) * p1 + (t3 - 2.0f * t2 + t) * m0 + (t3 - t2) * m1 +
         (3.0f * t2 - 2.0f * t3) * p2;
}

// Path splines: a point of segment `index` of a path of `collectionLength` nodes, between node
// `index` (t = 0) and the next node (t = 1). On an open path (or one of fewer than 4 nodes) the
// neighbours are clamped to the ends; a closed path repeats its first node as its last and wraps.

engine::Vector3 cubicGetPt(const GetPoint& getPt, std::int32_t collectionLength, std::int32_t index,
                           float aPercentage, bool pathClosed);
engine::Vector3 catmullRomGetPt(const GetPoint& getPt, std::int32_t collectionLength, std::int32_t index,
                                float percentage, bool pathClosed);
engine::Vector3 hermiteGetPt(const GetPoint& getPt, std::int32_t collectionLength, std::int32_t index,
                             float aPercentage, bool aClosed, float aTension, float aBias);

}  // namespace com::quillbeam::WrenLib::Utilities::InterpolationUtils
