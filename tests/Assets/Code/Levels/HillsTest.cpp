// Hills: sampling a height source, the sinus hills and their wall, the two endless terrain pieces following
// the camera (the same ground from the same seed on two runs), coins along the hills, the older fixed hill.

#include <gtest/gtest.h>

#include <cmath>

#include "Assets/Code/Hills/HillCoins.hpp"
#include "Assets/Code/Hills/HillGenerator.hpp"
#include "Assets/Code/Hills/HillGeneratorSinus.hpp"
#include "Assets/Code/Hills/HillTerrain.hpp"
#include "GroundFixture.hpp"
#include "engine/core/PerlinNoise.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/Camera.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace {

using namespace ground_test;
using namespace Assets::Code;
using engine::Vector2;

class HillsTest : public GroundFixture {
 protected:
  engine::Camera& camera() {
    engine::SceneObject& o = eng().createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition({0, 0, -10});
    return o.addComponent<engine::Camera>();
  }

  // A sinus source with waves drawn from the seed.
  HillGeneratorSinus& sinus(std::int32_t seed) {
    auto& g = eng().createObject("Hills").addComponent<HillGeneratorSinus>();
    engine::Random r(seed);
    for (int i = 0; i < 3; ++i) {
      SinusData d;
      d.sinScale = r.range(0.01f, 0.2f);
      d.sinMult = r.range(0.2f, 1.0f);
      d.perlinScale = r.range(0.01f, 0.1f);
      d.perlinY = r.range(0.0f, 10.0f);
      d.perlinMult = r.range(0.0f, 1.0f);
      d.totalMult = r.range(1.0f, 4.0f);
      g.vars.push_back(d);
    }
    g.scale = {2, 1.5f};
    return g;
  }

  engine::Terrain2D& piece(const char* name) {
    return eng().createObject(name).addComponent<engine::Terrain2D>();
  }

  std::shared_ptr<engine::Template> coin() {
    auto t = std::make_shared<engine::Template>("Coin", "Coin.json", nlohmann::json{{"name", "Coin"}});
    templates_.push_back(t);
    return t;
  }

  std::vector<Vector2> coinPositions() {
    std::vector<Vector2> out;
    for (auto* o : eng().scenes().activeScene()->rootObjects())
      if (o->name() == "Coin") out.emplace_back(o->transform().position());
    return out;
  }
};

TEST_F(HillsTest, SegmentsRunOneStepPastBothEnds) {
  auto& g = eng().createObject("Flat").addComponent<HillGeneratorBase>();
  std::vector<Vector2> pts{{1, 1}};
  g.generateSegment(pts, 0, 100, 10);
  ASSERT_EQ(pts.size(), 13u);
  EXPECT_FLOAT_EQ(pts.front().x, -10);
  EXPECT_FLOAT_EQ(pts[1].x, 0);
  EXPECT_FLOAT_EQ(pts.back().x, 110);
  // 95 / 10 truncates to 9 steps of 95 / 9.
  g.generateSegment(pts, 5, 100, 10);
  ASSERT_EQ(pts.size(), 12u);
  EXPECT_NEAR(pts[2].x - pts[1].x, 95.0f / 9.0f, 1e-4f);
  EXPECT_FLOAT_EQ(pts.back().x, 100 + 95.0f / 9.0f);
  // Too many steps: capped, with the info line.
  g.generateSegment(pts, 0, 1000000, 1);
  EXPECT_EQ(pts.size(), 100003u);
  EXPECT_TRUE(log_.contains(engine::LogKind::Log, "generateSegment: too many steps 1000000"));
  // A spacing wider than the segment still gives one step across it.
  g.generateSegment(pts, 0, 5, 10);
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_FLOAT_EQ(pts.back().x, 10);
}

TEST_F(HillsTest, SinusHillsSumTheirEnabledWavesAndRiseAsAWallOnTheLeft) {
  auto& g = eng().createObject("Hills").addComponent<HillGeneratorSinus>();
  EXPECT_EQ(g.hillFunction(7), 0.0);
  EXPECT_EQ(g.hillFunction(-3), 60.0);
  SinusData off;
  off.enabled = false;
  g.vars = {off};
  EXPECT_EQ(g.hillFunction(2), 0.0);
  SinusData d;
  d.sinScale = 0.5f;
  d.sinMult = 2;
  d.perlinScale = 0.3f;
  d.perlinY = 1.5f;
  d.perlinMult = 0.8f;
  d.totalMult = 3;
  g.vars = {d, off, d};
  const double x = 4.25;
  const double noise = engine::Mathf::perlinNoise(static_cast<float>(d.perlinScale * x), 1.5f);
  const double one = (std::sin(0.5 * x) * 2 + 1) * ((noise - 0.5) * 0.8 + 1) * 3;
  EXPECT_NEAR(g.hillFunction(x), 2 * one, 1e-6);
  const double noiseLeft = engine::Mathf::perlinNoise(static_cast<float>(d.perlinScale * -x), 1.5f);
  const double left = (std::sin(-0.5 * x) * 2 + 1) * ((noiseLeft - 0.5) * 0.8 + 1) * 3;
  EXPECT_NEAR(g.hillFunction(-x), 2 * left + 20 * x, 1e-6);
  g.scale = {2, 3};
  EXPECT_NEAR(g.hillFunctionScaled(2 * x), 3 * g.hillFunction(x), 1e-9);
}

