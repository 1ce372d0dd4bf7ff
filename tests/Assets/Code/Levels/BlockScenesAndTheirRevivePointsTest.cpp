// Finding a block in its scene when the scene has more than its block at the root, and the revive points of a
// one-block level that brings its own level settings.

#include <gtest/gtest.h>

#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/LevelBlockBinding.hpp"
#include "Assets/Code/Level/LevelBlockChain.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/terrain/Terrain2D.hpp"
#include "engine/terrain/TerrainPath.hpp"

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

}  // namespace
