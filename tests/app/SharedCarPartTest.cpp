// A part the edition offers every car (its customisation data names the shared parts): the bubble car,
// which has a flag spot but no flag of its own, is fitted with the shared flag bought with coins, drives
// with it, and the next session reads the choice back and drives with it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::gameLog;
using apptest::outDir;
using apptest::readEvents;
using apptest::runGame;

// The flag's part guid, as the race start lists the car's parts.
constexpr const char* kFlag = "83a70310-346b-2907-bdea-40063fc1670f";

std::string raceStart(const std::string& analytics) {
  const auto at = analytics.find("Race_Start, {");
  return at == std::string::npos ? std::string() : analytics.substr(at, analytics.find('\n', at) - at);
}

TEST(SharedCarPart, TheBubbleIsFittedWithTheEditionsFlagAndTheNextSessionDrivesWithIt) {
  const fs::path save = fs::path(outDir()) / "shared-flag-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save, R"(, {"key": "currency-total", "type": "int", "value": 1000},)"
                                     R"( {"key": "car-permanent|DemoBubble", "type": "int", "value": 1})");
  const fs::path inputs = wren::sourcePath("tests/app/data");

  const std::string events = outDir() + "/shared-flag.jsonl";
  ASSERT_EQ(
      runGame("--headless --frames 400 --save-dir \"" + save.string() + "\" --input \"" +
                  (inputs / "shared-flag.json").string() + "\" --events \"" + events +
                  "\" --screenshot-at 160:\"" + outDir() +
                  "/shared-flag-offered.png\" --screenshot-at 220:\"" + outDir() +
                  "/shared-flag-bought.png\" --screenshot-at 330:\"" + outDir() + "/shared-flag-level.png\"",
              "game-shared-flag.log"),
      0)
      << gameLog("game-shared-flag.log");
  EXPECT_EQ(gameLog("game-shared-flag.log").find("game: input:"), std::string::npos)
      << gameLog("game-shared-flag.log");
  const auto run = readEvents(events);
  const std::vector<std::string> road{"Loading",           "Start",        "World Select",       "Car Select",
                                      "Car Customization", "Level Select", "Play Meadow Level 1"};
  ASSERT_GE(run.screens.size(), road.size());
  EXPECT_EQ(std::vector<std::string>(run.screens.begin(), run.screens.begin() + road.size()), road);
  // Bought with coins on the accessories tab, and worn in the level.
  EXPECT_NE(run.analytics.find(std::string("part_unlocked_by_user, {method=coins, successful=true, price=50, "
                                           "part_id=") +
                               kFlag),
            std::string::npos)
      << run.analytics;
  EXPECT_NE(run.analytics.find("part_tab=Accessories, part_title=Flag"), std::string::npos) << run.analytics;
  const std::string first = raceStart(run.analytics);
  EXPECT_NE(first.find("Current_Vehicle=Bubble"), std::string::npos) << first;
  EXPECT_NE(first.find("Currency=950"), std::string::npos) << first;
  EXPECT_NE(first.find(kFlag), std::string::npos) << first;
  const std::string choice = apptest::storedPref(apptest::readAll(save / "prefs.json"), "DemoBubble");
  ASSERT_NE(choice.find("\"_"), std::string::npos) << "a choice of parts is saved: " << choice;

  // The next session: the bubble still wears the flag in the customisation and in the level.
  const std::string again = outDir() + "/shared-flag-again.jsonl";
  ASSERT_EQ(runGame("--headless --frames 500 --save-dir \"" + save.string() + "\" --input \"" +
                        (inputs / "shared-flag-again.json").string() + "\" --events \"" + again +
                        "\" --screenshot-at 390:\"" + outDir() + "/shared-flag-again.png\"",
                    "game-shared-flag-again.log"),
            0)
      << gameLog("game-shared-flag-again.log");
  const auto next = readEvents(again);
  EXPECT_NE(std::find(next.screens.begin(), next.screens.end(), "Play Meadow Level 1"), next.screens.end());
  const std::string second = raceStart(next.analytics);
  EXPECT_NE(second.find("Current_Vehicle=Bubble"), std::string::npos) << next.analytics;
  EXPECT_NE(second.find(kFlag), std::string::npos) << second;
  EXPECT_EQ(gameLog("game-shared-flag-again.log").find("cannot"), std::string::npos)
      << gameLog("game-shared-flag-again.log");
  EXPECT_EQ(apptest::storedPref(apptest::readAll(save / "prefs.json"), "DemoBubble"), choice);
  fs::remove_all(save);
}

}  // namespace
