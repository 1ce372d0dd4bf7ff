#pragma once
// Sessions of the game on one save in which a player picks a car, customises it and drives it: the runs and
// checks that the game-run tests of cars and their parts share.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "AppRun.hpp"

namespace apptest {

// One headless session on a save dir, playing scripted input.
struct Session {
  std::string name;  // of its events file (<name>.jsonl) and its log (game-<name>.log)
  int frames = 0;
  std::filesystem::path save, input;
  std::vector<std::pair<int, std::string>> shots;  // frame, picture file in the output folder
  std::string more = {};                           // further arguments of the game
};

// Plays the session and reads its events into `run`. The run must end well, carry out every scripted step
// and load everything it is given (no "cannot" in its log).
inline void playSession(const Session& s, RunLog& run) {
  const std::string events = outDir() + "/" + s.name + ".jsonl", log = "game-" + s.name + ".log";
  std::string args = "--headless --frames " + std::to_string(s.frames) + " --save-dir \"" + s.save.string() +
                     "\" --input \"" + s.input.string() + "\" --events \"" + events + "\"";
  if (!s.more.empty()) args += " " + s.more;
  for (const auto& [frame, file] : s.shots)
    args += " --screenshot-at " + std::to_string(frame) + ":\"" + outDir() + "/" + file + "\"";
  ASSERT_EQ(runGame(args, log), 0) << gameLog(log);
  const std::string text = gameLog(log);
  EXPECT_EQ(text.find("game: input:"), std::string::npos) << text;
  EXPECT_EQ(text.find("cannot"), std::string::npos) << text;
  run = readEvents(events);
}

// The session went from the start through car select and the car's customisation into the meadow's first
// level (what follows the level may differ: a fast car finishes it).
inline void expectCustomisedThenDriven(const RunLog& run) {
  const std::vector<std::string> road{"Loading",           "Start",        "World Select",       "Car Select",
                                      "Car Customization", "Level Select", "Play Meadow Level 1"};
  ASSERT_GE(run.screens.size(), road.size());
  EXPECT_EQ(std::vector<std::string>(run.screens.begin(), run.screens.begin() + road.size()), road);
}

}  // namespace apptest
