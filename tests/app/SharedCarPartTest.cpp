// A part the edition offers every car (its customisation data names the shared parts): the bubble car,
// which has a flag spot but no flag of its own, is fitted with the shared flag bought with coins, drives
// with it, and the next session reads the choice back and drives with it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "CarSessions.hpp"
#include "cmake/SourceDir.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::outDir;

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

  apptest::RunLog run;
  ASSERT_NO_FATAL_FAILURE(apptest::playSession({.name = "shared-flag",
                                                .frames = 400,
                                                .save = save,
                                                .input = inputs / "shared-flag.json",
                                                .shots = {{160, "shared-flag-offered.png"},
                                                          {220, "shared-flag-bought.png"},
                                                          {330, "shared-flag-level.png"}}},
                                               run));
  apptest::expectCustomisedThenDriven(run);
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
  const std::string choice = apptest::storedPrefIn(save / "prefs.json", "DemoBubble");
  ASSERT_NE(choice.find("\"_"), std::string::npos) << "a choice of parts is saved: " << choice;

  // The next session: the bubble still wears the flag in the customisation and in the level.
  apptest::RunLog next;
  ASSERT_NO_FATAL_FAILURE(apptest::playSession({.name = "shared-flag-again",
                                                .frames = 500,
                                                .save = save,
                                                .input = inputs / "shared-flag-again.json",
                                                .shots = {{390, "shared-flag-again.png"}}},
                                               next));
  EXPECT_NE(std::find(next.screens.begin(), next.screens.end(), "Play Meadow Level 1"), next.screens.end());
  const std::string second = raceStart(next.analytics);
  EXPECT_NE(second.find("Current_Vehicle=Bubble"), std::string::npos) << next.analytics;
  EXPECT_NE(second.find(kFlag), std::string::npos) << second;
  EXPECT_EQ(apptest::storedPrefIn(save / "prefs.json", "DemoBubble"), choice);
  fs::remove_all(save);
}

}  // namespace
