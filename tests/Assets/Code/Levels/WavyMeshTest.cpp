// The wavy ground mesh across terrain paths: its size, the middle path stored once, points at normalised
// arc length, the normalised-to-world mapping, and rebuilding after a disable.

#include <gtest/gtest.h>

#include <cmath>

#include "Assets/Code/Terrain/WavyMeshGenerator.hpp"
#include "GroundFixture.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace {

using namespace ground_test;
using Assets::Code::WavyMeshGenerator;
using engine::Vector3;

class WavyMeshTest : public GroundFixture {
 protected:
  // Paths 10 units long, one behind the other: heights 0, 2, 4 at depths 0, 5, 10.
  WavyMeshGenerator& generator(int paths) {
    engine::SceneObject& o = eng().createObject("Wavy");
    o.setActive(false);
    auto& g = o.addComponent<WavyMeshGenerator>();
    for (int j = 0; j < paths; ++j) {
      const float y = 2.0f * static_cast<float>(j);
      auto& p = path("Line", {0, 0, 5.0f * static_cast<float>(j)}, {{0, y}, {4, y}, {10, y}});
      g.lines.emplace_back(&p);
    }
    o.setActive(true);
    return g;
  }
};

TEST_F(WavyMeshTest, SizeFollowsTheColumnsStripsAndPaths) {
  struct Case {
    int paths;
    int vertices;
    std::size_t triangleIndices;
  };
  // 10 units at interval 1: 12 columns, 13 cross-sections; 5 strips per pair of paths.
  for (const Case c : {Case{2, 13 * 6, 120 * 3}, Case{3, 13 * 11, 240 * 3}}) {
    SCOPED_TRACE(c.paths);
    fresh();
    auto& g = generator(c.paths);
    ASSERT_TRUE(g.inited);
    ASSERT_NE(g.mesh, nullptr);
    EXPECT_EQ(g.mesh->vertexCount(), c.vertices);
    EXPECT_EQ(g.mesh->triangles().size(), c.triangleIndices);
    EXPECT_EQ(g.mesh->normals().size(), static_cast<std::size_t>(c.vertices));
    EXPECT_EQ(g.sceneObject().getComponent<engine::MeshFilter>()->sharedMesh(), g.mesh);
    // First cross-section: front to back, the curve flat at both ends, the last vertex on the last path.
    EXPECT_EQ(g.nodes[0], Vector3(0, 0, 0));
    const auto last = static_cast<std::size_t>(2 * c.paths == 4 ? 5 : 10);
    EXPECT_EQ(g.nodes[last],
              Vector3(0, 2.0f * static_cast<float>(c.paths - 1), 5.0f * static_cast<float>(c.paths - 1)));
    // The middle of the first strip pair blends by the ease curve: f = 0.4 gives 3(0.16) - 2(0.064) = 0.352.
    EXPECT_NEAR(g.nodes[2].y, 2 * 0.352f, 1e-5f);
    EXPECT_NEAR(g.nodes[2].z, 2.0f, 1e-5f);
    // Texture coordinates: along x t x L0, along depth the world z.
    const auto endCol = static_cast<std::size_t>(12 * (c.vertices / 13));
    EXPECT_NEAR(g.uvs[endCol].x, 10.0f, 1e-4f);
    EXPECT_NEAR(g.uvs[last].y, 5.0f * static_cast<float>(c.paths - 1), 1e-5f);
  }
}

