// The editions chosen with --edition: the brand edition with seasons and episodes played from its start
// screen into its first episode and on to the next, and the names the option refuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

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

// Start, the season select (its first episode picked for the player), the car and its colours, the level;
// won, its Next plays the second episode.
TEST(SeasonEdition, PlaysItsFirstEpisodeFromTheSeasonSelectAndGoesOnToTheNext) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "sunnyside-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);  // past the customisation's first-visit tour
  const std::string events = outDir() + "/sunnyside-episode1.jsonl";
  const std::string input = wren::sourcePath("tests/app/data/sunnyside-episode1.json").string();
  ASSERT_EQ(runGame("--headless --frames 600 --edition Sunnyside --save-dir \"" + save.string() +
                        "\" --input \"" + input + "\" --events \"" + events + "\" --screenshot-at 40:\"" +
                        outDir() + "/sunnyside-seasons.png\"",
                    "game-sunnyside.log"),
            0)
      << gameLog("game-sunnyside.log");
  EXPECT_EQ(gameLog("game-sunnyside.log").find("game: input:"), std::string::npos)
      << gameLog("game-sunnyside.log");
  fs::remove_all(save);
  EXPECT_EQ(readEvents(events).screens,
            (std::vector<std::string>{"Loading", "Start", "Season Episode Select", "Car Select",
                                      "Car Customization", "Play Meadow Level 1", "Level Finished",
                                      "Play Meadow Level 2"}));
}

// The brand edition with the brand HUD and car select: a finished episode leads back to the season select,
// which has moved on to the next episode. Its cars carry weapons, so the weapon screen comes after the car.
TEST(SeasonEdition, TheBrandHudEndsAnEpisodeBackOnTheSeasonSelectAtTheNextEpisode) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "orbit-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  const std::string events = outDir() + "/orbit-episodes.jsonl";
  const std::string input = wren::sourcePath("tests/app/data/orbit-episodes.json").string();
  ASSERT_EQ(runGame("--headless --frames 690 --edition Orbit --save-dir \"" + save.string() +
                        "\" --input \"" + input + "\" --events \"" + events + "\" --screenshot-at 61:\"" +
                        outDir() + "/orbit-car-select.png\"",
                    "game-orbit.log"),
            0)
      << gameLog("game-orbit.log");
  EXPECT_EQ(gameLog("game-orbit.log").find("game: input:"), std::string::npos) << gameLog("game-orbit.log");
  fs::remove_all(save);
  EXPECT_EQ(readEvents(events).screens,
            (std::vector<std::string>{"Loading", "Start", "Season Episode Select", "Car Select",
                                      "Weapons Upgrade", "Car Customization", "Play Meadow Level 1",
                                      "Level Finished", "Season Episode Select", "Car Select",
                                      "Weapons Upgrade", "Car Customization", "Play Meadow Level 2"}));
}

// The third season is the runner's: its episode is played by the runner hero with the jump HUD. The first tap
// starts the run (and jumps), two more jump the two enemies, and the hero runs past the gem to a won finish.
TEST(SeasonEdition, TheRunnerSeasonIsPlayedByTheHeroJumpingItsEnemiesToAWonFinish) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "sunnyside-runner-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  const std::string events = outDir() + "/sunnyside-runner.jsonl";
  const std::string input = wren::sourcePath("Assets/Levels/Run Level 1.input").string();
  ASSERT_EQ(runGame("--headless --frames 740 --edition Sunnyside --save-dir \"" + save.string() +
                        "\" --input \"" + input + "\" --events \"" + events + "\" --screenshot-at 445:\"" +
                        outDir() + "/sunnyside-runner.png\" --screenshot-at 270:\"" + outDir() +
                        "/sunnyside-runner-run.png\" --screenshot-at 290:\"" + outDir() +
                        "/sunnyside-runner-jump.png\"",
                    "game-sunnyside-runner.log"),
            0)
      << gameLog("game-sunnyside-runner.log");
  const auto log = gameLog("game-sunnyside-runner.log");
  fs::remove_all(save);
  EXPECT_EQ(log.find("game: input:"), std::string::npos) << log;
  EXPECT_EQ(log.find("Init is none."), std::string::npos) << log;
  EXPECT_EQ(log.find("Wrong play UI type"), std::string::npos) << log;
  // The hero's rig stands while the tutorial holds it, runs once released, and jumps and lands on each tap.
  std::vector<std::string> anims;
  for (auto at = log.find("Runner hero animation: "); at != std::string::npos;
       at = log.find("Runner hero animation: ", at + 1)) {
    const auto from = at + std::string("Runner hero animation: ").size();
    anims.push_back(log.substr(from, log.find('\n', from) - from));
  }
  EXPECT_EQ(anims, (std::vector<std::string>{"idle", "jump", "run", "jump", "land", "jump", "land"}));
  EXPECT_EQ(log.find("SkeletonData \""), std::string::npos) << log;
  EXPECT_EQ(log.find("has no animation"), std::string::npos) << log;
  const auto run = readEvents(events);
  EXPECT_EQ(run.screens,
            (std::vector<std::string>{"Loading", "Start", "Season Episode Select", "Car Select",
                                      "Car Customization", "Play Run Level 1", "Level Finished"}));
  EXPECT_NE(run.analytics.find("level_finished, {level=Run Level 1, won=True"), std::string::npos)
      << run.analytics;
}

// Only the bare name of an edition asset of the data tree: not a path, not another kind of asset, not a
// file that is not there. The error names the editions there are.
TEST(SeasonEdition, RefusesWhatIsNotTheNameOfAnEdition) {
  for (const std::string name :
       {"../Editions/Demo", "/etc/passwd", "Demo.json", "DemoEconomy", "Nowhere", "Demo;ls"}) {
    SCOPED_TRACE(name);
    const int status = runGame("--headless --frames 2 --edition '" + name + "'", "game-edition-refused.log");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const auto log = gameLog("game-edition-refused.log");
    EXPECT_NE(log.find("game: --edition: "), std::string::npos) << log;
    EXPECT_NE(log.find("editions: Demo, Orbit, Sunnyside, Tumble"), std::string::npos) << log;
  }
  EXPECT_EQ(runGame("--headless --frames 2 --edition Demo", "game-edition-demo.log"), 0)
      << gameLog("game-edition-demo.log");
}

}  // namespace
