// A world built from level blocks: the brand edition's beach joins its ground pieces end to end into each
// level, a block used again being a copy of its own, and each level is driven to a won finish.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppRun.hpp"

namespace {

using apptest::gameLog;
using apptest::outDir;
using apptest::readEvents;
using apptest::runGame;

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
    apptest::seedReturningPlayer(save, R"(, {"key": "permanent|TumbleBeach", "type": "int", "value": 1},)"
                                       R"( {"key": "completed|TumbleBeach", "type": "int", "value": )" +
                                           std::to_string(row.level - 1) + "}");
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
// blocks and won too. The result's buttons pop in one after another; Next is pressed once all are up (a
// press while they are still scaled to nothing lands on another button).
TEST(BlockWorld, NextOnTheResultStartsTheFollowingLevel) {
  namespace fs = std::filesystem;
  const std::string name = "tumble-blocks-next";
  const fs::path save = fs::path(outDir()) / (name + "-save");
  fs::remove_all(save);
  apptest::seedReturningPlayer(save, R"(, {"key": "permanent|TumbleBeach", "type": "int", "value": 1},)"
                                     R"( {"key": "completed|TumbleBeach", "type": "int", "value": 0})");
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

}  // namespace
