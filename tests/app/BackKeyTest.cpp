// The back key (Escape) on every screen that answers it, with a dialog open and without, played by the
// executable: after each press, how many dialogs are open and which screen shows. An open dialog takes the
// press and closes; nothing else happens. The start screen asks its quit question once at a time; a result
// screen waits for its first animation.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.hpp"

namespace {

namespace fs = std::filesystem;

struct After {
  int dialogs;
  std::string screen;
};

struct Case {
  const char* name;
  int coins;
  // The steps that lead to the screen (and open its dialog), then one Escape at each of `presses`.
  nlohmann::json steps;
  After before;  // just before the first press
  std::vector<int> presses;
  std::vector<After> expected;
};

// The dialogs open and the screen shown, by the event log, as they were `settle` frames after `frame`.
After stateAt(const std::string& events, int frame, int settle = 30) {
  After a{0, ""};
  std::ifstream in(events);
  std::string line;
  while (std::getline(in, line)) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || j.value("frame", 0) > frame + settle) continue;
    const std::string kind = j.value("kind", "");
    if (kind == "dialogs") a.dialogs = j.value("open", 0);
    if (kind == "screen") a.screen = j.value("name", "");
  }
  return a;
}

const nlohmann::json kToCarSelect = nlohmann::json::array(
    {{{"frame", 10}, {"click", "PlayButton"}}, {{"frame", 11}, {"click", "World Meadow"}}});

const nlohmann::json kToLevel1 =
    nlohmann::json::array({{{"frame", 10}, {"click", "PlayButton"}},
                           {{"frame", 11}, {"click", "World Meadow"}},
                           {{"frame", 12}, {"click", "Car DemoJeep"}},
                           {{"frame", 12}, {"click", "Bottom Buttons/Play"}},
                           {{"frame", 13}, {"click", "Level 1"}},
                           {{"frame", 14}, {"when", "Pause Button"}, {"control", "go"}, {"action", "hold"}}});

nlohmann::json concat(nlohmann::json a, const nlohmann::json& b) {
  for (const auto& s : b) a.push_back(s);
  return a;
}

TEST(BackKey, ClosesTheOpenDialogOnlyAndOtherwiseDoesWhatTheScreenSays) {
  const Case cases[] = {
      // Each press on the start screen asks or closes the one quit question; none quits.
      {"start",
       0,
       nlohmann::json::array(),
       {0, "Start"},
       {40, 100, 160, 220},
       {{1, "Start"}, {0, "Start"}, {1, "Start"}, {0, "Start"}}},
      {"world-select",
       0,
       nlohmann::json::array({{{"frame", 10}, {"click", "PlayButton"}}}),
       {0, "World Select"},
       {60},
       {{0, "Start"}}},
      {"car-select", 0, kToCarSelect, {0, "Car Select"}, {60, 120}, {{0, "World Select"}, {0, "Start"}}},
      // Not enough coins for the offered car: the first press closes the note, the car select stays.
      {"car-select-dialog",
       0,
       concat(kToCarSelect,
              nlohmann::json::array({{{"frame", 60}, {"click", "NextPage"}},
                                     {{"frame", 100}, {"click", "CarUnlockPage/Background/BuyWithCoins"}}})),
       {1, "Car Select"},
       {160, 220},
       {{0, "Car Select"}, {0, "World Select"}}},
      // A locked world with too few coins: its note closes first, then the unlock screen is left.
      {"world-unlock-dialog",
       0,
       nlohmann::json::array({{{"frame", 10}, {"click", "PlayButton"}},
                              {{"frame", 11}, {"click", "World Beach"}},
                              {{"frame", 41}, {"click", "BuyWithCoins"}}}),
       {1, "World Unlock"},
       {90, 150},
       {{0, "World Unlock"}, {0, "World Select"}}},
      {"level-select",
       0,
       concat(kToCarSelect, nlohmann::json::array({{{"frame", 12}, {"click", "Car DemoJeep"}},
                                                   {{"frame", 12}, {"click", "Bottom Buttons/Play"}}})),
       {0, "Level Select"},
       {161},
       {{0, "Car Customization"}}},
      // In a level the back key pauses and resumes; the run goes on.
      {"play",
       0,
       kToLevel1,
       {0, "Play Meadow Level 1"},
       {161, 221},
       {{0, "Play Meadow Level 1"}, {0, "Play Meadow Level 1"}}},
      // The result: a press while its first animation plays does nothing; once its buttons are up, the back
      // key leads to the level select.
      {"result",
       0,
       concat(kToLevel1,
              nlohmann::json::array(
                  {{{"frame", 281}, {"when", "Winnings Box"}, {"control", "go"}, {"action", "release"}},
                   {{"frame", 282}, {"click", "Coin Clicker/Next"}}})),
       {0, "Level Finished"},
       {287, 581},
       {{0, "Level Finished"}, {0, "Level Select"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path out = apptest::outDir();
    const fs::path save = out / (std::string("back-") + c.name + "-save");
    fs::remove_all(save);
    apptest::seedReturningPlayer(
        save, R"(, {"key": "currency-total", "type": "int", "value": )" + std::to_string(c.coins) + "}");
    nlohmann::json script = {{"steps", c.steps}};
    for (int p : c.presses) script["steps"].push_back({{"frame", p}, {"press", "Escape"}});
    const fs::path input = out / (std::string("back-") + c.name + ".json");
    std::ofstream(input) << script.dump(1);
    const std::string events = (out / (std::string("back-") + c.name + ".jsonl")).string();
    fs::remove(events);
    const std::string log = std::string("back-") + c.name + ".log";
    const int status = apptest::runGame(
        "--headless --frames " + std::to_string(c.presses.back() + 40) + " --size 320x180 --save-dir \"" +
            save.string() + "\" --input \"" + input.string() + "\" --events \"" + events + "\"",
        log);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << apptest::gameLog(log);
    EXPECT_EQ(apptest::gameLog(log).find("game: input:"), std::string::npos) << apptest::gameLog(log);
    const After before = stateAt(events, c.presses.front() - 1, 0);
    EXPECT_EQ(before.dialogs, c.before.dialogs);
    EXPECT_EQ(before.screen, c.before.screen);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
      SCOPED_TRACE("press " + std::to_string(i + 1));
      const After a = stateAt(events, c.presses[i]);
      EXPECT_EQ(a.dialogs, c.expected[i].dialogs);
      EXPECT_EQ(a.screen, c.expected[i].screen);
    }
    fs::remove_all(save);
  }
}

}  // namespace
