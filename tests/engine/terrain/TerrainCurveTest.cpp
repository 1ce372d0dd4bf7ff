// Curves through terrain paths: the Hermite point, smoothing and sharp corners.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/terrain/TerrainCurve.hpp"

namespace engine {
namespace {

const std::vector<Vector2> kZigzag{{0, 0}, {2, 2}, {4, 0}, {6, 2}, {8, 0}};

TEST(HermitePoint, WithoutTensionOrBiasIsCatmullRom) {
  for (int seg = 0; seg < 4; ++seg) {
    EXPECT_EQ(hermitePoint(kZigzag, seg, 0.0f), kZigzag[seg]);
    EXPECT_EQ(hermitePoint(kZigzag, seg, 1.0f), kZigzag[seg + 1]);
  }
  // Catmull-Rom at the middle of a span: (-p0 + 9 p1 + 9 p2 - p3) / 16.
  const Vector2 mid = hermitePoint(kZigzag, 1, 0.5f);
  const Vector2 want =
      (kZigzag[0] * -1.0f + kZigzag[1] * 9.0f + kZigzag[2] * 9.0f - kZigzag[3]) * (1.0f / 16);
  EXPECT_NEAR(mid.x, want.x, 1e-5f);
  EXPECT_NEAR(mid.y, want.y, 1e-5f);
}

TEST(HermitePoint, TensionBiasAndEnds) {
  struct Case {
    const char* what;
    int segment;
    float t, tension, bias;
    bool closed;
    Vector2 want;
  };
  const std::vector<Vector2> line{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  const Case cases[] = {
      // On a straight, evenly spaced line every setting stays on the line at the linear place.
      {"straight line", 1, 0.25f, 0, 0, false, {1.25f, 0}},
      // Tension 1 gives zero tangents: a smoothstep between the two points.
      {"full tension", 1, 0.25f, 1, 0, false, {1.15625f, 0}},
      // Ends clamp: before the first point the tangent uses the first point twice.
      {"clamped start", 0, 0.5f, 0, 0, false, {0.4375f, 0}},
      // Closed: the neighbour of the last point is the first one.
      {"closed wrap", 3, 0.5f, 0, 0, true, {1.5f, 0}},
  };
  for (const Case& c : cases) {
    const Vector2 p = hermitePoint(line, c.segment, c.t, c.tension, c.bias, c.closed);
    EXPECT_NEAR(p.x, c.want.x, 1e-5f) << c.what;
    EXPECT_NEAR(p.y, c.want.y, 1e-5f) << c.what;
  }
  // Bias shifts the zigzag's middle of span 1 towards the earlier span's direction (upwards here).
  EXPECT_GT(hermitePoint(kZigzag, 1, 0.5f, 0, 0.5f).y, hermitePoint(kZigzag, 1, 0.5f).y);
}

TEST(SmoothPath, CountsCornersAndStraightLines) {
  struct Case {
    const char* what;
    int segments;
    float corner;
    std::size_t count;
    bool keepsCorner;  // the sharp point at (2, 2) is kept with straight-in tangents
  };
  const Case cases[] = {
      {"straight lines", 1, 0, 5, true},
      {"smooth", 4, 0, 17, false},
      {"corners sharper than 60 degrees stay", 4, 60, 17, true},
      {"corners below the limit are smoothed", 4, 120, 17, false},
  };
  for (const Case& c : cases) {
    const auto out = smoothPath(kZigzag, c.segments, c.corner);
    ASSERT_EQ(out.size(), c.count) << c.what;
    EXPECT_EQ(out.front(), kZigzag.front()) << c.what;
    EXPECT_EQ(out.back(), kZigzag.back()) << c.what;
    for (std::size_t i = 0; i < kZigzag.size(); ++i)
      EXPECT_EQ(out[i * static_cast<std::size_t>(c.segments)], kZigzag[i]) << c.what;
    if (c.segments > 1) {
      // With a sharp corner the point just before (2, 2) lies on the straight line to it.
      const Vector2 before = out[static_cast<std::size_t>(c.segments) - 1];
      EXPECT_EQ(std::fabs(before.x - before.y) < 1e-4f, c.keepsCorner) << c.what;
    }
  }
  EXPECT_EQ(turnAngle(kZigzag, 1), 90.0f);
  EXPECT_TRUE(smoothPath(std::vector<Vector2>{}, 6).empty());
}

}  // namespace
}  // namespace engine
