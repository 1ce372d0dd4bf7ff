// A car added by data alone (its definition, look, physics template, a part of its own and that part's
// sprites, listed in a world's car group): it is on car select with its title, is customised with a bought
// colour, drives a level, and its saved choice is read back by the next session.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppRun.hpp"
#include "CarSessions.hpp"
#include "cmake/SourceDir.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::gameLog;
using apptest::outDir;
using apptest::runGame;

TEST(DataOnlyCar, IsOnCarSelectWithItsTitleIsCustomisedDrivesAndItsChoiceIsReadBackNextSession) {
  const fs::path data = apptest::dataTree("data-only-car-assets");
  fs::copy(wren::sourcePath("tests/app/data-only-car/Resources"), data / "Resources",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const fs::path save = fs::path(outDir()) / "data-only-car-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save, R"(, {"key": "currency-total", "type": "int", "value": 1000})");
  const fs::path inputs = wren::sourcePath("tests/app/data-only-car");

  // The data check finds nothing wrong with the new car.
  ASSERT_EQ(runGame("--validate-data --data \"" + data.string() + "\"", "game-data-only-car-check.log"), 0)
      << gameLog("game-data-only-car-check.log");

  apptest::RunLog run;
  ASSERT_NO_FATAL_FAILURE(apptest::playSession({.name = "data-only-car",
                                                .frames = 420,
                                                .save = save,
                                                .input = inputs / "drive.json",
                                                .shots = {{24, "data-only-car-select.png"},
                                                          {220, "data-only-car-customised.png"},
                                                          {330, "data-only-car-level.png"}},
                                                .more = "--data \"" + data.string() + "\""},
                                               run));
  apptest::expectCustomisedThenDriven(run);
  EXPECT_EQ(run.texts, (std::vector<std::pair<std::string, std::string>>{
                           {"Car TestRoadster/Name", "Roadster"}, {"Coins Counter/Amount", "960"}}));
  // The bought colour is reported as a part the player unlocked with coins.
  EXPECT_NE(run.analytics.find("part_unlocked_by_user, {method=coins, successful=true"), std::string::npos)
      << run.analytics;
  // The level is driven with this car.
  EXPECT_NE(run.analytics.find("Current_Vehicle=Roadster"), std::string::npos) << run.analytics;
  const std::string choice = apptest::storedPrefIn(save / "prefs.json", "TestRoadster");
  ASSERT_NE(choice.find("\"_c"), std::string::npos) << "a choice of parts is saved: " << choice;

  // The next session reads the choice back: it stays, and the customisation opens on it.
  apptest::RunLog next;
  ASSERT_NO_FATAL_FAILURE(apptest::playSession({.name = "data-only-car-again",
                                                .frames = 420,
                                                .save = save,
                                                .input = inputs / "again.json",
                                                .shots = {{400, "data-only-car-again.png"}},
                                                .more = "--data \"" + data.string() + "\""},
                                               next));
  EXPECT_EQ(next.screens.back(), "Car Customization");
  EXPECT_EQ(apptest::storedPrefIn(save / "prefs.json", "TestRoadster"), choice);
  fs::remove_all(save);
  fs::remove_all(data);
}

// A car whose body has lost its sprites cannot be assembled: the data check names the car and the part.
TEST(DataOnlyCar, TheDataCheckReportsACarWhosePartsCannotBeAssembled) {
  const fs::path data = apptest::dataTree("car-without-body-sprites");
  // The truck body's sprites holder, named by the part's guid.
  fs::remove(data / "Resources/CarParts/bdc547c8-5c8d-f4cf-7a6b-9d23cf0f3d05.json");
  EXPECT_EQ(WEXITSTATUS(runGame("--validate-data --data \"" + data.string() + "\"", "game-car-faults.log")),
            1);
  const std::string log = gameLog("game-car-faults.log");
  EXPECT_NE(
      log.find("Cars/Definitions/DemoTruck.json: field '_sprites': the car cannot be assembled: its body"),
      std::string::npos)
      << log;
  EXPECT_NE(log.find("Cars/PartDefinitions/TruckBody.json: field '_guid'"), std::string::npos) << log;
  EXPECT_EQ(log.find("DemoJeep.json: field '_sprites'"), std::string::npos) << "only the truck wears it";
  fs::remove_all(data);
}

}  // namespace
