// World definitions, the level object, block chaining and the camera scale modes.

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/LevelBlockBinding.hpp"
#include "Assets/Code/Level/LevelBlockChain.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/terrain/Terrain2D.hpp"
#include "engine/terrain/TerrainPath.hpp"

namespace {

using namespace Assets::Code;
using engine::LogKind;
using engine::Vector2;
using engine::Vector3;

// Checks how worlds name and count their levels, how a level starts, and how level blocks are
// joined into one run. The tests build objects in a small engine, set the fields that scene data
// would fill, and compare the results with worked values. Level keeps its instance and start
// listeners in static state, so the fixture resets it around each test. The log capture lives as
// long as the engine, because several failures are reported only as logged errors.
class LevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLevelsTypes();
    Level::resetForTests();
  }
  void TearDown() override { Level::resetForTests(); }
  engine::Engine eng;
  engine::LogCapture log_;
};

TEST_F(LevelsTest, WorldLabelsAndLevelCounts) {
  struct Row {
    std::string prefix;
    bool custom;
    std::string sceneName;
    int offset;
    int level;
    std::string label;
  };
  const std::vector<Row> rows = {{"Forest", false, "", 0, 1, "Forest Level 1"},
                                 {"Forest", true, "Woods", 12, 3, "Woods Level 15"},
                                 {"Desert", false, "Sand", 2, 10, "Desert Level 12"}};
  // The label's number is the offset plus the level, so 12 + 3 gives 15. The scene name replaces
  // the prefix only when the flag is set: the third row has \"Sand\" but still reads \"Desert
  // Level 12\". The prefix itself stays as it was in either case.
  for (const auto& row : rows) {
    auto& w = eng.createObject("world").addComponent<WorldBinding>();
    w._prefix = row.prefix, w.useCustomSceneName = row.custom, w._sceneName = row.sceneName;
    w.levelIndexOffset = row.offset;
    EXPECT_EQ(w.getLevelLabel(Models::LevelNumber(row.level)), row.label);
    EXPECT_EQ(w.prefix(), row.prefix);
  }

  auto& w = eng.createObject("forest").addComponent<WorldBinding>();
  w._prefix = "Forest";
  // Nothing has set a count yet, so 12 is the default.
  EXPECT_EQ(w.numberOfLevels(), 12);
  // Once levels come from blocks, their number wins over the plain count.
  w._levelsFromBlocks._isSome = true;
  w._levelsFromBlocks.levels.resize(5);
  EXPECT_EQ(w.numberOfLevels(), 5);
  EXPECT_TRUE(w.levelsFromBlocks().isSome());

  // Clearing the blocks lets the plain count of 3 apply again.
  w._levelsFromBlocks = {};
  w._numberOfLevels = 3;
  WorldBinding::ExtraLevelIdRef bonus;
  EXPECT_EQ(bonus.guid(), com::quillbeam::WrenLib::system::Guid());  // a new entry: the all-zero guid
  bonus._scene = {"Forest Bonus 1", "Levels/Forest Bonus 1"};
  bonus._maybeCollectableGems.setValue(com::quillbeam::WrenLib::Functional::Option<std::uint32_t>(3u));
  // Both entries are copies of bonus, so each asks for 3 gems; only the second one's scene is
  // renamed afterwards.
  w._extraLevelsRef = {bonus, bonus};
  w._extraLevelsRef[1]._scene = {"Forest Bonus 2", ""};
  const auto labels = w.getAllLevelLabels();
  // Three numbered levels come first, at 0 to 2, then the two extra ones at 3 and 4. Only the
  // extra ones carry a gem requirement.
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels[2].sceneName.name, "Forest Level 3");
  EXPECT_FALSE(labels[2].maybeRequiredGems.isSome());
  EXPECT_EQ(labels[4].sceneName.name, "Forest Bonus 2");
  EXPECT_EQ(labels[4].maybeRequiredGems.get(), 3u);
  EXPECT_EQ(w.getAllLevelLabels(), labels);  // enumerates again from the start
}

