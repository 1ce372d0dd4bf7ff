// The snow world's race against two computer-driven jeeps, played by the executable: the place the player
// finishes in, as the HUD counts it, the result screen shows it and the race analytics report it; and the
// last stretch's cheer zone, which drives the player's car over the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::gameLog;
using apptest::outDir;
using apptest::readEvents;
using apptest::RunLog;

struct Race {
  RunLog log;
  std::string events, output;
};

// One run of the race level from a scripted input, on a save where the snow world is open and its first
// seven levels are done.
Race race(const std::string& name, const fs::path& script, int frames, const std::string& extra = {}) {
  const fs::path save = fs::path(outDir()) / (name + "-save");
  fs::remove_all(save);
  apptest::seedReturningPlayer(save, R"(, {"key": "permanent|Snow", "type": "int", "value": 1},)"
                                     R"( {"key": "completed|Snow", "type": "int", "value": 7})");
  const std::string events = outDir() + "/" + name + ".jsonl";
  const std::string log = "game-" + name + ".log";
  fs::remove(events);
  // A small screen keeps a run short; a picture is taken at the usual size.
  const std::string size = extra.empty() ? " --size 320x180" : "";
  EXPECT_EQ(apptest::runGame("--headless --frames " + std::to_string(frames) + size + " --save-dir \"" +
                                 save.string() + "\" --input \"" + script.string() + "\" --events \"" +
                                 events + "\" " + extra,
                             log),
            0)
      << gameLog(log);
  fs::remove_all(save);
  return {readEvents(events), apptest::readAll(events), gameLog(log)};
}

fs::path data(const std::string& name) {
  return wren::sourcePath("tests/app/data") / (name + ".json");
}

void expectWonInPlace(const Race& r, int place) {
  ASSERT_FALSE(r.log.screens.empty());
  EXPECT_EQ(r.log.screens.back(), "Level Finished");
  EXPECT_NE(r.events.find("level_finished, {level=Snow Level 8, won=True"), std::string::npos) << r.events;
  EXPECT_NE(r.events.find("Position=" + std::to_string(place) + ","), std::string::npos) << r.events;
  EXPECT_EQ(r.output.find("game: input:"), std::string::npos) << r.output;
  // The cheer zone's riders' laugh found the player car's rig, and every level script found its target.
  EXPECT_EQ(r.output.find("not found for rig object"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("Editor event"), std::string::npos) << r.output;
}

// The level's own scripted player keeps going: the rivals never catch up and it finishes first.
TEST(RivalsRace, TheLevelsScriptedPlayerKeepsGoingAndFinishesFirst) {
  const Race r = race("rivals-level-input", wren::sourcePath("Assets/Levels/Snow Level 8.input"), 1800);
  EXPECT_EQ(r.log.screens,
            (std::vector<std::string>{"Loading", "Start", "World Select", "Car Select", "Car Customization",
                                      "Level Select", "Play Snow Level 8", "Level Finished"}));
  expectWonInPlace(r, 1);
}

// A player who brakes for a while on the flat before the jump lets the red rival (or both) get away: the
// result screen's place follows; a race is won whatever the place.
TEST(RivalsRace, APlayerWhoBrakesFinishesBehindTheRivalsThatGotAwayAndTheResultScreenSaysWhere) {
  const struct {
    const char* script;
    int place;
    const char* screenshot;
  } cases[] = {{"rivals-first", 1, nullptr},
               {"rivals-second", 2, "--screenshot-at 1241:\"%s/rivals-second-place.png\""},
               {"rivals-third", 3, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    std::string extra;
    if (c.screenshot) {
      extra = c.screenshot;
      extra.replace(extra.find("%s"), 2, outDir());
    }
    const Race r = race(c.script, data(c.script), 2000, extra);
    expectWonInPlace(r, c.place);
    EXPECT_EQ(r.log.texts, (std::vector<std::pair<std::string, std::string>>{
                               {"Race Box/Place", std::to_string(c.place) + (c.place == 1   ? "st"
                                                                             : c.place == 2 ? "nd"
                                                                             : c.place == 3 ? "rd"
                                                                                            : "th")}}));
  }
}

// The cheer zone before the flag takes the controls and drives on: a player braking past it still
// crosses the line; braking before it, the car rolls back and never gets there.
TEST(RivalsRace, TheCheerZoneDrivesThePlayersCarOverTheLineWhateverThePlayerPresses) {
  const Race past = race("rivals-cheer-zone", data("rivals-cheer-zone"), 1800);
  expectWonInPlace(past, 1);

  const Race before = race("rivals-brake-before-zone", data("rivals-brake-before-zone"), 1800);
  EXPECT_EQ(before.log.screens.back(), "Play Snow Level 8");
  EXPECT_EQ(before.events.find("level_finished"), std::string::npos) << before.events;
}

}  // namespace
