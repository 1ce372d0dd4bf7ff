// What a child hears on the main road, by the executable's event log: a click for every button pressed, the
// coin sound for coins, a fanfare for a won level and a chime for a car unlocked. Each sound is started in
// the frame of what it answers.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

namespace fs = std::filesystem;

struct Line {
  int frame;
  std::string kind, text;  // the clip, the clicked object, or the analytics event
};

// `run` names the run's files: tests that play one script run side by side under ctest.
std::vector<Line> playScript(const std::string& run, const std::string& script, int coins, int frames) {
  const fs::path out = apptest::outDir();
  const fs::path save = out / ("sounds-" + run + "-save");
  fs::remove_all(save);
  apptest::seedReturningPlayer(
      save, R"(, {"key": "currency-total", "type": "int", "value": )" + std::to_string(coins) + "}");
  const std::string events = (out / ("sounds-" + run + ".jsonl")).string();
  fs::remove(events);
  const std::string log = "sounds-" + run + ".log";
  const int status = apptest::runGame("--headless --frames " + std::to_string(frames) +
                                          " --size 320x180 --save-dir \"" + save.string() + "\" --input \"" +
                                          (wren::sourcePath("tests/app/data") / (script + ".json")).string() +
                                          "\" --events \"" + events + "\"",
                                      log);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << apptest::gameLog(log);
  fs::remove_all(save);
  std::vector<Line> lines;
  std::ifstream in(events);
  std::string text;
  while (std::getline(in, text)) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) continue;
    const std::string kind = j.value("kind", "");
    if (kind == "sound") lines.push_back({j.value("frame", 0), kind, j.value("clip", "")});
    if (kind == "click") lines.push_back({j.value("frame", 0), kind, j.value("object", "")});
    if (kind == "analytics") lines.push_back({j.value("frame", 0), kind, j.value("event", "")});
  }
  return lines;
}

bool soundAt(const std::vector<Line>& lines, int frame, const std::string& clip) {
  for (const auto& l : lines)
    if (l.kind == "sound" && l.frame == frame && l.text.find(clip) != std::string::npos) return true;
  return false;
}

std::string dump(const std::vector<Line>& lines) {
  std::string s;
  for (const auto& l : lines) s += std::to_string(l.frame) + " " + l.kind + " " + l.text + "\n";
  return s;
}

// The sound each kind of analytics event is heard with.
const std::map<std::string, std::string> kEventSounds = {
    {"level_finished, {level=Meadow Level 1, won=True", "win"},
    {"car_unlocked_by_user", "unlock"},
};

TEST(SoundCues, EveryButtonPressUnlockCoinAndFinishOfTheMainRoadIsHeard) {
  struct Run {
    const char* script;
    int coins, frames;
    std::vector<std::string> mustHear;  // events of the run, by the start of their analytics text
  };
  const Run runs[] = {
      {"main-road-level1", 0, 560, {"level_finished, {level=Meadow Level 1, won=True"}},
      {"car-unlock-coins", 2000, 600, {"car_unlocked_by_user"}},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.script);
    const auto lines = playScript(std::string("heard-") + r.script, r.script, r.coins, r.frames);
    int clicks = 0;
    for (const auto& l : lines) {
      if (l.kind != "click") continue;
      ++clicks;
      EXPECT_TRUE(soundAt(lines, l.frame, "click")) << "no click for " << l.text << " at " << l.frame << "\n"
                                                    << dump(lines);
    }
    EXPECT_GE(clicks, 4) << dump(lines);
    for (const auto& event : r.mustHear) {
      bool seen = false;
      for (const auto& l : lines) {
        if (l.kind != "analytics" || l.text.find(event) == std::string::npos) continue;
        seen = true;
        EXPECT_TRUE(soundAt(lines, l.frame, kEventSounds.at(event))) << event << " at " << l.frame << "\n"
                                                                     << dump(lines);
      }
      EXPECT_TRUE(seen) << event << "\n" << dump(lines);
    }
  }
}

TEST(SoundCues, EachCoinOfARunIsHeard) {
  const auto lines = playScript("coins", "main-road-level1", 0, 560);
  int coinSounds = 0;
  for (const auto& l : lines)
    if (l.kind == "sound" && l.text.find("coin") != std::string::npos) ++coinSounds;
  // The first level's road has coins on it, and the result counts them again as the child taps them.
  EXPECT_GE(coinSounds, 3) << dump(lines);
}

}  // namespace
