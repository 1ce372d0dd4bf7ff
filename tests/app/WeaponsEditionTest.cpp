// The edition whose cars carry weapons, played by the executable: the weapon screen after the car select
// sells the cannon's next level for gems (kept in the saved progress), the weapon picker opens before the
// race, and the cannon fires by itself at the range's targets on the way to a won finish.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::gameLog;
using apptest::outDir;
using apptest::readEvents;
using apptest::runGame;

// The saved whole numbers of a save folder, by key.
std::map<std::string, long long> savedInts(const fs::path& save) {
  std::map<std::string, long long> out;
  std::ifstream in(save / "prefs.json");
  const auto prefs = nlohmann::json::parse(in, nullptr, false);
  if (prefs.is_discarded()) return out;
  for (const auto& p : prefs.at("prefs"))
    if (p.value("type", "") == "int") out[p.at("key").get<std::string>()] = p.at("value").get<long long>();
  return out;
}

struct Run {
  std::string log;
  apptest::RunLog events;
  std::map<std::string, long long> saved;
};

Run play(const std::string& name, const fs::path& input, int gems, const std::string& morePrefs = {},
         const std::string& screenshots = {}) {
  const fs::path save = fs::path(outDir()) / (name + "-save");
  fs::remove_all(save);
  apptest::seedReturningPlayer(save, R"(, {"key": "premium-currency-amount", "type": "int", "value": )" +
                                         std::to_string(gems) + "}" + morePrefs);
  const std::string events = outDir() + "/" + name + ".jsonl";
  const std::string logName = "game-" + name + ".log";
  const int status =
      runGame("--headless --frames 1500 --edition Orbit --save-dir \"" + save.string() + "\" --input \"" +
                  input.string() + "\" --events \"" + events + "\"" + screenshots,
              logName);
  Run r;
  r.log = gameLog(logName);
  EXPECT_EQ(status, 0) << r.log;
  r.events = readEvents(events);
  r.saved = savedInts(save);
  fs::remove_all(save);
  return r;
}

std::string shot(int frame, const std::string& file) {
  return " --screenshot-at " + std::to_string(frame) + ":\"" + outDir() + "/" + file + "\"";
}

// The range's free-shooting level logs each target it knocks over.
int hits(const std::string& log) {
  int n = 0;
  for (const char* t : {"Target 1 hit", "Target 2 hit", "Target 3 hit"})
    n += log.find(t) != std::string::npos;
  return n;
}

TEST(WeaponsEdition, BuysTheCannonsNextLevelWithGemsThenShootsTheTargetsToAWonFinish) {
  auto run = play("orbit-weapons", wren::sourcePath("tests/app/data/orbit-weapons.json"), 10, "",
                  shot(85, "orbit-weapon-tutorial.png") + shot(95, "orbit-weapon-popup.png") +
                      shot(112, "orbit-weapon-upgraded.png") + shot(145, "orbit-weapon-select.png") +
                      shot(318, "orbit-weapons-run.png"));
  EXPECT_EQ(run.log.find("game: input:"), std::string::npos) << run.log;
  EXPECT_EQ(
      run.events.screens,
      (std::vector<std::string>{"Loading", "Start", "Season Episode Select", "Car Select", "Weapons Upgrade",
                                "Car Customization", "Play Range Level 1", "Level Finished"}));
  // The first visit with gems for both first weapons explains the upgrade buttons (the script taps the
  // cannon's only once the cannon is on the car picture); the popup asked its first price; after yes the
  // counter and the save show one gem less.
  EXPECT_EQ(run.saved["Weapon-upgrade-tutorial-watched"], 1);
  EXPECT_EQ(run.events.texts,
            (std::vector<std::pair<std::string, std::string>>{{"Upgrade Popup/Panel/Price", "1"},
                                                              {"Gems Counter/Below The Coins/Amount", "9"}}));
  EXPECT_EQ(run.saved["weapon-level|cannon"], 1);
  EXPECT_EQ(run.saved["weapon-level|saw"], 0);
  EXPECT_EQ(run.saved["premium-currency-amount"], 9);
  // Every weapon is the player's (stored as not locked).
  for (const char* sku : {"cannon", "saw", "spring"})
    EXPECT_EQ(run.saved[std::string("weapon-unlocked|") + sku], 0) << sku;
  EXPECT_EQ(hits(run.log), 3) << run.log;
  EXPECT_NE(run.events.analytics.find("level_finished, {level=Range Level 1, won=True"), std::string::npos)
      << run.events.analytics;
}