TEST_F(LevelsTest, WorldHitPointsFinishPlaceAndCars) {
  auto& w = eng.createObject("Snow").addComponent<WorldBinding>();
  EXPECT_FALSE(w.playerHp().isSome());
  w._playerHp._isSome = true;
  // Zero hit points are below the minimum, so the world hands out 1 and logs an error, while the
  // maximum of 5 is passed on untouched.
  w._playerHp._value._hp = 0;
  w._playerHp._value._maxHp.setValue(com::quillbeam::WrenLib::Functional::Option<std::uint32_t>(5u));
  for (int i = 0; i < 2; ++i) {
    auto hp = w.playerHp();
    ASSERT_TRUE(hp.isSome());
    EXPECT_EQ(hp.get()._hp, 1u);
    EXPECT_EQ(hp.get().maxHp().get(), 5u);
  }
  // One error per call: the correction is made on the returned value each time and is not reported
  // just once.
  EXPECT_EQ(log_.count(LogKind::Error), 2u);
  EXPECT_TRUE(log_.contains(LogKind::Error, "PlayerHp for Snow is less than 1!"));

  // A minimal HUD whose answer can be switched, since the world asks the HUD through this
  // interface whether places are counted.
  struct Hud final : engine::Component, IFinishPlaceCounterHud {
    bool counter = false;
    bool hasFinishPlaceCounter() const override { return counter; }
  };
  auto& hudObject = eng.createObject("hud");
  auto& hud = hudObject.addComponent<Hud>();
  w._minimumPlaceToWinTheLevel.setValue(com::quillbeam::WrenLib::Functional::Option<std::uint32_t>(2u));
  EXPECT_FALSE(w.maybeFinishPlace().isSome());  // no HUD template
  w._playUIPrefab = engine::Handle<engine::Object>(&hudObject);
  EXPECT_FALSE(w.maybeFinishPlace().isSome());  // a HUD without a place counter
  hud.counter = true;
  EXPECT_EQ(w.maybeFinishPlace().get().minimumPlaceToWinTheLevelOpt.get(), 2u);
  w._minimumPlaceToWinTheLevel.setValue({});
  // The outer option says that places are counted, the inner one whether a minimum place is needed
  // to win. With the minimum cleared, the outer one must still be set.
  ASSERT_TRUE(w.maybeFinishPlace().isSome());
  EXPECT_FALSE(w.maybeFinishPlace().get().minimumPlaceToWinTheLevelOpt.isSome());
  // A HUD template from the data, not yet built: its HUD component's counter field decides.
  for (const bool counted : {true, false}) {
    // The template exists only within one pass of the loop, so the prefab field is pointed back at
    // the live HUD object afterwards.
    engine::Template hudTemplate(
        "HUD", "test HUD",
        nlohmann::json::parse(
            std::string(R"({"id": 1, "name": "HUD", "components": [{"type": "StandardPlayUI", "id": 2,)") +
            R"( "finishPlaceCounter": {"_isSome": )" + (counted ? "true" : "false") + "}}]}"));
    w._playUIPrefab = engine::Handle<engine::Object>(&hudTemplate);
    EXPECT_EQ(w.maybeFinishPlace().isSome(), counted);
  }
  w._playUIPrefab = engine::Handle<engine::Object>(&hudObject);

  w._prefix = "Snow";
  // The loader is static and shared with other tests, so it is saved here and put back once the
  // exception has been caught.
  auto saved = WorldBinding::carsGroupLoader();
  WorldBinding::carsGroupLoader() = [](const std::string&) {
    return std::vector<std::shared_ptr<const Models::ICarDefinition>>{};
  };
  try {
    (void)w.cars();
    ADD_FAILURE() << "an empty car group must throw";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Generated car list should not be empty for world Snow @ World Cars/Snow!");
  }
  WorldBinding::carsGroupLoader() = saved;

  EXPECT_EQ(w.notificationTexts().title, "New world unlocked!");
}

