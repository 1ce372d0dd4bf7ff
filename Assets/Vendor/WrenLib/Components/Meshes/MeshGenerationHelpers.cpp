/*
 * Computes ribbon edge points and Hermite interpolation. The corner functions find an offset from
 * the centre point, and around places one edge point on each side of it. All of them build offsets
 * from perp of a backward-pointing direction, so they agree on which side comes first.
 */
#include "Assets/Vendor/WrenLib/Components/Meshes/MeshGenerationHelpers.hpp"

#include <cmath>

namespace com::quillbeam::WrenLib::Components::MeshGenerationHelpers {

namespace {
engine::Vector2 perp(engine::Vector2 v) {
  return {-v.y, v.x};
}
engine::Vector3 v3(engine::Vector2 v) {
  return {v.x, v.y, 0};
}
CornersData around(engine::Vector2 cur, engine::Vector2 o) {
  return {v3(cur + o), v3(cur - o)};
}
}  // namespace

float crossProduct(engine::Vector2 v, engine::Vector2 w) {
  return v.x * w.y - v.y * w.x;
}

float Hermite(float y0, float y1, float y2, float y3, float aPercentage, float aTension, float aBias) {
  const float mu = aPercentage;
  const float mu2 = mu * mu, mu3 = mu2 * mu;
  // Tension 1 makes both tangents zero.
  const float t = 1 - aTension;
  // With tension and bias 0 this is half the distance between the neighbours: for y0, y1, y2 = 0,
  // 1, 3 it is 0.5 + 1 = 1.5.
  const float m0 = t * (y1 - y0) * (1 + aBias) / 2 + t * (y2 - y1) * (1 - aBias) / 2;
  const float m1 = t * (y2 - y1) * (1 + aBias) / 2 + t * (y3 - y2) * (1 - aBias) / 2;
  return (2 * mu3 - 3 * mu2 + 1) * y1 + (mu3 - 2 * mu2 + mu) * m0 + (mu3 - mu2) * m1 +
         (-2 * mu3 + 3 * mu2) * y2;
}

CornersData findCornersSimpleA(engine::Vector2 cur, engine::Vector2 next, float dist) {
  // Travelling along +x with dist 1, the first point lies at y - 1.
  return around(cur, perp(cur - next).normalized() * dist);
}

CornersData findCornersSimpleB(engine::Vector2 prev, engine::Vector2 cur, float dist) {
  return around(cur, perp(prev - cur).normalized() * dist);
}

CornersData findCorners(engine::Vector2 prev, engine::Vector2 cur, engine::Vector2 next, float dist,
                        float linesParallelEps) {
  const engine::Vector2 d1 = prev - cur, d2 = cur - next;
  const float l1 = d1.magnitude(), l2 = d2.magnitude();
  const engine::Vector2 o1 = perp(d1) * (dist / l1);
  const engine::Vector2 o2 = perp(d2) * (dist / l2);
  const float c = d2.x * d1.y - d2.y * d1.x;
  engine::Vector2 o = o2;
  // A NaN ratio (a zero-length segment) takes the plain offset too.
  if (std::abs(c) / (l1 * l2) >= linesParallelEps) {
    const engine::Vector2 m = o1 - o2;
    // Slides o2 along the second segment until it meets the first offset line. For (0,0), (1,0),
    // (1,1) and dist 1, o1 is (0,-1), o2 is (1,0) and the factor is 1, giving (1,-1).
    o = o2 + d2 * ((m.x * d1.y - m.y * d1.x) / c);
  }
  return around(cur, o);
}

}  // namespace com::quillbeam::WrenLib::Components::MeshGenerationHelpers
