// Background terrains of block levels through the joint points, rebuilt forced or one dirty terrain per
// call; the bottom line moved by scene events and put back; the terrain-look option.

#include <gtest/gtest.h>

#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/RaiseZLineOfTerrain.hpp"
#include "Assets/Code/Terrain/BlockLevelBackgroundTerrains.hpp"
#include "Assets/Code/Terrain/StageOptionTerra2DTerrainMaterial.hpp"
#include "GroundFixture.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace {

using namespace ground_test;
using namespace Assets::Code;
using engine::Vector2;
using engine::Vector3;

class BackgroundTerrainsTest : public GroundFixture {
 protected:
  BlockLevelBackgroundTerrains& backgrounds(int terrains) {
    engine::SceneObject& o = eng().createObject("Backgrounds");
    // The object stays inactive until the list is filled, so the component already has its
    // terrains when it is switched on.
    o.setActive(false);
    auto& b = o.addComponent<BlockLevelBackgroundTerrains>();
    for (int i = 0; i < terrains; ++i)
      b.backgroundTerrains.emplace_back(&eng().createObject("Hills").addComponent<engine::Terrain2D>());
    o.setActive(true);
    return b;
  }
};

TEST_F(BackgroundTerrainsTest, PathsRunThroughTheJointPointsExtendedAndSubdivided) {
  auto& b = backgrounds(1);
  struct Case {
    std::vector<Vector3> points;
    std::vector<float> xs;
  };
  // Two points are added on each side in steps of 100, so a single point at x 0 gives -200, -100,
  // 0, 100, 200. The 250 between 10 and 260 needs three pieces of 83.3 to stay within 100, which
  // makes 2 + 4 + 2 = 8 points.
  const Case cases[] = {
      {{{10, 5, 0}, {260, 5, 3}}, {-190, -90, 10, 10 + 250.0f / 3, 10 + 500.0f / 3, 260, 360, 460}},
      {{{0, 2, 0}}, {-200, -100, 0, 100, 200}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    const auto path = b.backgroundPath(c.points);
    ASSERT_EQ(path.size(), c.xs.size());
    // An empty path skips this loop, which keeps front() from being called on an empty point list.
    for (std::size_t i = 0; i < path.size(); ++i) {
      EXPECT_NEAR(path[i].x, c.xs[i], 1e-3f) << i;
      EXPECT_FLOAT_EQ(path[i].y, c.points.front().y);
    }
  }
  // A rising join is cut into pieces of at most the offset, along the straight line.
  const auto rising = b.backgroundPath({{0, 0, 0}, {120, 160, 0}});  // 200 long: two pieces
  // Two added points, start, middle, end and two more make seven. Index 6 lies 200 beyond (120,
  // 160) at the same height: the extension runs level and does not follow the slope.
  ASSERT_EQ(rising.size(), 7u);
  EXPECT_EQ(rising[3], Vector2(60, 80));
  EXPECT_EQ(rising[6], Vector2(320, 160));

  // The fill ends 300 below the y of the second argument, 40 - 300 = -260, whatever the height of
  // the path.
  b.generateBackground({{0, 2, 0}}, {3, 40}, *b.backgroundTerrains[0]);
  EXPECT_EQ(b.backgroundTerrains[0]->points().size(), 5u);
  EXPECT_FLOAT_EQ(b.backgroundTerrains[0]->fillBottom(), 40 - 300);
}

TEST_F(BackgroundTerrainsTest, ForcedCallsRebuildAllAndUnforcedOnesOneDirtyTerrainEach) {
  auto& b = backgrounds(3);
  const std::vector<Vector3> points{{0, 0, 0}, {50, 10, 0}};
  auto built = [&] {
    std::vector<bool> out;
    for (auto& t : b.backgroundTerrains) out.push_back(!t->points().empty());
    return out;
  };
  EXPECT_FALSE(b.regenerateBackgrounds(points, {0, 0}, false));
  EXPECT_EQ(built(), (std::vector<bool>{false, false, false}));
  // One call marks all three terrains. Each unforced call then builds one and returns true, until
  // the fourth finds none left.
  b.setDirty();
  EXPECT_TRUE(b.regenerateBackgrounds(points, {0, 0}, false));
  EXPECT_EQ(built(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(b.regenerateBackgrounds(points, {0, 0}, false));
  EXPECT_TRUE(b.regenerateBackgrounds(points, {0, 0}, false));
  EXPECT_EQ(built(), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(b.regenerateBackgrounds(points, {0, 0}, false));

  auto& forced = backgrounds(2);
  // A forced call needs no setDirty and returns false although it rebuilds both terrains. The
  // points are about 51 apart, under 100, so the join stays whole and the path has 2 + 2 + 2 = 6
  // points.
  EXPECT_FALSE(forced.regenerateBackgrounds(points, {0, 7}, true));
  for (auto& t : forced.backgroundTerrains) {
    EXPECT_EQ(t->points().size(), 6u);
    EXPECT_FLOAT_EQ(t->fillBottom(), 7 - 300);
  }
}

TEST_F(BackgroundTerrainsTest, TheBottomLineMovesByEventsAndGoesBack) {
  engine::SceneObject& levelObject = eng().createObject("Level");
  auto& level = levelObject.addComponent<Level>();
  level.bottomLineY = -12;
  auto& raise = eng().createObject("Raiser").addComponent<RaiseZLineOfTerrain>();
  EXPECT_EQ(raise.level.get(), &level);
  EXPECT_FLOAT_EQ(raise.savedZ, -12);
  raise.raiseZLine(4);
  EXPECT_FLOAT_EQ(level.bottomLineY, 4);
  // A second raise must not overwrite the saved height, or the reset would give 4 instead of -12.
  raise.raiseZLine(9);
  raise.ResetZLine();
  EXPECT_FLOAT_EQ(level.bottomLineY, -12);
  // Without a level object nothing happens.
  auto& lonely = eng().createObject("Raiser").addComponent<RaiseZLineOfTerrain>();
  // The second raiser was made while the level still existed, so its calls have to cope with a
  // level that has gone since.
  levelObject.destroyImmediate();
  lonely.raiseZLine(3);
  lonely.ResetZLine();
}

TEST_F(BackgroundTerrainsTest, TheTerrainLookOptionIsEmptyUntilSet) {
  StageOptionTerra2DTerrainMaterial none;
  EXPECT_TRUE(none.isNone());
  auto style = std::make_shared<engine::TerrainStyle>();
  StageOptionTerra2DTerrainMaterial some(
      com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::TerrainStyle>>(
          engine::Handle<engine::TerrainStyle>(style.get())));
  ASSERT_TRUE(some.isSome());
  EXPECT_EQ(some.value().get().get(), style.get());
}

}  // namespace
