// The three demo worlds drive and look unlike one another: the meadow's rolling hills with fences, loose
// pickets and flowers that burst; the beach's flat sand, low dunes and jetties that clatter; the snow's icy
// ground, steep peaks and snowmen. The levels' data as the generator wrote it, and runs of the game on two
// levels of each world from their own scripted inputs, each photographed at 16:9.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json readJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

json levelScene(const std::string& world, int n) {
  return readJson(wren::sourcePath("Assets") / "Levels" / (world + " Level " + std::to_string(n) + ".json"));
}

const json* findNamed(const json& objects, const std::string& name) {
  for (const auto& o : objects)
    if (o.value("name", "") == name) return &o;
  return nullptr;
}

int countPrefixed(const json& objects, const std::string& prefix) {
  int n = 0;
  for (const auto& o : objects) n += o.value("name", "").rfind(prefix, 0) == 0;
  return n;
}

struct Ground {
  float highest = -1e9f;  // above the start
  float steepest = 0;     // rise over run between key points two or more apart
  float friction = 0.4f;  // of the ground's own collider; the engine's default without one
};

Ground groundOf(const json& scene) {
  Ground g;
  const json* ground = findNamed(scene.at("objects"), "Ground");
  EXPECT_NE(ground, nullptr);
  if (ground == nullptr) return g;
  std::vector<std::pair<float, float>> pts;
  for (const auto& c : ground->at("components")) {
    if (c.at("type") == "TerrainPath")
      for (const auto& p : c.at("points"))
        if (p[0].get<float>() >= 0) pts.emplace_back(p[0].get<float>(), p[1].get<float>());
    if (c.at("type") == "ChainCollider2D" && c.contains("sharedMaterial"))
      g.friction = readJson(wren::sourcePath("Assets") / c["sharedMaterial"]["asset"].get<std::string>())
                       .at("friction");
  }
  for (size_t i = 0; i < pts.size(); ++i) {
    g.highest = std::max(g.highest, pts[i].second);
    if (i > 0 && pts[i].first - pts[i - 1].first >= 2)
      g.steepest =
          std::max(g.steepest, (pts[i].second - pts[i - 1].second) / (pts[i].first - pts[i - 1].first));
  }
  return g;
}

float mean(const std::vector<float>& v) {
  return std::accumulate(v.begin(), v.end(), 0.0f) / static_cast<float>(v.size());
}

// Over the generated levels of each world: the beach lies lowest, the snow rises highest and steepest on icy
// ground; and each world carries its own things to bump.
TEST(WorldGrounds, EachWorldHasItsOwnGroundShapesAndProps) {
  std::vector<float> highest[3], steepest[3];
  const char* worlds[] = {"Meadow", "Beach", "Snow"};
  for (int w = 0; w < 3; ++w) {
    int fences = 0, pickets = 0, flowers = 0, jetties = 0, lagoons = 0, crates = 0, balls = 0, snowmen = 0;
    for (int n = 2; n <= 8; ++n) {
      SCOPED_TRACE(std::string(worlds[w]) + " Level " + std::to_string(n));
      const json scene = levelScene(worlds[w], n);
      const json& objects = scene.at("objects");
      const Ground g = groundOf(scene);
      highest[w].push_back(g.highest);
      steepest[w].push_back(g.steepest);
      // Only the snow is icy.
      if (w == 2) {
        EXPECT_LT(g.friction, 0.4f);
      } else {
        EXPECT_FLOAT_EQ(g.friction, 0.4f);
      }
      fences += countPrefixed(objects, "Fence ") > 0;
      pickets += countPrefixed(objects, "Picket ") > 0;
      flowers += countPrefixed(objects, "Flower Prop") > 0;
      jetties += findNamed(objects, "Jetty") != nullptr;
      lagoons += findNamed(objects, "Lagoon") != nullptr;
      crates += countPrefixed(objects, "Stacked Crate") > 0;
      balls += countPrefixed(objects, "Ball ") > 0;
      snowmen += countPrefixed(objects, "Snowman Prop") > 0;
    }
    SCOPED_TRACE(worlds[w]);
    if (w == 0) {
      EXPECT_EQ(fences, 7);  // a fence along every meadow level's flats
      EXPECT_GE(pickets, 3);
      EXPECT_GE(flowers, 3);
      EXPECT_EQ(jetties + snowmen, 0);
    } else if (w == 1) {
      EXPECT_GE(jetties, 3);
      EXPECT_GE(lagoons, 3);
      EXPECT_GE(crates, 3);
      EXPECT_GE(balls, 3);
      EXPECT_EQ(fences + pickets + flowers + snowmen, 0);
    } else {
      EXPECT_GE(snowmen, 5);
      EXPECT_EQ(fences + pickets + flowers + jetties, 0);
    }
  }
  EXPECT_LT(mean(highest[1]), mean(highest[0]) - 0.5f) << "the beach is not flatter than the meadow";
  EXPECT_GT(mean(highest[2]), mean(highest[0]) + 0.5f) << "the snow does not rise above the meadow";
  EXPECT_GT(mean(steepest[2]), mean(steepest[0]) + 0.1f) << "the snow's climbs are not the steepest";
}

