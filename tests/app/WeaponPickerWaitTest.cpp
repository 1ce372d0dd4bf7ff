// The weapon picker before a race in the edition whose cars carry weapons, played by the executable: a small
// child takes a long time to choose, and the run must wait for the choice; nor may the car roll off the
// start while the child looks for the go button. The script leaves the picker open for 15 s of frames,
// picks, waits 6 s more, then drives to the finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.hpp"

namespace {

using apptest::outDir;

TEST(WeaponPickerWait, TheRunHoldsStillWhileThePickerIsOpenAndTheCarStaysAtTheStartAfterwards) {
  const std::string shot = outDir() + "/orbit-picker-wait-open.png";
  const auto r = apptest::playReturningPlayer("orbit-picker-wait", "orbit-picker-wait", 3000,
                                              "--edition Orbit --screenshot-at 600:\"" + shot + "\"");
  ASSERT_EQ(r.status, 0) << r.log;
  EXPECT_EQ(r.log.find("game: input:"), std::string::npos) << r.log;

  // The car's main body as the picker opens, after 15 s of it, once the pair is chosen, and 6 s later.
  std::vector<nlohmann::json> cars;
  for (const auto& j : r.lines)
    if (j.is_object() && j.value("kind", "") == "car") cars.push_back(j["bodies"].at(0));
  ASSERT_EQ(cars.size(), 4u) << r.log;
  const auto x = [&](int i) { return cars[i]["x"].get<double>(); };
  const auto y = [&](int i) { return cars[i]["y"].get<double>(); };
  EXPECT_NEAR(x(1), x(0), 1e-3) << "the car rolled while the picker was open";
  EXPECT_NEAR(y(1), y(0), 1e-3) << "the car fell while the picker was open";
  // While the run is held no physics step has run, so the bodies still report where the car was made; the
  // first step after the choice takes them to the level's start (its "Start Position", x -10.5).
  constexpr double kStartX = -10.5;
  EXPECT_NEAR(x(2), kStartX, 0.1) << "the car is not at the start when the picker closes";
  // The ground rises behind the start, so an idle car settles there instead of rolling off the edge.
  EXPECT_NEAR(x(3), kStartX, 1.0) << "the idle car left the start";

  // Nothing ended the run under the picker; the race after it is won.
  const auto& screens = r.events.screens;
  ASSERT_FALSE(screens.empty());
  EXPECT_EQ(std::count(screens.begin(), screens.end(), "Level Finished"), 1) << r.log;
  EXPECT_EQ(screens.back(), "Level Finished");
  EXPECT_EQ(r.events.analytics.find("won=False"), std::string::npos) << r.events.analytics;
  EXPECT_NE(r.events.analytics.find("level_finished, {level=Range Level 1, won=True"), std::string::npos)
      << r.events.analytics;
}

}  // namespace
