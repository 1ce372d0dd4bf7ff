// A world built from level blocks: the brand edition's beach joins its ground pieces end to end into each
// level, a block used again being a copy of its own, and each level is driven to a won finish.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppRun.hpp"

namespace {

using apptest::gameLog;
using apptest::loadShot;
using apptest::outDir;
using apptest::readEvents;
using apptest::runGame;
using apptest::Shot;

// The player picks the level on the beach's level select and holds the gas until the result shows.
std::string beachInput(int level) {
  return R"({"steps": [
  {"frame": 10, "click": "PlayButton"},
  {"frame": 11, "click": "World TumbleBeach"},
  {"frame": 60, "click": "CarSelectScreenTumble/Select"},
  {"frame": 61, "click": "Weapon Upgrade Screen/Play"},
  {"frame": 62, "click": "Bottom Buttons/Play"},
  {"frame": 63, "click": "Level )" +
         std::to_string(level) + R"("},
  {"frame": 64, "when": "Pause Button", "control": "go", "action": "hold"},
  {"frame": 200, "when": "Winnings Box", "control": "go", "action": "release"},
  {"frame": 201, "when": "Winnings Box", "quit": true}
]})";
}

// A returning player's save with the beach open and its first `done` levels won.
void seedOpenBeach(const std::filesystem::path& save, int done) {
  apptest::seedReturningPlayer(save, R"(, {"key": "permanent|TumbleBeach", "type": "int", "value": 1},)"
                                     R"( {"key": "completed|TumbleBeach", "type": "int", "value": )" +
                                         std::to_string(done) + "}");
}

// How many coin sounds an event log holds: one a coin collected.
int coinSounds(const std::string& events) {
  int coins = 0;
  for (auto at = events.find(R"("clip":"coin")"); at != std::string::npos;
       at = events.find(R"("clip":"coin")", at + 1))
    ++coins;
  return coins;
}

// Level 1 is the start, dune and finish blocks; level 2 has the dune twice; level 3 three times, the second
// a step down, and the finish a step lower again. Three coins lie on each block, so the coins collected
// count the blocks the car drove over.
TEST(BlockWorld, EachBeachLevelIsJoinedFromItsBlocksAndWon) {
  namespace fs = std::filesystem;
  struct Row {
    int level;
    int coins;
  };
  for (const Row row : {Row{1, 9}, Row{2, 12}, Row{3, 15}}) {
    SCOPED_TRACE("Beach Level " + std::to_string(row.level));
    const std::string name = "tumble-blocks-" + std::to_string(row.level);
    const fs::path save = fs::path(outDir()) / (name + "-save");
    fs::remove_all(save);
    // The beach is open and the levels before this one are done.
    seedOpenBeach(save, row.level - 1);
    const std::string input = outDir() + "/" + name + ".json";
    std::ofstream(input) << beachInput(row.level);
    const std::string events = outDir() + "/" + name + ".jsonl";
    const std::string shot =
        row.level == 2 ? " --screenshot-at 400:\"" + outDir() + "/" + name + ".png\"" : "";
    ASSERT_EQ(runGame("--headless --frames 1800 --edition Tumble --save-dir \"" + save.string() +
                          "\" --input \"" + input + "\" --events \"" + events + "\"" + shot,
                      "game-" + name + ".log"),
              0)
        << gameLog("game-" + name + ".log");
    const auto log = gameLog("game-" + name + ".log");
    EXPECT_EQ(log.find("game: input:"), std::string::npos) << log;
    EXPECT_EQ(log.find("could not be loaded"), std::string::npos) << log;
    EXPECT_EQ(log.find("Scene has no"), std::string::npos) << log;
    // The world's data scene, loaded after the blocks, carries the level and its start event.
    EXPECT_NE(log.find("Beach block level started"), std::string::npos) << log;
    const std::string label = "Beach Level " + std::to_string(row.level);
    const auto run = readEvents(events);
    EXPECT_EQ(run.screens, (std::vector<std::string>{"Loading", "Start", "World Select", "Car Select",
                                                     "Weapons Upgrade", "Car Customization", "Level Select",
                                                     "Play " + label, "Level Finished"}));
    EXPECT_NE(run.analytics.find("level_finished, {level=" + label + ", won=True"), std::string::npos)
        << run.analytics;
    const std::string all = apptest::readAll(events);
    EXPECT_EQ(coinSounds(all), row.coins) << all;
    EXPECT_EQ(apptest::storedPrefIn(save / "prefs.json", "completed|TumbleBeach"), std::to_string(row.level));
    fs::remove_all(save);
  }
}

