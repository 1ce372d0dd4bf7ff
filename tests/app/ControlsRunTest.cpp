// The running game's controls and a whole main road, played by the executable: a gamepad alone from the
// start screen to a level, two fingers on go, the device's tilt, and a log without errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

using apptest::outDir;
using apptest::RunLog;

struct Played {
  RunLog events;
  std::vector<nlohmann::json> cars;  // each "reportCar" step's bodies
  std::string log;
};

Played play(const std::string& script, const std::string& tag, int frames, const std::string& extra = {},
            const std::string& morePrefs = {}) {
  const auto r = apptest::playReturningPlayer(script, tag, frames, extra, morePrefs);
  EXPECT_EQ(r.status, 0) << r.log;
  Played p{r.events, {}, r.log};
  for (const auto& j : r.lines)
    if (j.is_object() && j.value("kind", "") == "car") p.cars.push_back(j["bodies"]);
  return p;
}

// The car's main body: the first of its bodies, on the car's root.
const nlohmann::json& mainBody(const nlohmann::json& bodies) {
  return bodies.at(0);
}

// The stick moves the gamepad's cursor and its A button presses what lies under it: start, world, car,
// customisation and level, to the level's run, with no touch or key.
TEST(ControlsRun, AGamepadAloneGoesFromTheStartScreenToALevel) {
  const Played p = play("gamepad-only", "gamepad-only", 780,
                        "--size 640x360 --screenshot-at 650:\"" + outDir() + "/gamepad-cursor.png\"");
  EXPECT_EQ(p.events.screens,
            (std::vector<std::string>{"Loading", "Start", "World Select", "Car Select", "Car Customization",
                                      "Level Select", "Play Meadow Level 1"}))
      << p.log;
}

// Two fingers on go (a small hand): lifting one keeps the car going; lifting the other lets it roll out.
TEST(ControlsRun, LiftingOneOfTwoFingersOnGoKeepsTheCarGoing) {
  const Played p = play("go-two-fingers", "go-two-fingers", 263);
  EXPECT_EQ(p.log.find("game: input:"), std::string::npos) << p.log;
  ASSERT_EQ(p.cars.size(), 3u) << p.log;
  const auto vx = [&](int i) { return mainBody(p.cars[i])["vx"].get<double>(); };
  EXPECT_GT(vx(0), 1.0) << "both fingers drive";
  EXPECT_GE(vx(1), vx(0)) << "still driving after one finger is lifted";
  EXPECT_LT(vx(2), vx(1)) << "rolls out once the last is lifted";
}

// With the settings' accelerometer choice, the device turned right side down tilts the car forward (its
// body turns clockwise); without the choice the same device leaves the car level.
TEST(ControlsRun, TheDevicesTiltTiltsTheCarWhenTheSettingsChooseIt) {
  const auto rotation = [](bool chosen) {
    const Played p = play("accelerometer", chosen ? "accelerometer-on" : "accelerometer-off", 173, {},
                          std::string(R"(, {"key": "accelerometer-controls", "type": "int", "value": )") +
                              (chosen ? "1" : "0") + "}");
    EXPECT_EQ(p.log.find("game: input:"), std::string::npos) << p.log;
    EXPECT_EQ(p.cars.size(), 1u) << p.log;
    return p.cars.empty() ? 0.0 : mainBody(p.cars[0])["rotation"].get<double>();
  };
  const double off = rotation(false);
  const double on = rotation(true);
  EXPECT_LT(on, off - 2.0) << "tilted forward: " << on << " against " << off;
}

// Two levels won one after the other, on to the third: the log holds no error.
TEST(ControlsRun, AWholeMainRoadLogsNoError) {
  const Played p = play("main-road-two-levels", "main-road-two-levels", 3000);
  const auto& s = p.events.screens;
  EXPECT_EQ(std::count(s.begin(), s.end(), "Level Finished"), 2) << testing::PrintToString(s);
  EXPECT_EQ(p.log.find("game: input:"), std::string::npos) << p.log;
  std::istringstream lines(p.log);
  std::string line;
  while (std::getline(lines, line)) EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
}

}  // namespace
