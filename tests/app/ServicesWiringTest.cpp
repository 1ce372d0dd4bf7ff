// The services and screens around the races as the running game wires them: the reminders kept in the save
// folder, the edition's daily box, the ending after the last level, the edition's own data check and the
// quality picked for a small phone; each through a run of the executable.
#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::gameLog;
using apptest::outDir;
using apptest::readEvents;
using apptest::runGame;
using apptest::RunLog;

std::string script(const std::string& name) {
  return (wren::sourcePath("tests/app/data") / (name + ".json")).string();
}

struct GameRun {
  int status = 0;
  RunLog log;
  std::string output;
};

// One scripted run on the save folder `save` (kept as it is), with its event log.
GameRun play(const std::string& name, const fs::path& save, int frames, const std::string& extra = {}) {
  const std::string events = outDir() + "/" + name + ".jsonl";
  const std::string log = "game-" + name + ".log";
  fs::remove(events);
  GameRun r;
  r.status = runGame(extra + "--headless --frames " + std::to_string(frames) + " --save-dir \"" +
                         save.string() + "\" --input \"" + script(name) + "\" --events \"" + events + "\"",
                     log);
  r.log = readEvents(events);
  r.output = gameLog(log);
  EXPECT_EQ(r.output.find("game: input:"), std::string::npos) << r.output;
  return r;
}

// The pending notifications the simulated phone keeps in the save folder: id -> title.
std::map<int, std::string> pendingNotifications(const fs::path& save) {
  std::map<int, std::string> out;
  const auto text = apptest::readAll(save / "notifications.json");
  if (text.empty()) return out;
  const auto j = nlohmann::json::parse(text);
  for (const auto& p : j.at("pending")) out[p.at("id").get<int>()] = p.at("title").get<std::string>();
  return out;
}

// A start schedules the daily reward (id 2) and the week's next free world (id 3) in the file beside the
// progress; switching the setting off on the settings screen cancels both, and the next start schedules
// nothing while it stays off.
TEST(ServicesWiring, TheRemindersAreKeptInTheSaveFolderAndGoWhenTheSettingIsSwitchedOff) {
  const fs::path save = fs::path(outDir()) / "reminders-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);

  GameRun on = play("reminders-on", save, 60);
  ASSERT_EQ(on.status, 0) << on.output;
  auto pending = pendingNotifications(save);
  ASSERT_EQ(pending.count(2), 1u) << apptest::readAll(save / "notifications.json");
  ASSERT_EQ(pending.count(3), 1u) << apptest::readAll(save / "notifications.json");
  // The texts come from the daily rewards screen's lists and from the world that opens next.
  for (const auto& title : {"You've got a gift!", "A present is waiting!"}) {
    if (pending[2] == title) pending[2] = "daily";
  }
  EXPECT_EQ(pending[2], "daily");
  EXPECT_NE(pending[3].find("Snow"), std::string::npos) << pending[3];
  EXPECT_NE(on.log.analytics.find("local_notification_scheduled"), std::string::npos) << on.log.analytics;

  GameRun off = play("reminders-off", save, 80);
  ASSERT_EQ(off.status, 0) << off.output;
  EXPECT_EQ(off.log.screens, (std::vector<std::string>{"Loading", "Start", "Settings"}));
  EXPECT_TRUE(pendingNotifications(save).empty()) << apptest::readAll(save / "notifications.json");

  GameRun again = play("reminders-on", save, 60);
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_TRUE(pendingNotifications(save).empty()) << apptest::readAll(save / "notifications.json");
  fs::remove_all(save);
}

// The car select reminds of a car that is still to be won ("Car ready to be unlocked!", id 4), but not once
// the player owns every car that is not a world's free one (the meadow's jeep is).
TEST(ServicesWiring, TheCarUnlockReminderIsOnlyScheduledWhileACarIsStillToBeWon) {
  const fs::path save = fs::path(outDir()) / "car-reminder-save";
  std::string owned;
  for (const auto* car : {"DemoBubble", "DemoTruck", "DemoRacer", "DemoBuggy", "DemoBoat"})
    owned += std::string(R"(, {"key": "car-permanent|)") + car + R"(", "type": "int", "value": 1})";
  for (const auto& [prefs, reminded] :
       std::vector<std::pair<std::string, bool>>{{"", true}, {owned, false}}) {
    SCOPED_TRACE(reminded ? "cars to win" : "every car won");
    fs::remove_all(save);
    apptest::seedReturningPlayer(save, prefs);
    GameRun r = play("car-unlock-reminder", save, 70);
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_FALSE(r.log.screens.empty());
    EXPECT_EQ(r.log.screens.back(), "Car Select");
    const auto pending = pendingNotifications(save);
    EXPECT_EQ(pending.count(4), reminded ? 1u : 0u) << apptest::readAll(save / "notifications.json");
    if (reminded) {
      EXPECT_EQ(pending.at(4), "Car ready to be unlocked!");
    }
  }
  fs::remove_all(save);
}

// The start screen's sign-in button signs the player in to Play Games and opens the leaderboards popup;
// signed in, the coins go up to both leaderboards, and the completed meadow and the player level reached
// unlock their achievements.
TEST(ServicesWiring, TheSignInButtonSignsInAndTheScoresAndACompletedWorldsAchievementGoUp) {
  const fs::path save = fs::path(outDir()) / "play-games-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save, R"(, {"key": "currency-total", "type": "int", "value": 120},)"
                                     R"( {"key": "completed|Meadow", "type": "int", "value": 8},)"
                                     R"( {"key": "player-level", "type": "int", "value": 2})");
  GameRun r = play("play-games", save, 120);
  ASSERT_EQ(r.status, 0) << r.output;
  // Each Play Games call of the run as "call arg arg ...".
  const std::string events = apptest::readAll(outDir() + "/play-games.jsonl");
  std::vector<std::string> calls;
  std::istringstream lines(events);
  for (std::string line; std::getline(lines, line);) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object() || j.value("kind", "") != "gps") continue;
    std::string call = j.value("call", "");
    for (const auto& a : j.value("args", nlohmann::json::array())) call += " " + a.get<std::string>();
    calls.push_back(call);
  }
  const auto has = [&](const std::string& call, const std::string& arg) {
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
      return c.rfind(call, 0) == 0 && c.find(arg) != std::string::npos;
    });
  };
  EXPECT_TRUE(has("signIn", "")) << events;
  EXPECT_TRUE(has("submitScore", "leaderboard_most_coins")) << events;
  EXPECT_TRUE(has("submitScore", "leaderboard_coins_over_lifetime")) << events;
  EXPECT_TRUE(has("unlockAchievement", "achievement_meadow_completed")) << events;
  EXPECT_FALSE(has("unlockAchievement", "achievement_beach_completed")) << events;
  // Player level 3 (stored 0-based) has reached level 2's achievement, not level 5's.
  EXPECT_TRUE(has("unlockAchievement", "achievement_player_level_2")) << events;
  EXPECT_FALSE(has("unlockAchievement", "achievement_player_level_5")) << events;
  // The popup opened on signing in: its achievements button opens the services' own screen.
  EXPECT_TRUE(has("showAchievements", "")) << events;
  fs::remove_all(save);
}