// Without the price in gems the upgrade opens no popup: the player is told, and nothing is spent or bought.
TEST(WeaponsEdition, WithoutGemsAnUpgradeIsRefusedWithAMessage) {
  auto run = play("orbit-weapons-no-gems", wren::sourcePath("tests/app/data/orbit-weapons-no-gems.json"), 0);
  EXPECT_EQ(run.log.find("game: input:"), std::string::npos) << run.log;
  EXPECT_EQ(run.events.texts,
            (std::vector<std::pair<std::string, std::string>>{{"Dialog/Text", "Not enough gems."}}));
  EXPECT_EQ(run.saved["weapon-level|cannon"], 0);
  EXPECT_EQ(run.saved["premium-currency-amount"], 0);
}

// Each range level's own scripted input (checked in beside it) plays it from the menus without buying: the
// free shooting (where a firefighter monkey puts out a fire by the road), and the weapon swap lesson, which
// the player finishes by swapping when the pointer asks.
TEST(WeaponsEdition, EachRangeLevelsInputFinishesItWonWithItsTargetsShot) {
  struct Case {
    std::string level, seed;
    std::vector<std::string> logged;  // what the level logs as its targets fall (and its fire goes out)
    long long lessonDone;
  };
  const std::vector<Case> cases = {
      {"Range Level 1", "", {"Target 1 hit", "Target 2 hit", "Target 3 hit", "Fire put out"}, 0},
      {"Range Level 2",
       R"(, {"key": "completed|OrbitRange", "type": "int", "value": 1})",
       {"First Target hit", "Second Target hit"},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    auto name = c.level;
    for (char& ch : name)
      if (ch == ' ') ch = '-';
    auto run = play("orbit-" + name, wren::sourcePath("Assets/Levels") / (c.level + ".input"), 0, c.seed,
                    shot(388, "orbit-" + name + ".png"));
    EXPECT_EQ(run.log.find("game: input:"), std::string::npos) << run.log;
    EXPECT_EQ(run.saved["weapon-level|cannon"], 0);
    for (const auto& line : c.logged) EXPECT_NE(run.log.find(line), std::string::npos) << line;
    EXPECT_EQ(run.saved["controls-tutorial-completed"], c.lessonDone);
    EXPECT_NE(run.events.analytics.find("level_finished, {level=" + c.level + ", won=True"),
              std::string::npos)
        << run.events.analytics;
  }
}

// Where the car is put at the level's start must not hang on how long the menus stayed up: the same level,
// its steps from the customisation's play button on a frame or more later each time, starts the car before
// the swap lesson's first trigger, so that the lesson is done on the way to the win.
TEST(WeaponsEdition, TheCarStartsAtTheLevelsStartWhateverTheMenusTiming) {
  std::ifstream in(wren::sourcePath("Assets/Levels/Range Level 2.input"));
  const auto script = nlohmann::json::parse(in);
  for (int late = 1; late <= 4; ++late) {
    SCOPED_TRACE(late);
    auto shifted = script;
    for (auto& step : shifted.at("steps"))
      if (step.at("frame").get<int>() >= 95) step["frame"] = step.at("frame").get<int>() + late;
    const std::string name = "orbit-start-late-" + std::to_string(late);
    const fs::path input = fs::path(outDir()) / (name + ".input");
    std::ofstream(input) << shifted.dump(1);
    auto run = play(name, input, 0, R"(, {"key": "completed|OrbitRange", "type": "int", "value": 1})");
    EXPECT_EQ(run.log.find("game: input:"), std::string::npos) << run.log;
    EXPECT_EQ(run.saved["controls-tutorial-completed"], 1);
    EXPECT_NE(run.events.analytics.find("level_finished, {level=Range Level 2, won=True"), std::string::npos)
        << run.events.analytics;
  }
}

}  // namespace
