// The developer run (`--dev-tools`) against a player's: the debug console's developer pages, their commands
// acting in the running game, the world unlock without an ad and the result screen's restart key, all
// checked through the event log of the executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

using apptest::RunLog;

struct Played {
  RunLog events;
  nlohmann::json console;  // the pages of the last "open" console step
  std::string log;
};

// One scripted run of tests/app/data/SCRIPT.json on a returning player's fresh save.
Played play(const std::string& script, const std::string& tag, int frames, const std::string& extra) {
  const auto r = apptest::playReturningPlayer(script, tag, frames, extra);
  EXPECT_EQ(r.status, 0) << r.log;
  Played p{r.events, nlohmann::json::object(), r.log};
  for (const auto& j : r.lines)
    if (j.is_object() && j.value("kind", "") == "console" && j.contains("pages")) p.console = j["pages"];
  return p;
}

bool has(const nlohmann::json& pages, const std::string& group, const std::string& command) {
  if (!pages.contains(group)) return false;
  const auto& names = pages[group];
  return std::find(names.begin(), names.end(), command) != names.end();
}

TEST(DeveloperRun, TheConsoleHasTheDeveloperPagesOnlyInADeveloperRun) {
  struct Case {
    const char* tag;
    std::string extra;
    bool developer, weapons;
  };
  const Case cases[] = {{"console-dev", "--dev-tools", true, false},
                        {"console-player", "", false, false},
                        {"console-dev-orbit", "--dev-tools --edition Orbit", true, true},
                        {"console-player-orbit", "--edition Orbit", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    const Played p = play("dev-console", c.tag, 40, c.extra);
    ASSERT_FALSE(p.console.empty()) << p.log;
    EXPECT_TRUE(has(p.console, "WrenGame", "App Version")) << "every run's console has the framework's page";
    EXPECT_EQ(has(p.console, "Unlock stuff", "Unlock all levels"), c.developer) << p.console.dump();
    EXPECT_EQ(has(p.console, "Unlock stuff", "Unlock all worlds"), c.developer);
    EXPECT_EQ(has(p.console, "Unlock stuff", "Unlock all cars"), c.developer);
    EXPECT_EQ(has(p.console, "Unlock stuff", "Unlock shared parts"), c.developer);
    const auto& unlock =
        p.console.contains("Unlock stuff") ? p.console["Unlock stuff"] : nlohmann::json::array();
    EXPECT_EQ(std::any_of(unlock.begin(), unlock.end(),
                          [](const auto& n) {
                            return n.template get<std::string>().starts_with("Unlock next level for ");
                          }),
              c.developer)
        << "one per world";
    EXPECT_EQ(has(p.console, "VOXsStateModel", "Add Coins currency"), c.developer);
    EXPECT_EQ(has(p.console, "VOXsStateModel", "Remove Coins currency"), c.developer);
    if (!c.weapons) {
      EXPECT_EQ(has(p.console, "DailyRewards", "Show screen"), c.developer);
      EXPECT_EQ(has(p.console, "DailyRewards", "Set last play day yesterday"), c.developer);
      EXPECT_FALSE(p.console.contains("WeaponUpgradeData"));
    } else {
      EXPECT_EQ(p.console.contains("WeaponUpgradeData"), c.developer) << p.console.dump();
      if (c.developer) {
        const auto& weapons = p.console["WeaponUpgradeData"];
        ASSERT_FALSE(weapons.empty());
        const std::string first = weapons[0].get<std::string>();
        ASSERT_GT(first.size(), std::string(" upgrade level?").size());
        const std::string weapon = first.substr(0, first.size() - std::string(" upgrade level?").size());
        for (const auto& command : {weapon + " upgrade level?", weapon + " locked?", "unlock " + weapon,
                                    weapon + " level + 1", weapon + " level - 1"})
          EXPECT_TRUE(has(p.console, "WeaponUpgradeData", command)) << command;
      }
    }
  }
}

// The car unlock timer's page comes with the car select's unlock controller: a developer sees it once a car
// select was built, a player never.
TEST(DeveloperRun, TheCarUnlockTimerPageIsOnlyInADeveloperRun) {
  for (const bool developer : {true, false}) {
    SCOPED_TRACE(developer ? "developer" : "player");
    const Played p = play("dev-console-car-select", developer ? "car-select-dev" : "car-select-player", 70,
                          developer ? "--dev-tools" : "");
    ASSERT_FALSE(p.console.empty()) << p.log;
    ASSERT_NE(std::find(p.events.screens.begin(), p.events.screens.end(), "Car Select"),
              p.events.screens.end())
        << testing::PrintToString(p.events.screens);
    for (const char* command : {"resetCarCooldownTimer", "skipCarCooldownTime", "unlockedCarTimes = 0"})
      EXPECT_EQ(has(p.console, "CarSelectScreen", command), developer) << command << " " << p.console.dump();
  }
}

// The commands do what they say in the running game: 2500 coins in the counter, the daily reward over the
// start screen, and a locked world open.
TEST(DeveloperRun, ConsoleCommandsActOnTheRunningGame) {
  const Played p = play("dev-console-commands", "console-commands", 520, "--dev-tools");
  EXPECT_EQ(p.log.find("game: input:"), std::string::npos) << p.log;
  ASSERT_FALSE(p.events.texts.empty());
  EXPECT_EQ(p.events.texts[0], (std::pair<std::string, std::string>{"Coins Counter/Amount", "2500"}));
  const auto& s = p.events.screens;
  const auto daily = std::find(s.begin(), s.end(), "Daily Reward");
  ASSERT_NE(daily, s.end()) << testing::PrintToString(s);
  EXPECT_EQ(*(daily - 1), "Start") << "shown over the start screen";
  EXPECT_EQ(s.back(), "Car Select") << "Beach was opened: " << testing::PrintToString(s);
  EXPECT_EQ(std::find(s.begin(), s.end(), "World Unlock"), s.end());
}

// Without an ad to show, a developer's watch-ad button opens the world at once, for 10 minutes: still open
// after 110 s of game time (the speed-up keys held). A player's offer shows no such button.
TEST(DeveloperRun, AWorldOpensWithoutAnAdForTenMinutesInADeveloperRunOnly) {
  {
    SCOPED_TRACE("developer");
    const Played p = play("dev-world-unlock-no-ad", "world-no-ad-dev", 860, "--dev-tools");
    EXPECT_EQ(p.log.find("game: input:"), std::string::npos) << p.log;
    EXPECT_EQ(p.events.screens,
              (std::vector<std::string>{"Loading", "Start", "World Select", "World Unlock", "World Select",
                                        "Car Select", "World Select", "Car Select"}));
  }
  {
    SCOPED_TRACE("player");
    const Played p = play("dev-world-unlock-no-ad", "world-no-ad-player", 860, "");
    EXPECT_NE(p.log.find("no active object \"WatchAd\" came"), std::string::npos) << p.log;
    const auto& s = p.events.screens;
    EXPECT_EQ(std::find(s.begin(), s.end(), "Car Select"), s.end()) << testing::PrintToString(s);
  }
}

// R on the result screen restarts the level in a developer run and does nothing in a player's.
TEST(DeveloperRun, TheRKeyRestartsFromTheResultScreenInADeveloperRunOnly) {
  for (const bool developer : {true, false}) {
    SCOPED_TRACE(developer ? "developer" : "player");
    const Played p = play("dev-restart-key", developer ? "restart-dev" : "restart-player", 481,
                          developer ? "--dev-tools" : "");
    const auto& s = p.events.screens;
    const auto plays = std::count(s.begin(), s.end(), "Play Meadow Level 1");
    EXPECT_EQ(plays, developer ? 2 : 1) << testing::PrintToString(s);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back(), developer ? "Play Meadow Level 1" : "Level Finished");
  }
}

}  // namespace
