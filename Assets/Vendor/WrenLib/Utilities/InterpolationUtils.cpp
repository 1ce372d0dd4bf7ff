/*
 * Evaluates a point on a path of 3D nodes. Each public function picks the four nodes around the
 * segment, then runs its spline formula on x, y and z separately; the three differ in the formula
 * and in how a closed path wraps.
 */
#include "Assets/Vendor/WrenLib/Utilities/InterpolationUtils.hpp"

#include <algorithm>

namespace com::quillbeam::WrenLib::Utilities::InterpolationUtils {

namespace {

struct Nodes {
  std::int32_t previous, current, next, nextAfter;
};

// `wrapByCount`: the closed-path rule of the Hermite form, which wraps by n instead of n − 1. Both
// pick the same nodes for the segments 0 to n − 2 of a path whose last node repeats its first.
Nodes pickNodes(std::int32_t n, std::int32_t i, bool closed, bool wrapByCount) {
  // Missing neighbours repeat the end node: with n = 3 and i = 0 the result is 0, 0, 1, 2. The
  // inner `max` keeps the clamp bounds ordered for an empty path.
  if (!closed || n < 4) {
    const auto clampIndex = [n](std::int32_t k) { return std::clamp(k, 0, std::max(n - 1, 0)); };
    return {clampIndex(i - 1), i, clampIndex(i + 1), clampIndex(i + 2)};
  }
  // The last node equals the first, so the one before node 0 is n − 2; n − 1 would repeat the same
  // point.
  if (i == 0) return {n - 2, 0, 1, 2};
  // In the closing segment node 0 stands in for the last node: n = 5 and i = 3 give 2, 3, 0, 1.
  if (i == n - 2) return {n - 3, i, 0, 1};
  const std::int32_t m = wrapByCount ? n : n - 1;
  return {i - 1, i, (i + 1) % m, (i + 2) % m};
}

template <class Spline>
engine::Vector3 alongPath(const GetPoint& getPt, Nodes k, Spline spline) {
  const engine::Vector3 p0 = getPt(k.previous), p1 = getPt(k.current), p2 = getPt(k.next),
                        p3 = getPt(k.nextAfter);
  return {spline(p0.x, p1.x, p2.x, p3.x), spline(p0.y, p1.y, p2.y, p3.y), spline(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

engine::Vector3 cubicGetPt(const GetPoint& getPt, std::int32_t collectionLength, std::int32_t index,
                           float aPercentage, bool pathClosed) {
  return alongPath(
      getPt, pickNodes(collectionLength, index, pathClosed, false),
      [t = aPercentage](float p0, float p1, float p2, float p3) { return cubic(p0, p1, p2, p3, t); });
}

engine::Vector3 catmullRomGetPt(const GetPoint& getPt, std::int32_t collectionLength, std::int32_t index,
                                float percentage, bool pathClosed) {
  return alongPath(
      getPt, pickNodes(collectionLength, index, pathClosed, false),
      [t = percentage](float p0, float p1, float p2, float p3) { return catmullRom(p0, p1, p2, p3, t); });
}

engine::Vector3 hermiteGetPt(const GetPoint& getPt, std::int32_t collectionLength, std::int32_t index,
                             float aPercentage, bool aClosed, float aTension, float aBias) {
  return alongPath(getPt, pickNodes(collectionLength, index, aClosed, true),
                   [=](float p0, float p1, float p2, float p3) {
                     return hermite(p0, p1, p2, p3, aPercentage, aTension, aBias);
                   });
}

}  // namespace com::quillbeam::WrenLib::Utilities::InterpolationUtils
