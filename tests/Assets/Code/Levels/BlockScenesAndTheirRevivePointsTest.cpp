// Finding a block in its scene when the scene has more than its block at the root, and the revive points of a
// one-block level that brings its own level settings.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/LevelBlockBinding.hpp"
#include "Assets/Code/Level/LevelBlockChain.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/terrain/Terrain2D.hpp"
#include "engine/terrain/TerrainPath.hpp"
#include "engine/terrain/TerrainStyle.hpp"

namespace {

using namespace Assets::Code;
using engine::LogKind;

class BlockScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLevelsTypes();
    Level::resetForTests();
  }
  void TearDown() override { Level::resetForTests(); }

  LevelBlockBinding& block(engine::SceneObject& root) {
    auto& b = root.addComponent<LevelBlockBinding>();
    auto child = [&](const char* n, float x) {
      auto& c = root.createChild(n);
      c.transform().setLocalPosition({x, 0, 0});
      return engine::Handle<engine::Transform>(&c.transform());
    };
    b.startPos = child("start", 0);
    b.endPos = child("end", 10);
    b.spawnPos = child("spawn", 1);
    return b;
  }
  static bool hasBlock(engine::SceneObject& o) { return o.getComponent<LevelBlockBinding>() != nullptr; }

  engine::Engine eng;
  engine::LogCapture log_;
};

TEST_F(BlockScenesTest, TheFirstRootCarryingTheBlockIsFoundAndExtraRootsAreReported) {
  engine::Scene& scene = eng.scenes().createScene("Blocks/Crowded");
  scene.createObject("Decor");
  auto& second = scene.createObject("Block");
  block(second);
  scene.createObject("More decor");
  EXPECT_EQ(LevelBlockChain::sceneRootWith(&scene, "Blocks/Crowded", hasBlock), &second);
  EXPECT_TRUE(log_.contains(LogKind::Error, "Scene has more than one object [Blocks/Crowded]"));

  engine::Scene& alone = eng.scenes().createScene("Blocks/Alone");
  auto& only = alone.createObject("Block");
  block(only);
  log_.clear();
  EXPECT_EQ(LevelBlockChain::sceneRootWith(&alone, "Blocks/Alone", hasBlock), &only);
  EXPECT_FALSE(log_.contains(LogKind::Error, "Scene has more than one object"));

  engine::Scene& bare = eng.scenes().createScene("Blocks/Bare");
  bare.createObject("Decor");
  EXPECT_EQ(LevelBlockChain::sceneRootWith(&bare, "Blocks/Bare", hasBlock), nullptr);
  EXPECT_EQ(LevelBlockChain::sceneRootWith(nullptr, "Blocks/Unloaded", hasBlock), nullptr);
}

TEST_F(BlockScenesTest, AOneBlockLevelWithItsOwnLevelButNoRevivePathHasNoRevivePoints) {
  auto& root = eng.createObject("Block");
  auto& b = block(root);
  auto& level = root.addComponent<Level>();
  const auto placed = LevelBlockChain::chain(
      {{"Blocks/A", {0, 0}}}, true, [&](const std::string&) { return &b; },
      [&](const std::string&) { return &level; });
  ASSERT_EQ(placed.blocks.size(), 1u);
  EXPECT_TRUE(placed.revivePoints.empty()) << "not the block's spawn point: the level says where to revive";

  // Without level settings of its own, the block's spawn point is the revive point.
  const auto plain = LevelBlockChain::chain(
      {{"Blocks/A", {0, 0}}}, true, [&](const std::string&) { return &b; },
      [](const std::string&) { return nullptr; });
  ASSERT_EQ(plain.revivePoints.size(), 1u);
}

