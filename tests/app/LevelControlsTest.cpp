// The demo levels as a small child meets them, played by the executable: the first level of each world left
// alone for 30 s is not lost; the levels whose scripted input beside them backs up or tilts cannot be won by
// holding go alone (their own input wins them: LevelInput.FinishesItsLevelWon); and enough levels ask for
// more than go.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

namespace fs = std::filesystem;

fs::path inputOf(const std::string& level) {
  return (wren::sourcePath("Assets") / level).replace_extension(".input");
}

nlohmann::json readInput(const std::string& level) {
  std::ifstream in(inputOf(level));
  return nlohmann::json::parse(in);
}

// True when a step of the script presses a control other than go.
bool usesMoreThanGo(const nlohmann::json& script) {
  for (const auto& s : script.at("steps"))
    if (s.contains("control") && s["control"] != "go") return true;
  return false;
}

std::vector<std::string> levelsAskingForMore() {
  std::vector<std::string> out;
  for (const auto& l : apptest::levels())
    if (usesMoreThanGo(readInput(l))) out.push_back(l);
  return out;
}

struct Played {
  std::string events, log, lastScreen;
};

// Plays `script` on a save where the level's world is open, its earlier levels are done and every car is
// the player's.
Played play(const std::string& level, const nlohmann::json& script, int frames, const std::string& tag) {
  const std::string label = fs::path(level).stem().string();
  std::string name = tag + "-" + label;
  for (char& c : name)
    if (c == ' ') c = '-';
  const fs::path out = apptest::outDir();
  const fs::path save = out / (name + "-save");
  fs::remove_all(save);
  apptest::seedPlayerBeforeLevel(save, label);
  const fs::path input = out / (name + ".input");
  std::ofstream(input) << script.dump(1);
  const fs::path events = out / (name + ".jsonl");
  fs::remove(events);
  const std::string log = name + ".log";
  const int status = apptest::runGame(
      "--headless --frames " + std::to_string(frames) + " --size 320x180 --save-dir \"" + save.string() +
          "\" --input \"" + input.string() + "\" --events \"" + events.string() + "\" --screenshot-at " +
          std::to_string(frames - 1) + ":\"" + (out / (name + ".png")).string() + "\"",
      log);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << apptest::gameLog(log);
  Played p{apptest::readAll(events), apptest::gameLog(log), {}};
  const auto run = apptest::readEvents(events.string());
  if (!run.screens.empty()) p.lastScreen = run.screens.back();
  fs::remove_all(save);
  return p;
}

// The menu steps of a level's own input (up to the level's start), nothing after.
nlohmann::json menuStepsOf(const std::string& level) {
  nlohmann::json script = {{"steps", nlohmann::json::array()}};
  const auto input = readInput(level);
  for (const auto& s : input.at("steps")) {
    if (s.contains("when")) break;
    script["steps"].push_back(s);
  }
  return script;
}

// A first level left alone: no cliff behind the start for the idle car to roll off, and no slope it rolls
// down to a loss. 30 s of play and a little for the menus.
TEST(LevelControls, TheFirstLevelOfEachWorldLeftAloneFor30SecondsIsNotLost) {
  for (const char* level :
       {"Levels/Meadow Level 1.json", "Levels/Beach Level 1.json", "Levels/Snow Level 1.json"}) {
    SCOPED_TRACE(level);
    const std::string label = fs::path(level).stem().string();
    const Played p = play(level, menuStepsOf(level), 60 * 32, "idle");
    EXPECT_EQ(p.lastScreen, "Play " + label) << p.events;
    EXPECT_EQ(p.events.find("level_finished"), std::string::npos) << p.events;
    EXPECT_EQ(p.log.find("game: input:"), std::string::npos) << p.log;
  }
}

// At least a third of the levels ask for the reverse or the tilt pedals in their scripted input.
TEST(LevelControls, AThirdOfTheLevelsAskForMoreThanGo) {
  const auto all = apptest::levels();
  const auto more = levelsAskingForMore();
  ASSERT_FALSE(all.empty());
  EXPECT_GE(more.size() * 3, all.size()) << more.size() << " of " << all.size();
}

// Each level whose input backs up or tilts: the same run with go held alone (the other controls' steps taken
// out) is not won within 40 s, and the car is not lost either: it waits where go alone cannot pass.
class GoAlone : public ::testing::TestWithParam<std::string> {};

TEST_P(GoAlone, DoesNotWinALevelThatAsksForMore) {
  const std::string level = GetParam();
  const std::string label = fs::path(level).stem().string();
  nlohmann::json script = {{"steps", nlohmann::json::array()}};
  const auto input = readInput(level);
  for (const auto& s : input.at("steps")) {
    if (s.contains("control") && (s["control"] != "go" || s.value("action", "") == "release")) continue;
    script["steps"].push_back(s);
  }
  const Played p = play(level, script, 60 * 42, "go-alone");
  EXPECT_EQ(p.events.find("level_finished, {level=" + label + ", won=True"), std::string::npos)
      << label << " was won with go alone";
  EXPECT_EQ(p.lastScreen, "Play " + label) << p.events;
  EXPECT_EQ(p.log.find("game: input:"), std::string::npos) << p.log;
}

INSTANTIATE_TEST_SUITE_P(DemoEdition, GoAlone, ::testing::ValuesIn(levelsAskingForMore()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = fs::path(info.param).stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
