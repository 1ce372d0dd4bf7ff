/*
 * Checks the vertex, triangle, colour and uv lists that the mesh generators build for lines, ropes
 * and trails. Line tests go through the fixture's update(), which turns bare points into nodes,
 * feeds them to a generator and lets the test read the lists back. The rope and trail tests place
 * scene objects instead and look at the mesh after an update or a few frames. The coordinates are
 * small, so the expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/Meshes/LineMeshGenerator.hpp"
#include "Assets/Vendor/WrenLib/Components/Meshes/MeshGenerationHelpers.hpp"
#include "Assets/Vendor/WrenLib/Components/Meshes/RopeMeshGenerator.hpp"
#include "Assets/Vendor/WrenLib/Components/Meshes/TrailDrawer.hpp"
#include "engine/core/Quaternion.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace uicomp_test {
namespace {

namespace C = W::Components;
namespace H = C::MeshGenerationHelpers;
using engine::Color32;

class MeshesTest : public UIComponentsFixture {
 protected:
  // Creates a fresh object per call, so generators within one test do not share a mesh filter.
  engine::MeshFilter& filter() { return eng().createObject("Ribbon").addComponent<engine::MeshFilter>(); }

  // Nodes at `points`, each with its distance to the one before.
  static void update(C::LineMeshGenerator& g, const std::vector<Vector2>& points) {
    float total = 0;
    std::vector<C::LineMeshGenerator::NodeData> nodes;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const float d = i == 0 ? 0 : (points[i] - points[i - 1]).magnitude();
      total += d;
      nodes.push_back({{points[i].x, points[i].y, 0}, d});
    }
    // The generator asks for nodes by index, so the list and the total length are complete before
    // this call.
    g.update(static_cast<std::int32_t>(points.size()), total,
             [&](std::int32_t i) { return nodes[static_cast<std::size_t>(i)]; });
  }
};

TEST_F(MeshesTest, LineCornersAreMitredFromARightAngleAndOpenBelowIt) {
  struct Case {
    const char* what;
    std::vector<Vector2> points;
    int vertices, triangles;
  };
  // Two segments make two quads, so 4 triangles. A mitred corner shares one pair of vertices,
  // giving 3 pairs in all. The sharp turn, with about 6 degrees between its arms, gets two pairs
  // at the corner: 8 vertices, still 4 triangles.
  const Case cases[] = {
      {"collinear", {{0, 0}, {10, 0}, {20, 0}}, 6, 4},
      {"right angle", {{-10, 0}, {0, 0}, {0, 10}}, 6, 4},
      {"sharp turn", {{-10, 0}, {0, 0}, {-10, 1}}, 8, 4},
      {"two nodes", {{0, 0}, {0, 5}}, 4, 2},
  };
  for (const auto& c : cases) {
    C::LineMeshGenerator g(2, filter(), engine::Gradient(), engine::AnimationCurve::constant(0, 1, 1));
    update(g, c.points);
    EXPECT_EQ(g.mesh()->vertexCount(), c.vertices) << c.what;
    EXPECT_EQ(g.mesh()->triangles().size(), 3u * c.triangles) << c.what;
  }

  // The mitre of the right angle: where the two offset lines meet.
  C::LineMeshGenerator g(2, filter(), engine::Gradient(), engine::AnimationCurve::constant(0, 1, 1));
  // Half of width 2 is 1. The left offsets of the two segments are the lines y = 1 and x = -1,
  // which meet at (-1, 1); the right ones, y = -1 and x = 1, meet at (1, -1). Even indices hold
  // the left side.
  update(g, {{-10, 0}, {0, 0}, {0, 10}});
  EXPECT_TRUE(near(g.vertices[2], {-1, 1, 0}));
  EXPECT_TRUE(near(g.vertices[3], {1, -1, 0}));
  EXPECT_EQ((std::vector<int>(g.triangles.begin(), g.triangles.begin() + 6)),
            (std::vector<int>{0, 2, 1, 3, 1, 2}));

  // One node leaves the mesh as it was.
  const auto before = g.mesh()->vertices();
  g.update(1, 0, [](std::int32_t) { return C::LineMeshGenerator::NodeData{}; });
  EXPECT_EQ(g.mesh()->vertices(), before);
}

TEST_F(MeshesTest, WidthAndColourFollowTheProgressAlongTheLine) {
  engine::Gradient redToBlue({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {{1, 0}, {1, 1}});
  // The width curve falls from 1 to 0, so the half width goes 2, 1, 0 over the three nodes.
  C::LineMeshGenerator g(4, filter(), redToBlue, engine::AnimationCurve::linear(0, 1, 1, 0));
  update(g, {{0, 0}, {10, 0}, {20, 0}});
  EXPECT_TRUE(near(g.vertices[0], {0, 2, 0}));
  EXPECT_TRUE(near(g.vertices[2], {10, 1, 0}));     // half way: half the width
  EXPECT_TRUE(near(g.vertices[4], g.vertices[5]));  // narrowed to a point at the end
  EXPECT_EQ(g.colors[0], (Color32{255, 0, 0, 255}));
  EXPECT_EQ(g.colors[2], Color32::fromColor({0.5f, 0, 0.5f, 1}));
  EXPECT_EQ(g.colors[5], (Color32{0, 0, 255, 255}));
  // Vertex 3 is the right side of the middle node: u is the progress 10 / 20, v is 1 on that side.
  EXPECT_TRUE(near(g.uvs[3], {0.5f, 1}));
}

TEST_F(MeshesTest, AShrinkingLineKeepsItsLongestListsButUsesOnlyItsPairs) {
  C::LineMeshGenerator g(1, filter(), engine::Gradient(), engine::AnimationCurve::constant(0, 1, 1));
  std::vector<Vector2> ten;
  for (int i = 0; i < 10; ++i) ten.push_back({static_cast<float>(i), 0});
  update(g, ten);
  update(g, {{0, 0}, {1, 0}, {2, 0}});
  // Ten nodes made 20 vertices and that length stays. Three nodes use vertices 0 to 5, so a higher
  // index among the triangles would draw remains of the longer line.
  EXPECT_EQ(g.mesh()->vertexCount(), 20);
  EXPECT_EQ(*std::max_element(g.triangles.begin(), g.triangles.end()), 5);
}

TEST_F(MeshesTest, NearlyParallelSegmentsTakeThePlainOffsetAndHermiteRunsThroughItsMiddlePoints) {
  // The path turns by 10 degrees, which is 0.1745 radians with a sine of 0.1736. That lies between
  // the limits 0.2 and 0.15 tried below, so the same corner falls on either side of them.
  const float a = 10.0f * 3.14159265f / 180.0f;
  const Vector2 prev{-10, 0}, cur{0, 0}, next{10 * std::cos(a), 10 * std::sin(a)};  // 170 degrees at cur
  const auto corners = H::findCorners(prev, cur, next, 1, 0.2f);
  const auto plain = H::findCornersSimpleA(cur, next, 1);
  EXPECT_TRUE(near(corners.res1, plain.res1));
  EXPECT_TRUE(near(corners.res2, plain.res2));
  // At 0.15 the same corner is mitred.
  EXPECT_FALSE(near(H::findCorners(prev, cur, next, 1, 0.15f).res1, plain.res1));

  // The fifth argument is the place along the curve: 0 gives the second value and 1 the third,
  // while the outer values 0 and 9 do not show at either end.
  EXPECT_FLOAT_EQ(H::Hermite(0, 1, 5, 9, 0, 0, 0), 1);
  EXPECT_FLOAT_EQ(H::Hermite(0, 1, 5, 9, 1, 0, 0), 5);
  EXPECT_FLOAT_EQ(H::crossProduct({1, 0}, {0, 1}), 1);
}

TEST_F(MeshesTest, ARopePassesThroughEveryTransform) {
  std::vector<engine::Handle<engine::Transform>> ts;
  const Vector3 at[] = {{0, 0, 0}, {10, 5, 0}, {20, 0, 0}};
  for (const auto& p : at) {
    auto& o = eng().createObject("Knot");
    o.transform().setLocalPosition(p);
    ts.emplace_back(o.transform());
  }
  C::RopeMeshGenerator rope(4, 2, ts, filter());
  // Two spans of 4 steps plus the closing point make 9 points. Two vertices per point give 18, and
  // 8 quads of 6 indices give 48.
  EXPECT_EQ(rope.totalSegments, 9);
  EXPECT_EQ(rope.mesh()->vertexCount(), 18);
  EXPECT_EQ(rope.mesh()->triangles().size(), 48u);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(near(rope.point(4 * k), {at[k].x, at[k].y})) << k;
  // Here u runs across the rope and v along it. The last point has index 8 of 9, so v ends at 8/9
  // and not at 1.
  EXPECT_TRUE(near(rope.mesh()->uv()[17], {1, 8.0f / 9}));

  ts[2]->setLocalPosition({30, 0, 0});
  rope.update();
  EXPECT_TRUE(near(rope.point(8), {30, 0}));
  // The last two vertices lie on both sides of the final point, so their mean is back on the
  // centre line.
  const Vector3 end = (rope.mesh()->vertices()[16] + rope.mesh()->vertices()[17]) * 0.5f;
  EXPECT_TRUE(near(end, {30, 0, 0}));

  // A rope needs at least two transforms and at least one step per span.
  EXPECT_THROW(C::RopeMeshGenerator(4, 2, {ts[0]}, filter()), std::invalid_argument);
  EXPECT_THROW(C::RopeMeshGenerator(0, 2, ts, filter()), std::invalid_argument);
}

TEST_F(MeshesTest, TrailDrawersBuildFromTheNodesBehindTheObject) {
  auto& car = eng().createObject("Car");
  car.transform().setRotation(engine::Quaternion::euler({0, 0, 45}));
  auto& trail = car.addComponent<C::TrailDrawer>();
  trail.duration = 10;
  trail.minVertexDistance = 0.5f;
  auto& lineObject = eng().createObject("Line");
  auto& line = lineObject.addComponent<engine::LineRenderer>();
  auto& lineTrail = lineObject.addComponent<C::LineRendererTrailDrawer>();
  lineTrail.lineRenderer = engine::Handle<engine::LineRenderer>(line);
  lineTrail.duration = 10;
  lineTrail.minVertexDistance = 0.5f;
  // Steps of 1 exceed the minimum distance of 0.5, and four frames stay far below the duration of
  // 10, so four nodes are recorded and none is trimmed.
  for (int i = 0; i < 4; ++i) {
    car.transform().setPosition({static_cast<float>(i), 0, 0});
    lineObject.transform().setPosition({0, static_cast<float>(i), 0});
    frame();
  }
  auto* mf = car.getComponent<engine::MeshFilter>();
  ASSERT_NE(mf, nullptr);
  ASSERT_TRUE(mf->sharedMesh());
  EXPECT_EQ(mf->sharedMesh()->vertexCount(), 8);
  // Progress 0 at the object: the head pair sits around the object's own place (relative 0).
  const auto& v = mf->sharedMesh()->vertices();
  EXPECT_TRUE(near((v[0] + v[1]) * 0.5f, {0, 0, 0}));
  // The mesh is relative to the car: the oldest node was at x = 0 and the car is now at 3, which
  // gives -3.
  EXPECT_TRUE(near((v[6] + v[7]) * 0.5f, {-3, 0, 0}));
  // The drawer has turned the car's 45 degrees back to none.
  EXPECT_TRUE(near(car.transform().rotation().eulerAngles(), {0, 0, 0}, 1e-3f));

  ASSERT_EQ(line.positionCount(), 4);
  // Unlike the mesh, the line renderer gets positions that are not relative to the object, newest
  // first.
  EXPECT_TRUE(near(line.getPosition(0), {0, 3, 0}));
  EXPECT_TRUE(near(line.getPosition(3), {0, 0, 0}));
}

}  // namespace
}  // namespace uicomp_test