// Ground is built where its block loads; placed further on, it is rebuilt there, so that its fill texture,
// laid in world space, runs on from the block before it instead of restarting at the joint.
TEST_F(BlockScenesTest, APlacedBlocksGroundIsTexturedWhereItLies) {
  auto& root = eng.createObject("Block");
  auto& b = block(root);
  auto& ground = root.createChild("Ground");
  auto& terrain = ground.addComponent<engine::Terrain2D>();
  terrain.setPoints({{0, 0}, {10, 0}});
  terrain.rebuild(true);
  ASSERT_FALSE(terrain.fillMesh().uv().empty());
  const float tile = terrain.fillMesh().uv()[2].x - terrain.fillMesh().uv()[0].x;  // 10 units, in tiles
  ASSERT_GT(tile, 0.0f);
  b.shouldDisableOnAwake = true;
  root.setActive(false);
  const auto placed = LevelBlockChain::chain(
      {{"Blocks/A", {10, 0}}}, true, [&](const std::string&) { return &b; },
      [](const std::string&) { return nullptr; });
  ASSERT_EQ(placed.blocks.size(), 1u);
  ASSERT_TRUE(root.activeInHierarchy());
  eng.tick(0.02f);
  ASSERT_FALSE(terrain.fillMesh().uv().empty());
  // The ground's first column is now at x = 10: one ground length on in the texture.
  EXPECT_NEAR(terrain.fillMesh().uv()[0].x, tile, 1e-4f);
}

// Each ground piece lays its edge texture from its own first point; joined into a level, each block's ground
// takes the edge up where the previous block's ground left it, so no joint shows in the edge.
class GroundEdgeJointsTest : public BlockScenesTest {
 protected:
  struct Ground {
    std::vector<engine::Vector2> points;  // in the block, with its start at x = 0
    float tileLength = 2.2f;
  };
  struct BlockShape {
    float endX, endY;
    std::vector<Ground> grounds;
  };
  LevelBlockBinding& makeBlock(const std::string& name, const BlockShape& shape) {
    auto& root = eng.createObject(name);
    auto& b = root.addComponent<LevelBlockBinding>();
    auto child = [&](const char* n, engine::Vector3 at) {
      auto& c = root.createChild(n);
      c.transform().setLocalPosition(at);
      return engine::Handle<engine::Transform>(&c.transform());
    };
    b.startPos = child("start", {0, 0, 0});
    b.endPos = child("end", {shape.endX, shape.endY, 0});
    b.spawnPos = child("spawn", {1, 0.5f, 0});
    for (const Ground& g : shape.grounds) {
      auto style = std::make_shared<engine::TerrainStyle>();
      style->edgeTexture = engine::Texture2D::whiteTexture();
      style->edgeTileLength = g.tileLength;
      auto& terrain = root.createChild("Ground").addComponent<engine::Terrain2D>();
      terrain.setSegmentsPerSpan(4);
      terrain.setStyle(style);
      terrain.setPoints(g.points);
    }
    b.shouldDisableOnAwake = true;
    root.setActive(false);
    return b;
  }
  // The edge's texture coordinate, in repeats, at the curve point of `ground` nearest the world point `at`.
  static float edgeU(const engine::Terrain2D& ground, engine::Vector3 at) {
    const auto local = ground.transform().inverseTransformPoint(at);
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < ground.curve().size(); ++i)
      if (engine::Vector2::distance(ground.curve()[i], {local.x, local.y}) <
          engine::Vector2::distance(ground.curve()[nearest], {local.x, local.y}))
        nearest = i;
    return ground.edgeMesh().uv()[2 * nearest].x;
  }
  static float offRepeat(float a, float b) {
    const float d = std::fabs(std::fmod(a - b, 1.0f));
    return std::min(d, 1 - d);
  }
};