// One run: level 1 won, then Next on its result leads straight into level 2, which is joined from its own
// blocks and won too. The result's buttons pop in one after another; the scripted click on Next waits until
// it has grown and stands still.
TEST(BlockWorld, NextOnTheResultStartsTheFollowingLevel) {
  namespace fs = std::filesystem;
  const std::string name = "tumble-blocks-next";
  const fs::path save = fs::path(outDir()) / (name + "-save");
  fs::remove_all(save);
  seedOpenBeach(save, 0);
  const std::string input = outDir() + "/" + name + ".json";
  // Level 1's result is up long before frame 1100, so the second hold finds the pause button of level 2.
  std::ofstream(input) << R"({"steps": [
  {"frame": 10, "click": "PlayButton"},
  {"frame": 11, "click": "World TumbleBeach"},
  {"frame": 60, "click": "CarSelectScreenTumble/Select"},
  {"frame": 61, "click": "Weapon Upgrade Screen/Play"},
  {"frame": 62, "click": "Bottom Buttons/Play"},
  {"frame": 63, "click": "Level 1"},
  {"frame": 64, "when": "Pause Button", "control": "go", "action": "hold"},
  {"frame": 200, "when": "Winnings Box", "control": "go", "action": "release"},
  {"frame": 201, "when": "Winnings Box", "click": "Coin Clicker/Next"},
  {"frame": 1100, "when": "Won/Next", "click": "Won/Next"},
  {"frame": 1200, "when": "Pause Button", "control": "go", "action": "hold"}
]})";
  const std::string events = outDir() + "/" + name + ".jsonl";
  ASSERT_EQ(runGame("--headless --frames 2400 --edition Tumble --save-dir \"" + save.string() +
                        "\" --input \"" + input + "\" --events \"" + events + "\"",
                    "game-" + name + ".log"),
            0)
      << gameLog("game-" + name + ".log");
  const auto log = gameLog("game-" + name + ".log");
  EXPECT_EQ(log.find("game: input:"), std::string::npos) << log;
  const auto run = readEvents(events);
  EXPECT_EQ(run.screens,
            (std::vector<std::string>{"Loading", "Start", "World Select", "Car Select", "Weapons Upgrade",
                                      "Car Customization", "Level Select", "Play Beach Level 1",
                                      "Level Finished", "Play Beach Level 2", "Level Finished"}));
  for (const char* level : {"Beach Level 1", "Beach Level 2"})
    EXPECT_NE(run.analytics.find(std::string("level_finished, {level=") + level + ", won=True"),
              std::string::npos)
        << run.analytics;
  const std::string all = apptest::readAll(events);
  EXPECT_EQ(coinSounds(all), 9 + 12) << all;  // three blocks, then four
  EXPECT_EQ(apptest::storedPrefIn(save / "prefs.json", "completed|TumbleBeach"), "2");
  fs::remove_all(save);
}

// How far a pixel is from a colour (the sum of the channels' differences).
int colourOff(const unsigned char* p, int r, int g, int b) {
  return std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b);
}

// The beach sand's edge strip is a light band with a dark wavy line along it. Per screen column, the row
// where the line begins under the band's top, or -1 where the band is not plainly in view (sky only, or
// something drawn over it).
std::vector<int> sandWave(const Shot& s) {
  std::vector<int> rows(static_cast<std::size_t>(s.w), -1);
  for (int x = 0; x < s.w; ++x) {
    int top = -1;
    for (int y = s.h / 3; y < s.h * 3 / 4 && top < 0; ++y)
      if (colourOff(s.at(x, y), 253, 231, 168) <= 8) top = y;
    if (top < 0) continue;
    int y = top;
    while (y < s.h - 10 && colourOff(s.at(x, y), 253, 231, 168) <= 20) ++y;
    if (y - top < 4 || y - top > 60) continue;
    bool line = false;
    for (int k = y; k < y + 10; ++k) line = line || colourOff(s.at(x, k), 230, 180, 98) <= 12;
    if (line) rows[static_cast<std::size_t>(x)] = y;
  }
  return rows;
}