// A level played by the game from its own scripted input at 16:9: won, its props bumped and popped, the
// wheels clattering over a jetty or bridge where it has one, and pictures taken on the way.
struct WorldRun {
  const char* world;
  int number;
  int minPops;    // the barriers' pops and the props that burst
  int minBumps;   // props knocked into
  bool clatters;  // a jetty or a plank bridge under the wheels
  int shots[2];   // frames photographed
};

void PrintTo(const WorldRun& r, std::ostream* os) {
  *os << r.world << " Level " << r.number;
}

class WorldLevelRun : public ::testing::TestWithParam<WorldRun> {};

TEST_P(WorldLevelRun, IsWonFromItsInputWithItsWorldsProps) {
  const WorldRun r = GetParam();
  const std::string label = std::string(r.world) + " Level " + std::to_string(r.number);
  std::string name = "world-ground-" + label;
  for (char& c : name)
    if (c == ' ') c = '-';
  const fs::path out = apptest::outDir();
  const fs::path save = out / (name + "-save");
  fs::remove_all(save);
  apptest::seedReturningPlayer(
      save,
      R"(, {"key": "completed|)" + std::string(r.world) + R"(", "type": "int", "value": )" +
          std::to_string(r.number - 1) + R"(}, {"key": "permanent|)" + r.world +
          R"(", "type": "int", "value": 1}, {"key": "car-permanent|DemoBubble", "type": "int", "value": 1},)"
          R"( {"key": "car-permanent|DemoTruck", "type": "int", "value": 1},)"
          R"( {"key": "car-permanent|DemoRacer", "type": "int", "value": 1},)"
          R"( {"key": "car-permanent|DemoBuggy", "type": "int", "value": 1},)"
          R"( {"key": "car-permanent|DemoBoat", "type": "int", "value": 1})");
  const fs::path input = (wren::sourcePath("Assets") / "Levels" / (label + ".input"));
  const fs::path events = out / (name + ".jsonl");
  fs::remove(events);
  std::string shots;
  for (int f : r.shots)
    shots += " --screenshot-at " + std::to_string(f) + ":\"" +
             (out / (name + "-" + std::to_string(f) + ".png")).string() + "\"";
  const int status = apptest::runGame("--headless --frames 5400 --size 960x540 --save-dir \"" +
                                          save.string() + "\" --input \"" + input.string() +
                                          "\" --events \"" + events.string() + "\"" + shots,
                                      name + ".log");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << apptest::gameLog(name + ".log");
  fs::remove_all(save);

  const std::string logged = apptest::readAll(events);
  EXPECT_NE(logged.find("level_finished, {level=" + label + ", won=True"), std::string::npos) << logged;
  auto count = [&](const std::string& needle) {
    int n = 0;
    for (size_t at = logged.find(needle); at != std::string::npos; at = logged.find(needle, at + 1)) ++n;
    return n;
  };
  EXPECT_GE(count("\"clip\":\"pop\""), r.minPops) << logged;
  EXPECT_GE(count("\"clip\":\"bump\""), r.minBumps) << logged;
  if (r.clatters) {
    EXPECT_GE(count("\"clip\":\"planks_loop\""), 1) << logged;
  }
  for (int f : r.shots) {
    EXPECT_TRUE(fs::exists(out / (name + "-" + std::to_string(f) + ".png"))) << f;
  }
}

INSTANTIATE_TEST_SUITE_P(DemoEdition, WorldLevelRun,
                         ::testing::Values(
                             // Past the barrier, three flowers burst; then the loose pickets.
                             WorldRun{"Meadow", 2, 5, 3, false, {640, 900}},
                             // Plank bridges over two ponds, flowers at the end.
                             WorldRun{"Meadow", 6, 5, 3, true, {250, 1000}},
                             // Jetties over the water; a sandcastle past the barrier.
                             WorldRun{"Beach", 2, 3, 1, true, {380, 900}},
                             // Flat sand and low dunes, balls and crates.
                             WorldRun{"Beach", 1, 0, 0, false, {300, 700}},
                             // Off a ski ramp; past the blue barrier, three snowmen knocked over.
                             WorldRun{"Snow", 3, 5, 3, false, {440, 760}},
                             // Steep icy peaks, snowballs to roll and a ski ramp.
                             WorldRun{"Snow", 7, 2, 0, false, {700, 1100}}),
                         [](const ::testing::TestParamInfo<WorldRun>& info) {
                           return std::string(info.param.world) + "_Level_" +
                                  std::to_string(info.param.number);
                         });

}  // namespace
