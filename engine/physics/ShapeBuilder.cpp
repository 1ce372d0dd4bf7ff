/*
 * Answers geometric questions about collider outlines and tidies their points, with no state kept
 * between calls. The convexity test and the ear clipping both read a left turn as convex, so they
 * need counter-clockwise points; the sign from signedArea tells which way an outline winds.
 */
#include "engine/physics/ShapeBuilder.hpp"

#include <box2d/b2_common.h>

#include <cmath>

#include "engine/physics/PhysicsValues.hpp"

namespace engine::physics {

float signedArea(std::span<const b2Vec2> pts) {
  float a = 0.0f;
  const std::size_t n = pts.size();
  // The modulo joins the last point to the first. The square (0,0), (1,0), (1,1), (0,1) sums to 2
  // and gives 1; in reverse order it gives -1.
  for (std::size_t i = 0; i < n; ++i) a += b2Cross(pts[i], pts[(i + 1) % n]);
  return 0.5f * a;
}

std::unique_ptr<b2PolygonShape> makePolygon(std::span<const b2Vec2> pts, float radius) {
  return convexPolygon(pts, radius);
}

bool isConvex(std::span<const b2Vec2> ccw) {
  const std::size_t n = ccw.size();
  for (std::size_t i = 0; i < n; ++i) {
    const b2Vec2& a = ccw[i];
    const b2Vec2& b = ccw[(i + 1) % n];
    const b2Vec2& c = ccw[(i + 2) % n];
    // Zero is let through, so collinear points still count as convex, while clockwise corners
    // fail.
    if (b2Cross(b - a, c - b) < 0.0f) return false;
  }
  return true;
}

// Needs at least three points; exactly three come back as {0, 1, 2} without any corner test.
std::vector<std::array<int, 3>> triangulate(std::span<const b2Vec2> ccw) {
  std::vector<std::array<int, 3>> out;
  std::vector<int> idx(ccw.size());
  for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
  auto inside = [&](b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return b2Cross(b - a, p - a) >= 0.0f && b2Cross(c - b, p - b) >= 0.0f && b2Cross(a - c, p - c) >= 0.0f;
  };
  while (idx.size() > 3) {
    bool clipped = false;
    const std::size_t n = idx.size();
    for (std::size_t i = 0; i < n; ++i) {
      const int ia = idx[(i + n - 1) % n];
      const int ib = idx[i];
      const int ic = idx[(i + 1) % n];
      const b2Vec2 a = ccw[static_cast<std::size_t>(ia)];
      const b2Vec2 b = ccw[static_cast<std::size_t>(ib)];
      const b2Vec2 c = ccw[static_cast<std::size_t>(ic)];
      if (b2Cross(b - a, c - b) <= 0.0f) continue;  // reflex or flat corner
      bool ear = true;
      for (int k : idx) {
        if (k == ia || k == ib || k == ic) continue;
        if (inside(ccw[static_cast<std::size_t>(k)], a, b, c)) {
          ear = false;
          break;
        }
      }
      if (!ear) continue;
      out.push_back({ia, ib, ic});
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      // The erase has made n and i stale, so the scan restarts on the shorter list.
      break;
    }
    if (!clipped) return {};
  }
  out.push_back({idx[0], idx[1], idx[2]});
  return out;
}

std::vector<b2Vec2> weld(std::span<const b2Vec2> pts, float minDistance, bool closed) {
  std::vector<b2Vec2> out;
  out.reserve(pts.size());
  const float minSq = minDistance * minDistance;
  for (const b2Vec2& p : pts) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    // Distance is measured from the last kept point: with a minimum of 1, x = 0, 0.6, 1.2 keeps 0
    // and 1.2.
    if (!out.empty() && b2DistanceSquared(out.back(), p) <= minSq) continue;
    out.push_back(p);
  }
  if (closed) {
    while (out.size() > 1 && b2DistanceSquared(out.back(), out.front()) <= minSq) out.pop_back();
  }
  return out;
}

}  // namespace engine::physics
