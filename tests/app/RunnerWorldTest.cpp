// The brand edition's runner world: the hero, a rig animated on its states, is picked on the car select and
// jumps the level's enemies to a won finish.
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

// The animations the log says the hero played, in order.
std::vector<std::string> heroAnimations(const std::string& log) {
  const std::string mark = "Runner hero animation: ";
  std::vector<std::string> out;
  for (auto at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
    const auto from = at + mark.size();
    out.push_back(log.substr(from, log.find('\n', from) - from));
  }
  return out;
}

// The first tap ends the standing tutorial; two more jump the two enemies, each coming down through the
// landing. Screenshots of the hero running and in its jump.
TEST(RunnerWorld, TheHeroRunsAndJumpsItsEnemiesToAWonFinish) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "tumble-run-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  const std::string events = outDir() + "/tumble-run.jsonl";
  const std::string input = wren::sourcePath("tests/app/data/tumble-run.json").string();
  const std::string shots = " --screenshot-at 267:\"" + outDir() + "/tumble-run-running.png\"" +
                            " --screenshot-at 291:\"" + outDir() + "/tumble-run-jump.png\"";
  ASSERT_EQ(runGame("--headless --frames 900 --edition Tumble --save-dir \"" + save.string() +
                        "\" --input \"" + input + "\" --events \"" + events + "\"" + shots,
                    "game-tumble-run.log"),
            0)
      << gameLog("game-tumble-run.log");
  const auto log = gameLog("game-tumble-run.log");
  fs::remove_all(save);
  EXPECT_EQ(log.find("game: input:"), std::string::npos) << log;
  EXPECT_EQ(log.find("SkeletonData \""), std::string::npos) << log;
  EXPECT_EQ(log.find("has no animation"), std::string::npos) << log;
  EXPECT_EQ(heroAnimations(log),
            (std::vector<std::string>{"idle", "idle", "jump", "run", "jump", "land", "jump", "land"}));
  const auto run = readEvents(events);
  EXPECT_EQ(run.screens, (std::vector<std::string>{"Loading", "Start", "World Select", "Car Select",
                                                   "Weapons Upgrade", "Car Customization", "Level Select",
                                                   "Play Run Level 1", "Level Finished"}));
  EXPECT_NE(run.analytics.find("car_selected, {car=RunnerHero}"), std::string::npos) << run.analytics;
  EXPECT_NE(run.analytics.find("level_finished, {level=Run Level 1, won=True"), std::string::npos)
      << run.analytics;
}

}  // namespace