// The demo edition turns every fifth day's coins into a surprise box: the daily rewards screen shows day 5
// as the box, day 4 as its coins.
TEST(ServicesWiring, TheDemoEditionsDailyRewardsShowDayFiveAsTheSurpriseBox) {
  const fs::path save = fs::path(outDir()) / "daily-box-save";
  fs::remove_all(save);
  ASSERT_EQ(
      runGame("--headless --frames 30 --save-dir \"" + save.string() + "\"", "game-daily-box-first.log"), 0);
  GameRun r = play("daily-rewards-box", save, 40);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.log.texts,
            (std::vector<std::pair<std::string, std::string>>{{"DailyRewards/Day 4/Amount", "Suprise Box!"},
                                                              {"DailyRewards/Day 3/Amount", "300"}}));
  fs::remove_all(save);
}

// Winning the last level of the last world ends on the finished-all-levels screen; its close button goes
// home.
TEST(ServicesWiring, WinningTheLastLevelShowsTheFinishedAllLevelsScreenWhoseCloseGoesHome) {
  const fs::path save = fs::path(outDir()) / "finished-all-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save, R"(, {"key": "permanent|Snow", "type": "int", "value": 1},)"
                                     R"( {"key": "completed|Snow", "type": "int", "value": 7})");
  GameRun r = play("finished-all-levels", save, 2400, "--size 320x180 ");
  ASSERT_EQ(r.status, 0) << r.output;
  ASSERT_GE(r.log.screens.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(r.log.screens.end() - 3, r.log.screens.end()),
            (std::vector<std::string>{"Level Finished", "Finished All Levels", "Start"}));
  // The edition's more-games text.
  EXPECT_EQ(r.log.texts, (std::vector<std::pair<std::string, std::string>>{
                             {"FinishedAllLevelsScreen/Panel/TryMore",
                              "You raced every road! Ask a grown-up about our other games."}}));
  fs::remove_all(save);
}

// `--validate-data` runs each edition's own check: a level-up module with too little experience for a
// world's levels, and weapon rewards that leave fewer than two weapons free, are named with the edition.
TEST(ServicesWiring, TheDataCheckRunsTheEditionsOwnCheck) {
  const fs::path copy = apptest::dataTree("edition-check-data");
  {
    const fs::path levelUp = copy / "Resources/Experience/LevelUpModule.json";
    auto j = nlohmann::json::parse(apptest::readAll(levelUp));
    auto& gains = j["_experienceModule"]["_levelExpGain"];
    gains.erase(gains.begin() + 3, gains.end());
    std::ofstream(levelUp) << j.dump(1);
  }
  EXPECT_EQ(
      WEXITSTATUS(runGame("--validate-data --data \"" + copy.string() + "\"", "game-edition-check.log")), 1);
  const std::string log = gameLog("game-edition-check.log");
  for (const auto* world : {"Meadow", "Beach", "Snow"}) {
    EXPECT_NE(log.find(std::string("Resources/Editions/Demo.json: Not enough level exp gain for ") + world),
              std::string::npos)
        << log;
  }
  EXPECT_EQ(log.find("Not enough extra level exp gain"), std::string::npos) << log;
  fs::remove_all(copy);
}

// A phone that cannot take the build's sprite-atlas format and has 256 MB of graphics memory or less gets
// the fastest quality; 257 MB keeps the default.
TEST(ServicesWiring, ASmallPhoneWithoutTheAtlasFormatGetsTheFastestQuality) {
  const fs::path save = fs::path(outDir()) / "quality-save";
  for (const auto& [megabytes, fastest] : std::vector<std::pair<int, bool>>{{256, true}, {257, false}}) {
    SCOPED_TRACE(megabytes);
    fs::remove_all(save);
    apptest::seedReturningPlayer(save);
    ::setenv("WREN_SIM_GRAPHICS_MEMORY_MB", std::to_string(megabytes).c_str(), 1);
    GameRun r = play("quality-low-memory", save, 30);
    ::unsetenv("WREN_SIM_GRAPHICS_MEMORY_MB");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("Setting quality settings to fastest") != std::string::npos, fastest) << r.output;
  }
  fs::remove_all(save);
}

}  // namespace