TEST_F(HillsTest, PerlinNoiseIsSmoothRepeatableAndAboutZeroToOne) {
  float lo = 1, hi = 0;
  for (int i = 0; i < 2000; ++i) {
    const float v = engine::Mathf::perlinNoise(static_cast<float>(i) * 0.37f, 2.5f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    EXPECT_EQ(v, engine::Mathf::perlinNoise(static_cast<float>(i) * 0.37f, 2.5f));
  }
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  EXPECT_LT(lo, 0.3f);
  EXPECT_GT(hi, 0.7f);
  EXPECT_FLOAT_EQ(engine::Mathf::perlinNoise(3, 7), 0.5f);
  EXPECT_NEAR(engine::Mathf::perlinNoise(1.5f, 0.25f), engine::Mathf::perlinNoise(1.5001f, 0.25f), 1e-3f);
}

TEST_F(HillsTest, EndlessTerrainFollowsTheCameraWithinItsDeadBand) {
  // In the dead band of the first two pieces (a camera left of 200 - 5/3 x 100 would move them back).
  engine::Camera& cam = camera();
  cam.transform().setPosition({100, 0, -10});
  auto& hills = eng().createObject("Endless").addComponent<HillTerrain>();
  hills.generator = engine::Handle<HillGeneratorBase>(&sinus(7));
  auto& t1 = piece("Piece 1");
  auto& t2 = piece("Piece 2");
  hills.terrain1 = engine::Handle<engine::Terrain2D>(&t1);
  hills.terrain2 = engine::Handle<engine::Terrain2D>(&t2);
  steps(1);
  EXPECT_FLOAT_EQ(hills.lastGenerated, 200);
  ASSERT_EQ(t1.points().size(), 13u);
  EXPECT_FLOAT_EQ(t1.points().front().x, -10);
  EXPECT_FLOAT_EQ(t2.points().front().x, 90);

  struct Move {
    float cameraX;
    float lastGenerated;
  };
  // 150 is the middle of the right piece: passing it moves the left piece ahead; back more than 5/3 of a
  // piece from the right end moves the right piece behind; in between nothing changes.
  const Move moves[] = {{150, 200}, {150.5f, 300}, {160, 300}, {250.5f, 400}, {234, 400}, {233, 300},
                        {140, 300}, {133, 200},    {-80, 100}, {-80, 0},      {-80, 0}};
  for (const auto& m : moves) {
    const float before = hills.lastGenerated;
    const auto builds = t1.rebuildCount() + t2.rebuildCount();
    cam.transform().setPosition({m.cameraX, 0, -10});
    steps(1);
    EXPECT_FLOAT_EQ(hills.lastGenerated, m.lastGenerated) << m.cameraX;
    // One piece rebuilt when the ground moved, none otherwise.
    EXPECT_EQ(t1.rebuildCount() + t2.rebuildCount() - builds, before != m.lastGenerated ? 1u : 0u)
        << m.cameraX;
    const auto& left = hills.terrain1->points();
    const auto& right = hills.terrain2->points();
    EXPECT_FLOAT_EQ(left[1].x, m.lastGenerated - 200) << m.cameraX;
    EXPECT_FLOAT_EQ(right[1].x, m.lastGenerated - 100) << m.cameraX;
    // The two pieces join: the right one starts where the left one ends.
    EXPECT_EQ(left[left.size() - 2], right[1]);
  }
}

// The ground under a camera that runs out and back: both pieces after every step.
std::vector<std::vector<Vector2>> endlessRun(HillsTest& test, HillTerrain& hills, engine::Camera& cam) {
  std::vector<std::vector<Vector2>> seen;
  for (int i = 0; i <= 120; ++i) {
    const float x = i <= 80 ? 12.5f * static_cast<float>(i) : 1000 - 20.0f * static_cast<float>(i - 80);
    cam.transform().setPosition({x, 0, -10});
    test.eng().tick(kStep);
    seen.push_back(hills.terrain1->points());
    seen.push_back(hills.terrain2->points());
  }
  return seen;
}

TEST_F(HillsTest, TheSameSeedGivesTheSameEndlessGroundOnTwoRuns) {
  std::vector<std::vector<Vector2>> runs[2];
  for (auto& run : runs) {
    fresh();
    engine::Camera& cam = camera();
    auto& hills = eng().createObject("Endless").addComponent<HillTerrain>();
    hills.generator = engine::Handle<HillGeneratorBase>(&sinus(2024));
    hills.terrain1 = engine::Handle<engine::Terrain2D>(&piece("Piece 1"));
    hills.terrain2 = engine::Handle<engine::Terrain2D>(&piece("Piece 2"));
    run = endlessRun(*this, hills, cam);
  }
  ASSERT_EQ(runs[0].size(), runs[1].size());
  for (std::size_t i = 0; i < runs[0].size(); ++i) {
    ASSERT_EQ(runs[0][i].size(), runs[1][i].size());
    for (std::size_t k = 0; k < runs[0][i].size(); ++k) {
      ASSERT_EQ(runs[0][i][k].x, runs[1][i][k].x);
      ASSERT_EQ(runs[0][i][k].y, runs[1][i][k].y);
    }
  }
  // The ground is hilly, not flat.
  float lo = 1e9f, hi = -1e9f;
  for (const auto& p : runs[0][0]) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
  EXPECT_GT(hi - lo, 1.0f);
}

TEST_F(HillsTest, CoinsComeInBatchesAheadOfTheCamera) {
  engine::Camera& cam = camera();
  auto& g = sinus(5);
  auto tmpl = coin();
  auto& coins = eng().createObject("Coins").addComponent<HillCoins>();
  coins.generator = engine::Handle<HillGeneratorBase>(&g);
  coins.coinPrefab = engine::Handle<engine::Template>(tmpl.get());
  coins.count = 2.5f;
  coins.interval = 50;
  coins.spacing = 4;
  coins.coinOffset = 3;
  // Camera at 0 > 0 - 100: one batch per step while the camera is within 100 of the last coin.
  steps(1);
  auto placed = coinPositions();
  ASSERT_EQ(placed.size(), 3u) << "2.5 rounds up to 3 coins";
  for (std::size_t i = 0; i < 3; ++i) {
    const float x = 50 + 4.0f * static_cast<float>(i + 1);
    EXPECT_FLOAT_EQ(placed[i].x, x);
    EXPECT_FLOAT_EQ(placed[i].y, static_cast<float>(g.hillFunction(x / 2.0f) * 1.5) + 3);
  }
  EXPECT_FLOAT_EQ(coins.lastGenerated, 62);
  steps(1);  // 0 > 62 - 100: another batch
  EXPECT_EQ(coinPositions().size(), 6u);
  EXPECT_FLOAT_EQ(coins.lastGenerated, 124);
  steps(3);  // 0 > 124 - 100 no more
  EXPECT_EQ(coinPositions().size(), 6u);
  cam.transform().setPosition({30, 0, -10});
  steps(1);
  EXPECT_EQ(coinPositions().size(), 9u);
  // Count 0: no coins, but the gap still moves on.
  coins.count = 0;
  cam.transform().setPosition({1000, 0, -10});
  steps(1);
  EXPECT_EQ(coinPositions().size(), 9u);
  EXPECT_FLOAT_EQ(coins.lastGenerated, 186 + 50);
}

TEST_F(HillsTest, CoinBatchesThatCannotMoveOnAreRefused) {
  camera();
  auto& coins = eng().createObject("Coins").addComponent<HillCoins>();
  coins.generator = engine::Handle<HillGeneratorBase>(&sinus(1));
  auto tmpl = coin();
  coins.coinPrefab = engine::Handle<engine::Template>(tmpl.get());
  coins.interval = -40;
  coins.spacing = 10;
  coins.count = 2;
  steps(5);
  EXPECT_TRUE(coinPositions().empty());
  EXPECT_EQ(log_.count(engine::LogKind::Error), 1u);
}

TEST_F(HillsTest, TheFixedHillPlacesItsCoinsAtTheStartAndRefusesALoopWithoutEnd) {
  auto tmpl = coin();
  auto& h = eng().createObject("Hill").addComponent<HillGenerator>();
  h.vars = {{0.5f, 1.0f, 2.0f}};
  h.scale = {10, 2};
  h.size = 10;  // runs to x < 100
  h.coinPrefab = engine::Handle<engine::Template>(tmpl.get());
  h.coinInterval = 30;
  h.coinSpacing = 5;
  h.coinCount = 2;
  h.coinOffset = 1;
  steps(1);
  // Rounds at 30 (coins 30, 35), 70 (70, 75), 110 (110, 115): the test comes after each round.
  const auto placed = coinPositions();
  ASSERT_EQ(placed.size(), 6u);
  const float xs[] = {30, 35, 70, 75, 110, 115};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(placed[i].x, xs[i]);
    EXPECT_FLOAT_EQ(placed[i].y, static_cast<float>(2 * h.hillFunction(xs[i] / 10)) + 1);
  }
  // The edit-time hill: steps points into the terrain on the object.
  auto& terrain = h.sceneObject().addComponent<engine::Terrain2D>();
  h.steps = 10;
  h.writeTerrain();
  ASSERT_EQ(terrain.points().size(), 10u);
  EXPECT_FLOAT_EQ(terrain.points()[3].x, 10 * 3.0f);
  EXPECT_FLOAT_EQ(terrain.points()[3].y, static_cast<float>(2 * h.hillFunction(3)));

  fresh();
  auto& stuck = eng().createObject("Hill").addComponent<HillGenerator>();
  stuck.size = 10;
  stuck.coinInterval = 0;
  stuck.coinSpacing = 0;
  stuck.coinCount = 3;
  steps(1);
  EXPECT_EQ(stuck.placed(), 0);
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "must move the coins forward"));
}

}  // namespace