TEST_F(GroundEdgeJointsTest, EachBlocksEdgeRunsOnFromThePreviousBlocksEnd) {
  // Lengths that are no whole number of repeats, so a restarting edge would show at every joint.
  const BlockShape flat{7.3f, 0, {{{{0, 0}, {7.3f, 0}}}}};
  const BlockShape dune{9.1f, 0.4f, {{{{0, 0}, {3, 0.9f}, {6.5f, 0.2f}, {9.1f, 0.4f}}}}};
  // The ground runs on past both its start and its end; a floating ledge lies away from both joints.
  const BlockShape overhang{5.7f, 0, {{{{-2, 1}, {0, 0}, {5.7f, 0}, {7, 1.5f}}}, {{{1, 3}, {4, 3}}, 1.0f}}};
  // A coarser sand: its edge repeats every 1.5 units.
  const BlockShape coarse{6.2f, 0, {{{{0, 0}, {6.2f, 0}}, 1.5f}}};
  const BlockShape bare{4, 0, {}};
  struct Case {
    const char* what;
    std::vector<BlockShape> shapes;
    std::vector<std::size_t> order;  // a shape named again is the same block scene, copied by the chain
    std::vector<engine::Vector2> offsets;
    bool cutUpright;  // where both pieces of ground end on the joints
  };
  const Case cases[] = {
      {"level ground and a dune used twice", {flat, dune}, {0, 1, 1}, {{0, 0}, {0, 0}, {0, 0}}, true},
      {"a step down and a gap", {dune, flat}, {0, 1, 0}, {{0, 0}, {0, -1.2f}, {0.8f, 0}}, true},
      {"ground past the joints, a ledge beside it",
       {flat, overhang, dune},
       {0, 1, 2},
       {{0, 0}, {0, 0}, {0, 0}},
       false},
      {"sands of different grain", {flat, coarse}, {0, 1, 0}, {{0, 0}, {0, 0}, {0, 0}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<LevelBlockBinding*> loaded;
    for (std::size_t i = 0; i < c.shapes.size(); ++i)
      loaded.push_back(&makeBlock("Block " + std::to_string(i), c.shapes[i]));
    std::vector<LevelBlockChain::Entry> entries;
    for (std::size_t i = 0; i < c.order.size(); ++i)
      entries.push_back({"Blocks/" + std::to_string(c.order[i]), c.offsets[i]});
    const auto placed = LevelBlockChain::chain(
        entries, true, [&](const std::string& p) { return loaded[std::stoul(p.substr(7))]; },
        [](const std::string&) { return nullptr; });
    ASSERT_EQ(placed.blocks.size(), 3u);
    eng.tick(0.02f);
    std::vector<engine::Terrain2D*> grounds;
    for (const auto& b : placed.blocks)
      grounds.push_back(b->sceneObject().getComponentsInChildren<engine::Terrain2D>(true).front());
    EXPECT_EQ(grounds[0]->edgeStart(), 0.0f) << "the first block's ground is left as it was built";
    for (std::size_t i = 1; i < grounds.size(); ++i) {
      SCOPED_TRACE(i);
      const float left = edgeU(*grounds[i - 1], placed.blocks[i - 1]->endPos->position());
      const float right = edgeU(*grounds[i], placed.blocks[i]->startPos->position());
      EXPECT_LT(offRepeat(left, right), 1e-4f) << left << " then " << right;
      EXPECT_EQ(grounds[i - 1]->uprightEdgeEnd(), c.cutUpright);
      EXPECT_EQ(grounds[i]->uprightEdgeStart(), c.cutUpright);
    }
    // The level's own ends are no joints, a copied block's included.
    EXPECT_FALSE(grounds.front()->uprightEdgeStart());
    EXPECT_FALSE(grounds.back()->uprightEdgeEnd());
    if (c.shapes[c.order[1]].grounds.size() > 1) {
      auto all = placed.blocks[1]->sceneObject().getComponentsInChildren<engine::Terrain2D>(true);
      EXPECT_EQ(all[1]->edgeStart(), 0.0f) << "the ledge keeps its own edge";
    }
  }

  // A block with no ground breaks the run: the ground after it starts its edge afresh.
  const auto placedBare = [&] {
    std::vector<LevelBlockBinding*> loaded{&makeBlock("Flat", flat), &makeBlock("Bare", bare),
                                           &makeBlock("Flat again", flat)};
    return LevelBlockChain::chain(
        {{"Blocks/0", {0, 0}}, {"Blocks/1", {0, 0}}, {"Blocks/2", {0, 0}}}, true,
        [loaded](const std::string& p) { return loaded[std::stoul(p.substr(7))]; },
        [](const std::string&) { return nullptr; });
  }();
  ASSERT_EQ(placedBare.blocks.size(), 3u);
  EXPECT_EQ(placedBare.blocks[2]->sceneObject().getComponentInChildren<engine::Terrain2D>(true)->edgeStart(),
            0.0f);
}

}  // namespace