// Points come out in world space, ordered by rising x. In the first row the path runs from x = 100
// down to 0, so it is reversed and then moved by the object's 10: (0, 2) becomes (10, 2) and comes
// first. An empty path still gives a list, just an empty one.
TEST_F(LevelsTest, RevivePointsRunLeftToRightInWorldSpace) {
  struct Row {
    std::vector<Vector2> path;
    std::vector<Vector2> points;
  };
  const std::vector<Row> rows = {{{{100, 0}, {50, 1}, {0, 2}}, {{10, 2}, {60, 1}, {110, 0}}},
                                 {{{0, 0}, {5, 5}}, {{10, 0}, {15, 5}}},
                                 {{{7, 7}}, {{17, 7}}},
                                 {{}, {}}};
  for (const auto& row : rows) {
    auto& o = eng.createObject("Level");
    auto& level = o.addComponent<Level>();
    // Without a path assigned the result is no list at all, unlike the empty list of an empty
    // path.
    EXPECT_FALSE(level.getRevivePoints().isSome());
    auto& pathObject = o.createChild("revive");
    pathObject.transform().setLocalPosition({10, 0, 0});
    auto& path = pathObject.addComponent<engine::TerrainPath>();
    path.setPoints(row.path);
    level._revivePoints = engine::Handle<engine::TerrainPath>(&path);
    const auto points = level.getRevivePoints().get();
    ASSERT_EQ(points.size(), row.points.size());
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i], row.points[i]) << i;
    // Each row's level is removed at once, so that the next row starts without it.
    o.destroyImmediate();
  }
}

TEST_F(LevelsTest, CameraScaleModesOn43And21Screens) {
  struct Row {
    Level::CameraScaleMode::Mode mode;
    float width, height;
    float fov, scale;
  };
  using M = Level::CameraScaleMode::Mode;
  const std::vector<Row> rows = {
      {M::Horizontal, 4, 3, 60, 1},   {M::Horizontal, 2, 1, 60, 1}, {M::Vertical, 4, 3, 75.18f, 1.3333f},
      {M::Vertical, 2, 1, 54.33f, 1}, {M::Vertical, 16, 9, 60, 1},
  };
  // Vertical mode keeps the width seen at 16:9. At 4:3 the ratio is 1.7778 / 1.3333 = 1.3333, and
  // 2 atan(1.3333 tan 30°) = 75.18 degrees. At 2:1 the ratio is 0.8889, which narrows the view to
  // 54.33, but the background scale stays at 1 instead of shrinking. Horizontal mode gives 60 and
  // 1 on both screens.
  for (const auto& row : rows) {
    Level::CameraScaleMode mode{row.mode};
    const auto r = mode.compute(row.width / row.height, row.width, row.height);
    EXPECT_NEAR(r.fieldOfView, row.fov, 0.01f) << row.width << ":" << row.height;
    EXPECT_NEAR(r.backgroundScale, row.scale, 0.0001f);
  }
  // A mode outside the enum must throw rather than fall back to one of the known modes.
  Level::CameraScaleMode bad{static_cast<M>(9)};
  EXPECT_THROW(bad.compute(1, 1, 1), std::out_of_range);
}

TEST_F(LevelsTest, LevelStartTidiesTerrainsAndRaisesOnLevelStartOnce) {
  EXPECT_EQ(Level::instance(), nullptr);
  EXPECT_TRUE(log_.contains(LogKind::Error, "Can't find level instance!"));

  auto& tilted = eng.createObject("tilted");
  // Only the tilt about x is to be removed; the 15 degrees about z are a slope in the level's
  // plane and must survive.
  tilted.transform().setLocalEulerAngles({20, 0, 15});
  tilted.addComponent<engine::TerrainPath>().setPoints({{0, 0}, {5, 0}});
  tilted.addComponent<engine::Terrain2D>();
  auto& flat = eng.createObject("no-collider");
  flat.transform().setLocalEulerAngles({20, 0, 0});
  flat.addComponent<engine::TerrainPath>().setPoints({{0, 0}, {5, 0}});
  flat.addComponent<engine::Terrain2D>().setCreateCollider(false);

  int calls = 0;
  Level* seen = nullptr;
  // Declared before the listener, which captures it by reference and reads it only when called,
  // after the assignment below.
  std::uint64_t token = 0;
  // The listener removes itself while the event is being raised, so raising must cope with the
  // list changing under it.
  token = Level::addOnLevelStart([&](Level& l) {
    ++calls;
    seen = &l;
    Level::removeOnLevelStart(token);  // the one-shot form the screens use
  });
  auto& level = eng.createObject("Level").addComponent<Level>();
  // Several ticks, to show that the event is not raised again on later frames.
  for (int i = 0; i < 3; ++i) eng.tick(0.02f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, &level);
  EXPECT_EQ(Level::instance(), &level);
  EXPECT_EQ(tilted.layer(), 18);
  // The layer is set even on a terrain without a collider; only the levelling is skipped for it.
  EXPECT_EQ(flat.layer(), 18);
  EXPECT_NEAR(tilted.transform().localEulerAngles().x, 0, 1e-3);
  EXPECT_NEAR(tilted.transform().localEulerAngles().z, 15, 1e-3);
  EXPECT_NEAR(flat.transform().localEulerAngles().x, 20, 1e-3);  // builds no collider: keeps its tilt
  EXPECT_TRUE(log_.contains(LogKind::Log, "Bad terrain rotation: tilted, x=20 y=0"));

  // A second level destroyed while the first is stored leaves it stored.
  auto& other = eng.createObject("Level2").addComponent<Level>();
  other.sceneObject().destroyImmediate();
  EXPECT_EQ(Level::instance(), &level);

  level.useFinishDelay = false;
  level.finishDelaySeconds = 3;
  // With the flag off, the 3 seconds are ignored and a fixed half second applies.
  EXPECT_FLOAT_EQ(level.useFinishDelayProp(), 0.5f);
  level.useFinishDelay = true;
  EXPECT_FLOAT_EQ(level.useFinishDelayProp(), 3.0f);
}

