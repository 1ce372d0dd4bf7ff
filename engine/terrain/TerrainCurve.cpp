/*
 * Turns a short list of control points into a denser curve. smoothPath cuts the list into runs at
 * the sharp corners turnAngle finds, then samples each run with hermitePoint, which sees only that
 * run's points. The functions keep no state: they read the span passed in and return a value.
 */
#include "engine/terrain/TerrainCurve.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Vector2 hermitePoint(std::span<const Vector2> points, int segment, float t, float tension, float bias,
                     bool closed) {
  const int n = static_cast<int>(points.size());
  if (n == 0) return Vector2{0, 0};
  // The double modulo wraps negative indices too: with n = 4, -1 gives -1, then 3.
  auto at = [&](int i) {
    if (closed) return points[static_cast<std::size_t>(((i % n) + n) % n)];
    return points[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
  };
  const Vector2 p0 = at(segment - 1), p1 = at(segment), p2 = at(segment + 1), p3 = at(segment + 2);
  const float a = (1 + bias) * (1 - tension) / 2, b = (1 - bias) * (1 - tension) / 2;
  // With tension and bias 0, a and b are both 0.5, so m0 is half of p2 - p0. At an open end p0
  // equals p1, which leaves half the first span.
  const Vector2 m0 = (p1 - p0) * a + (p2 - p1) * b;
  const Vector2 m1 = (p2 - p1) * a + (p3 - p2) * b;
  const float t2 = t * t, t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  return p1 * h00 + m0 * h10 + p2 * h01 + m1 * h11;
}

float turnAngle(std::span<const Vector2> points, std::size_t i) {
  if (i == 0 || i + 1 >= points.size()) return 0.0f;
  const Vector2 a = points[i] - points[i - 1], b = points[i + 1] - points[i];
  const float la = a.magnitude(), lb = b.magnitude();
  // A repeated point gives a span without direction; it counts as straight on, so it never makes a
  // corner.
  if (la <= 0 || lb <= 0) return 0.0f;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  const float c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f);
  return std::acos(c) * 180.0f / std::numbers::pi_v<float>;
}

std::vector<Vector2> smoothPath(std::span<const Vector2> points, int segmentsPerSpan, float cornerAngle) {
  std::vector<Vector2> out;
  if (points.size() < 3 || segmentsPerSpan <= 1) {
    out.assign(points.begin(), points.end());
    return out;
  }
  out.reserve((points.size() - 1) * static_cast<std::size_t>(segmentsPerSpan) + 1);
  std::size_t start = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const bool corner = i + 1 < points.size() && cornerAngle > 0 && turnAngle(points, i) > cornerAngle;
    if (!corner && i + 1 < points.size()) continue;
    // One smooth run from `start` to `i`, its ends clamped as a path's ends are.
    const auto run = points.subspan(start, i - start + 1);
    // k stops short of the span's end, which the next span emits as its own start, so no point
    // appears twice. The path's last point has no next span and is added after the loop: 4 points
    // at 6 segments give 3 * 6 + 1 = 19.
    for (int s = 0; s + 1 < static_cast<int>(run.size()); ++s)
      for (int k = 0; k < segmentsPerSpan; ++k)
        out.push_back(hermitePoint(run, s, static_cast<float>(k) / static_cast<float>(segmentsPerSpan)));
    start = i;
  }
  out.push_back(points.back());
  return out;
}

}  // namespace engine