TEST_F(WavyMeshTest, PointsAtNormalisedArcLength) {
  const std::vector<engine::Vector2> verts{{0, 0}, {4, 0}, {10, 0}};
  const auto lengths = WavyMeshGenerator::normalizedLengths(verts);
  ASSERT_EQ(lengths.size(), 3u);
  EXPECT_FLOAT_EQ(lengths[1], 0.4f);
  EXPECT_EQ(lengths[2], 1.0f + std::ldexp(1.0f, -20));
  EXPECT_FLOAT_EQ(WavyMeshGenerator::calcLength(verts), 10.0f);
  // t = 1 falls in the last segment just short of its end.
  const Vector3 end = WavyMeshGenerator::getPoint(verts, lengths, 1.0f);
  EXPECT_NEAR(end.x, 10.0f, 1e-4f);
  EXPECT_LT(end.x, 10.0f);
  EXPECT_NEAR(WavyMeshGenerator::getPoint(verts, lengths, 0.4f).x, 4.0f, 1e-5f);
  EXPECT_NEAR(WavyMeshGenerator::getPoint(verts, lengths, 0.0f).x, 0.0f, 1e-6f);
  // A bent path: the point is on the Catmull-Rom curve, which passes the vertices.
  const std::vector<engine::Vector2> bent{{0, 0}, {5, 5}, {10, 0}};
  const auto bl = WavyMeshGenerator::normalizedLengths(bent);
  EXPECT_NEAR(WavyMeshGenerator::getPoint(bent, bl, 0.5f).y, 5.0f, 1e-4f);
}

TEST_F(WavyMeshTest, NormalisedPositionsMapOntoThePaths) {
  auto& g = generator(3);
  // Along x the paths' own curve: halfway by arc length.
  const std::vector<engine::Vector2> verts{{0, 0}, {4, 0}, {10, 0}};
  const float mid = WavyMeshGenerator::getPoint(verts, WavyMeshGenerator::normalizedLengths(verts), 0.5f).x;
  struct Case {
    float x, y;
    Vector3 expected;
  };
  const Case cases[] = {
      {0.5f, 0.0f, {mid, 0, 0}},     {0.5f, -1.0f, {mid, 0, 0}}, {0.5f, 1.0f, {mid, 4, 10}},
      {0.5f, 0.5f, {mid, 2, 5}},     {2.0f, 1.0f, {10, 4, 10}},  {-3.0f, 0.0f, {0, 0, 0}},
      {0.5f, 0.25f, {mid, 1, 2.5f}},  // halfway between the first two: the ease curve gives 0.5
  };
  for (const auto& c : cases) {
    const Vector3 p = g.normalizedToGlobal(c.x, c.y);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.x << "," << c.y;
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.x << "," << c.y;
    EXPECT_NEAR(p.z, c.expected.z, 1e-3f) << c.x << "," << c.y;
  }
}

TEST_F(WavyMeshTest, DisablingDropsTheMeshAndEnablingBuildsItAgain) {
  auto& g = generator(2);
  auto first = g.mesh;
  g.setEnabled(false);
  EXPECT_FALSE(g.inited);
  EXPECT_EQ(g.mesh, nullptr);
  EXPECT_TRUE(g.nodes.empty());
  EXPECT_EQ(g.sceneObject().getComponent<engine::MeshFilter>()->sharedMesh(), nullptr);
  g.setEnabled(true);
  ASSERT_NE(g.mesh, nullptr);
  EXPECT_NE(g.mesh, first);
  EXPECT_EQ(g.mesh->vertexCount(), 78);
}

TEST_F(WavyMeshTest, OnePathBuildsNothingAndBadSettingsSaySo) {
  auto& g = generator(1);
  EXPECT_EQ(g.mesh, nullptr);
  EXPECT_EQ(g.sceneObject().getComponent<engine::MeshFilter>(), nullptr);
  fresh();
  engine::SceneObject& o = eng().createObject("Wavy");
  o.setActive(false);
  auto& bad = o.addComponent<WavyMeshGenerator>();
  bad.lines = {engine::Handle<engine::TerrainPath>(&path("A", {}, {{0, 0}, {10, 0}})),
               engine::Handle<engine::TerrainPath>(&path("B", {0, 0, 5}, {{0, 0}, {10, 0}}))};
  bad.intervalX = 0;
  o.setActive(true);
  EXPECT_EQ(bad.mesh, nullptr);
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "no usable column count"));
}

}  // namespace