// A block: root with start, end and spawn children, optionally a biker.
struct Biker final : engine::Component, IMotorcycleModeCar {
  // On by default, which makes it a target for removal; the test turns it off for the vehicle that
  // has to stay.
  bool motorcycle = true;
  bool isMotorcycleOn() const override { return motorcycle; }
};

// The three points are children of the root, so moving the root moves them together. New roots
// stand at the origin, so the local positions given here are world positions until the block is
// placed.
LevelBlockBinding& makeBlock(engine::Engine& eng, const std::string& name, Vector3 start, Vector3 end,
                             Vector3 spawn) {
  auto& root = eng.createObject(name);
  auto& b = root.addComponent<LevelBlockBinding>();
  auto child = [&](const char* n, Vector3 p) {
    auto& c = root.createChild(n);
    c.transform().setLocalPosition(p);
    return engine::Handle<engine::Transform>(&c.transform());
  };
  b.startPos = child("start", start);
  b.endPos = child("end", end);
  b.spawnPos = child("spawn", spawn);
  return b;
}

TEST_F(LevelsTest, BlocksChainEndToStartAndABlockUsedTwiceIsCopied) {
  auto& a = makeBlock(eng, "A", {0, 0, 0}, {20, 2, 0}, {3, 1, 0});
  auto& b = makeBlock(eng, "B", {-5, 0, 0}, {10, -3, 0}, {-2, 1, 0});
  // A loaded block hides itself until placed.
  EXPECT_FALSE(a.sceneObject().activeSelf());
  // An empty option means that the block has no error.
  EXPECT_EQ(a.errorMsg(), com::quillbeam::WrenLib::Functional::Option<std::string>());
  std::map<std::string, LevelBlockBinding*> scenes{{"Blocks/A", &a}, {"Blocks/B", &b}};
  const std::vector<LevelBlockChain::Entry> entries = {
      {"Blocks/A", {0, 0}}, {"Blocks/B", {1, 0.5f}}, {"Blocks/A", {0, 0}}, {"Blocks/Missing", {0, 0}}};
  // The first function finds a block by path and the second a Level. No Level is found here, so
  // the blocks' spawn points serve as revive points.
  const auto placed = LevelBlockChain::chain(
      entries, true, [&](const std::string& p) { return scenes.count(p) ? scenes[p] : nullptr; },
      [](const std::string&) { return nullptr; });
  // Four entries give three blocks: the missing one is logged and skipped, and the others are
  // still placed.
  ASSERT_EQ(placed.blocks.size(), 3u);
  EXPECT_EQ(placed.blocks[0].get(), &a);
  EXPECT_EQ(placed.blocks[1].get(), &b);
  EXPECT_NE(placed.blocks[2].get(), &a);  // a fresh copy
  EXPECT_TRUE(log_.contains(LogKind::Error, "Scene has no LevelBlockBinding [Blocks/Missing]"));
  // Each start lands on the previous end plus the offset.
  struct Expect {
    Vector3 start, end, spawn;
  };
  // A ends at (20, 2) and B's offset is (1, 0.5), so B starts at (21, 2.5). B's own start lies at
  // x = -5, which puts its root at 26, its end at 26 + 10 = 36 and its spawn at 24. The copy of A
  // has no offset and starts exactly at B's end.
  const std::vector<Expect> expected = {{{0, 0, 0}, {20, 2, 0}, {3, 1, 0}},
                                        {{21, 2.5f, 0}, {36, -0.5f, 0}, {24, 3.5f, 0}},
                                        {{36, -0.5f, 0}, {56, 1.5f, 0}, {39, 0.5f, 0}}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(placed.blocks[i]->startPos->position(), expected[i].start);
    EXPECT_EQ(placed.blocks[i]->endPos->position(), expected[i].end);
    EXPECT_TRUE(placed.blocks[i]->sceneObject().activeSelf());
    // Cleared on placing, so that a placed block does not hide itself again on waking.
    EXPECT_FALSE(placed.blocks[i]->shouldDisableOnAwake);
    EXPECT_EQ(placed.revivePoints[i], Vector2(expected[i].spawn.x, expected[i].spawn.y));
  }
  EXPECT_EQ(placed.startPosition, expected[0].spawn);
  // Three blocks give four points, the last being the end of the final block.
  ASSERT_EQ(placed.backgroundPath.size(), 4u);
  EXPECT_EQ(placed.backgroundPath[3], Vector2(56, 1.5f));
  // The run's block index follows the car.
  EXPECT_EQ(LevelBlockChain::blockIndexAt(placed.blocks, 0, 25), 1u);
  EXPECT_EQ(LevelBlockChain::blockIndexAt(placed.blocks, 1, 50), 2u);
  EXPECT_EQ(LevelBlockChain::blockIndexAt(placed.blocks, 2, -10), 0u);
}

