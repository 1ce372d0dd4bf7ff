// A world built from level blocks: the brand edition's beach joins its ground pieces end to end into each
// level, and its first level is driven to a won finish.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

using apptest::gameLog;
using apptest::outDir;
using apptest::readEvents;
using apptest::runGame;

// The beach is open (as if the meadow were done); the player drives its first level, made of the start, dune
// and finish blocks, past the dune's coins to the flag of the last block.
TEST(BlockWorld, TheBeachLevelIsJoinedFromItsBlocksAndWon) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "tumble-blocks-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save, R"(, {"key": "permanent|TumbleBeach", "type": "int", "value": 1})");
  const std::string events = outDir() + "/tumble-blocks.jsonl";
  const std::string input = wren::sourcePath("tests/app/data/tumble-beach-blocks.json").string();
  ASSERT_EQ(runGame("--headless --frames 800 --edition Tumble --save-dir \"" + save.string() +
                        "\" --input \"" + input + "\" --events \"" + events + "\" --screenshot-at 400:\"" +
                        outDir() + "/tumble-blocks-joint.png\"",
                    "game-tumble-blocks.log"),
            0)
      << gameLog("game-tumble-blocks.log");
  const auto log = gameLog("game-tumble-blocks.log");
  EXPECT_EQ(log.find("game: input:"), std::string::npos) << log;
  EXPECT_EQ(log.find("could not be loaded"), std::string::npos) << log;
  EXPECT_EQ(log.find("Scene has no"), std::string::npos) << log;
  // The world's data scene, loaded after the blocks, carries the level and its start event.
  EXPECT_NE(log.find("Beach block level started"), std::string::npos) << log;
  const auto run = readEvents(events);
  EXPECT_EQ(run.screens, (std::vector<std::string>{"Loading", "Start", "World Select", "Car Select",
                                                   "Weapons Upgrade", "Car Customization", "Level Select",
                                                   "Play Beach Level 1", "Level Finished"}));
  EXPECT_NE(run.analytics.find("level_finished, {level=Beach Level 1, won=True"), std::string::npos)
      << run.analytics;
  // Three coins on each of the start, dune and finish blocks: every block lies where the car drives.
  const std::string all = apptest::readAll(events);
  std::size_t coins = 0;
  for (auto at = all.find("\"clip\":\"coin\""); at != std::string::npos;
       at = all.find("\"clip\":\"coin\"", at + 1))
    ++coins;
  EXPECT_EQ(coins, 9u) << all;
  EXPECT_EQ(apptest::storedPrefIn(save / "prefs.json", "completed|TumbleBeach"), "1");
  fs::remove_all(save);
}

}  // namespace