// Per screen column, the top row of the sand's light band, or -1.
std::vector<int> sandTop(const Shot& s) {
  std::vector<int> rows(static_cast<std::size_t>(s.w), -1);
  for (int x = 0; x < s.w; ++x)
    for (int y = s.h / 3; y < s.h * 3 / 4; ++y)
      if (colourOff(s.at(x, y), 253, 231, 168) <= 8) {
        rows[static_cast<std::size_t>(x)] = y;
        break;
      }
  return rows;
}

// Level 1 driven through: pictures taken every 25 frames show each joint of its blocks somewhere on the
// screen, and the wavy line along the sand runs on across them. Where each block's ground started its edge
// afresh, the line broke at the joint by 3 to 5 pixels: one step of a few pixels between two columns, with
// the line smooth on either side; and where the strips' ends were cut on slightly different slants, the sky
// showed through a column one pixel wide at the band's top. Columns under the car (the left fifth of the
// screen) are left out.
TEST(BlockWorld, TheSandsEdgeRunsOnAcrossTheJoints) {
  namespace fs = std::filesystem;
  const std::string name = "tumble-blocks-edge";
  const fs::path save = fs::path(outDir()) / (name + "-save");
  fs::remove_all(save);
  seedOpenBeach(save, 0);
  const std::string input = outDir() + "/" + name + ".json";
  std::ofstream(input) << beachInput(1);
  std::vector<int> frames;
  for (int f = 205; f <= 605; f += 25) frames.push_back(f);
  std::string shots;
  auto shotFile = [&](int f) { return fs::path(outDir()) / (name + "-" + std::to_string(f) + ".png"); };
  for (int f : frames) shots += " --screenshot-at " + std::to_string(f) + ":\"" + shotFile(f).string() + "\"";
  ASSERT_EQ(
      runGame("--headless --frames 620 --edition Tumble --save-dir \"" + save.string() + "\" --input \"" +
                  input + "\" --events \"" + outDir() + "/" + name + ".jsonl\"" + shots,
              "game-" + name + ".log"),
      0)
      << gameLog("game-" + name + ".log");
  // SDL's software rasterizer (the fallback where the accelerated renderer cannot start, as under the
  // sanitizers) samples the edge strip's cells with a step of a few pixels at each cell of its own, joint or
  // not, so the pictures say nothing of the joints there; the joints' texture places are checked without
  // pictures by the ground edge tests.
  if (gameLog("game-" + name + ".log").find("headless drawing on the software renderer") !=
      std::string::npos) {
    fs::remove_all(save);
    GTEST_SKIP() << "drawn on the software renderer";
  }
  for (int f : frames) {
    SCOPED_TRACE("frame " + std::to_string(f));
    const Shot shot = loadShot(shotFile(f));
    ASSERT_EQ(shot.w, 1280);
    const std::vector<int> wave = sandWave(shot);
    int seen = 0;
    for (int x = 260; x < shot.w; ++x) seen += wave[static_cast<std::size_t>(x)] >= 0;
    EXPECT_GT(seen, 700) << "the sand's edge is in view";
    for (int x = 263; x + 4 < shot.w; ++x) {
      auto row = [&](int i) { return wave[static_cast<std::size_t>(i)]; };
      bool clear = true;
      for (int k = x - 3; k <= x + 4; ++k) clear = clear && row(k) >= 0;
      if (!clear) continue;
      bool smoothBeside = true;
      for (int k = x - 3; k < x; ++k) smoothBeside = smoothBeside && std::abs(row(k + 1) - row(k)) <= 1;
      for (int k = x + 1; k < x + 4; ++k) smoothBeside = smoothBeside && std::abs(row(k + 1) - row(k)) <= 1;
      EXPECT_FALSE(smoothBeside && std::abs(row(x + 1) - row(x)) > 2)
          << "the line breaks between columns " << x << " and " << x + 1 << ": rows " << row(x) << ", "
          << row(x + 1);
    }
    const std::vector<int> top = sandTop(shot);
    for (int x = 261; x + 1 < shot.w; ++x) {
      const int left = top[static_cast<std::size_t>(x - 1)], right = top[static_cast<std::size_t>(x + 1)];
      if (left < 0 || right < 0 || std::abs(left - right) > 1) continue;
      EXPECT_LE(top[static_cast<std::size_t>(x)], std::max(left, right) + 3)
          << "sky through the sand at " << x;
    }
  }
  fs::remove_all(save);
}

}  // namespace
