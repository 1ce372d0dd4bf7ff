// Gems in the edition with a runner season: the gem the runner picks up is the player's for good, and the
// menus' gem counter shows it in the next session.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

using apptest::gameLog;
using apptest::outDir;
using apptest::readEvents;
using apptest::runGame;

// Two runs share one save folder: the first plays the level with its scripted input, the second is
// a new process that knows of the gem only through what the first one stored.
TEST(GemsEdition, TheRunnersGemIsSavedAndTheStartScreensGemCounterShowsItNextSession) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "sunnyside-gems-save";
  // A test stopped by a failed assertion leaves its folder behind, with a gem perhaps already in
  // it, so the save is seeded afresh.
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  const std::string data = wren::sourcePath("tests/app/data/").string();
  const std::string runEvents = outDir() + "/sunnyside-gems-run.jsonl";
  const std::string runnerInput = wren::sourcePath("Assets/Levels/Run Level 1.input").string();
  ASSERT_EQ(runGame("--headless --frames 740 --edition Sunnyside --save-dir \"" + save.string() +
                        "\" --input \"" + runnerInput + "\" --events \"" + runEvents +
                        "\" --screenshot-at 445:\"" + outDir() + "/sunnyside-gems-run.png\"",
                    "game-sunnyside-gems-run.log"),
            0)
      << gameLog("game-sunnyside-gems-run.log");
  EXPECT_EQ(readEvents(runEvents).screens.back(), "Level Finished");
  // The gem is stored twice over: as an amount and as a mark under a key of its own. Both are
  // compared as text.
  EXPECT_EQ(apptest::storedPrefIn(save / "prefs.json", "premium-currency-amount"), "1");
  EXPECT_EQ(apptest::storedPrefIn(save / "prefs.json", "gem-collected|SunnyRun|0|1"), "1");

  const std::string startEvents = outDir() + "/sunnyside-gems-start.jsonl";
  // The save is not seeded again here, since that would put the first run's result in doubt.
  ASSERT_EQ(runGame("--headless --frames 40 --edition Sunnyside --save-dir \"" + save.string() +
                        "\" --input \"" + data + "sunnyside-gems-start.json\" --events \"" + startEvents +
                        "\" --screenshot-at 30:\"" + outDir() + "/sunnyside-gems-start.png\"",
                    "game-sunnyside-gems-start.log"),
            0)
      << gameLog("game-sunnyside-gems-start.log");
  // The events file lies beside the save folder, not in it, so it can still be read after this.
  fs::remove_all(save);
  const auto start = readEvents(startEvents);
  EXPECT_EQ(start.screens.back(), "Start");
  // The whole list is compared, so a second recorded text would fail as surely as a wrong amount.
  EXPECT_EQ(start.texts, (std::vector<std::pair<std::string, std::string>>{{"Gems Counter/Amount", "1"}}));
}

}  // namespace