TEST_F(LevelsTest, BlocksRemoveOnlyMotorcyclesAndReportMissingPoints) {
  auto& a = makeBlock(eng, "A", {0, 0, 0}, {10, 0, 0}, {1, 0, 0});
  auto& hidden = a.sceneObject().createChild("hidden");
  // The biker sits under an inactive child, so the search has to include inactive objects.
  hidden.setActive(false);
  hidden.createChild("bike").addComponent<Biker>();
  a.sceneObject().createChild("truck").addComponent<Biker>().motorcycle = false;
  a.destroyEnemyBikers();
  // The tick gives removals put off to the end of the frame time to happen before the check.
  eng.tick(0.02f);
  // The biker's whole object has to go, not only its component.
  EXPECT_EQ(hidden.childCount(), 0u);
  EXPECT_NE(eng.scenes().findObject("A/truck", true), nullptr);

  a.spawnPos = {};
  EXPECT_EQ(a.errorMsg().get(), "Missing references");
  auto& stray = eng.createObject("stray");
  // This transform exists but lies outside the block, so it would not move along when the block is
  // placed.
  a.spawnPos = engine::Handle<engine::Transform>(&stray.transform());
  EXPECT_EQ(a.errorMsg().get(), "One of the fields parent is not this object");
}

TEST_F(LevelsTest, OneBlockLevelWithALevelUsesItsRevivePoints) {
  auto& a = makeBlock(eng, "A", {0, 0, 0}, {10, 0, 0}, {1, 0, 0});
  auto& level = a.sceneObject().addComponent<Level>();
  auto& path = a.sceneObject().createChild("revive").addComponent<engine::TerrainPath>();
  path.setPoints({{2, 2}, {8, 2}});
  level._revivePoints = engine::Handle<engine::TerrainPath>(&path);
  // The offset counts for the first block too, which starts at (5, 0). The level's path replaces
  // the spawn point, giving two revive points instead of one, and it moves with the block: (2, 2)
  // becomes (7, 2).
  const auto placed = LevelBlockChain::chain(
      {{"Blocks/A", {5, 0}}}, true, [&](const std::string&) { return &a; },
      [&](const std::string&) { return &level; });
  ASSERT_EQ(placed.revivePoints.size(), 2u);
  EXPECT_EQ(placed.revivePoints[0], Vector2(7, 2));
}

}  // namespace
