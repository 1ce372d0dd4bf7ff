// Files from elsewhere handed to the running game (a received save folder, a hand-edited script or edition
// file) and signals from outside: each ends in a clear message or the game's own fallback, never a crash,
// and the player's progress is kept.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"
#include "tests/app/Executables.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::gameLog;
using apptest::outDir;
using apptest::readEvents;
using apptest::runGame;
using apptest::RunLog;

std::string input(const std::string& name) {
  return (wren::sourcePath("tests/app/data") / name).string();
}

int exitStatus(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The lines of a log that the game wrote about itself ("game: ...").
std::vector<std::string> gameLines(const std::string& log) {
  std::vector<std::string> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("game: ", 0) == 0) out.push_back(line);
  return out;
}

TEST(HostileFiles, ABadInputScriptIsOneLineNamingTheFileAndTheStepWithExitStatus2) {
  const fs::path dir = fs::path(outDir()) / "bad-scripts";
  fs::remove_all(dir);
  fs::create_directories(dir / "a-folder.json");
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file is written (the folder, the missing file)
    const char* file;
    const char* says;
  };
  const Case cases[] = {
      {"an action that is not a text", R"({"steps": [{"frame": 1, "control": "go", "action": 5}]})",
       "action.json", "step 1: \"action\""},
      {"an action of a later step",
       R"({"steps": [{"frame": 1, "quit": true}, {"frame": 2, "control": "go", "action": []}]})",
       "action2.json", "step 2: \"action\""},
      {"a frame that is not a number", R"({"steps": [{"frame": "x", "quit": true}]})", "frame.json",
       "step 1: \"frame\""},
      {"a step that is not an object", R"({"steps": [3]})", "step.json", "step 1: not an object"},
      {"no steps", R"({"step": []})", "nosteps.json", "expected {\"steps\""},
      {"not JSON", "{\"steps\": [", "broken.json", "is not JSON"},
      {"a folder", nullptr, "a-folder.json", "is a folder"},
      {"a missing file", nullptr, "missing.json", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir / c.file;
    if (c.text != nullptr) std::ofstream(file) << c.text;
    const std::string log = std::string("bad-script-") + c.file + ".log";
    EXPECT_EQ(exitStatus(runGame("--headless --frames 5 --input \"" + file.string() + "\"", log)), 2)
        << gameLog(log);
    const auto lines = gameLines(gameLog(log));
    ASSERT_EQ(lines.size(), 1u) << gameLog(log);
    EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    EXPECT_EQ(gameLog(log).find("terminate"), std::string::npos) << gameLog(log);
  }
  fs::remove_all(dir);
}

// An edition file that cannot be read is reported, naming it, and skipped: every other edition is still
// chosen, and an unknown name lists the ones there are, not the JSON library's message.
TEST(HostileFiles, ABrokenEditionFileIsReportedAndSkippedAndTheOthersAreStillChosen) {
  const fs::path copy = apptest::dataTree("broken-edition-data");
  const fs::path editions = copy / "Resources/Editions";
  std::ofstream(editions / "Broken.json") << R"({"kind": 5})";
  std::ofstream(editions / "Garbled.json") << "{\"kind\": \"asset\", ";
  for (const char* edition : {"Sunnyside", "Orbit"}) {
    SCOPED_TRACE(edition);
    const std::string log = std::string("broken-edition-") + edition + ".log";
    EXPECT_EQ(exitStatus(runGame("--headless --frames 5 --edition " + std::string(edition) + " --data \"" +
                                     copy.string() + "\"",
                                 log)),
              0)
        << gameLog(log);
    const std::string text = gameLog(log);
    EXPECT_NE(text.find((editions / "Broken.json").string() +
                        "\" has a \"kind\" or \"type\" that is not a text; skipped"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find((editions / "Garbled.json").string() + "\" is not JSON; skipped"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("json.exception"), std::string::npos) << text;
  }
  const std::string log = "broken-edition-unknown.log";
  EXPECT_EQ(
      exitStatus(runGame("--headless --frames 5 --edition Nothing --data \"" + copy.string() + "\"", log)),
      2);
  EXPECT_NE(gameLog(log).find("there is no edition \"Nothing\" (editions: Demo, Orbit, Sunnyside, Tumble)"),
            std::string::npos)
      << gameLog(log);
  fs::remove_all(copy);
}

// A save whose worlds' completed levels add up past 2^31 starts, and its world shows its levels: the
// campaign's total stops at the largest count instead of overflowing.
TEST(HostileFiles, ASaveWhoseCompletedLevelsSumPast2To31StartsAndShowsItsLevels) {
  const fs::path save = fs::path(outDir()) / "huge-completed-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save, R"(, {"key": "completed|Meadow", "type": "int", "value": 2147483647})"
                                     R"(, {"key": "completed|Beach", "type": "int", "value": 2147483647})"
                                     R"(, {"key": "completed|Snow", "type": "int", "value": 1})");
  const std::string events = outDir() + "/huge-completed.jsonl";
  const std::string shot = outDir() + "/huge-completed-levels.png";
  const std::string log = "game-huge-completed.log";
  ASSERT_EQ(exitStatus(runGame("--headless --frames 120 --save-dir \"" + save.string() + "\" --input \"" +
                                   input("huge-completed.json") + "\" --events \"" + events +
                                   "\" --screenshot-at 110:\"" + shot + "\"",
                               log)),
            0)
      << gameLog(log);
  EXPECT_EQ(gameLog(log).find("game: input:"), std::string::npos) << gameLog(log);
  const RunLog r = readEvents(events);
  ASSERT_FALSE(r.screens.empty());
  EXPECT_EQ(r.screens.back(), "Level Select") << ::testing::PrintToString(r.screens);
  EXPECT_EQ(r.texts, (std::vector<std::pair<std::string, std::string>>{{"Level 1/Number", "1"}}));
  EXPECT_EQ(apptest::storedPref(apptest::readAll(save / "prefs.json"), "completed|Meadow"), "2147483647");
  fs::remove_all(save);
}

// Coins at the largest count stay there after a reward: the won level's coins, the player level's coins and
// the shop's watched gift each stop at 2^31 - 1 instead of wrapping to a negative count (then floored at 0).
TEST(HostileFiles, CoinsAtTheMaximumPlusARewardStayAtTheMaximum) {
  for (const char* script : {"level-up", "shop"}) {
    SCOPED_TRACE(script);
    const fs::path save = fs::path(outDir()) / (std::string("max-coins-save-") + script);
    fs::remove_all(save);
    apptest::seedReturningPlayer(save, R"(, {"key": "currency-total", "type": "int", "value": 2147483647})"
                                       R"(, {"key": "current-experience", "type": "int", "value": 90})");
    const std::string log = std::string("game-max-coins-") + script + ".log";
    ASSERT_EQ(exitStatus(runGame("--headless --frames 1000 --save-dir \"" + save.string() + "\" --input \"" +
                                     input(std::string(script) + ".json") + "\"",
                                 log)),
              0)
        << gameLog(log);
    EXPECT_EQ(gameLog(log).find("game: input:"), std::string::npos) << gameLog(log);
    EXPECT_EQ(apptest::storedPref(apptest::readAll(save / "prefs.json"), "currency-total"), "2147483647");
    fs::remove_all(save);
  }
}

// SIGTERM and SIGINT end a headless run as a quit does: exit status 0, and the coins of the level won before
// the signal are in the save. The run would go on for hours of frames otherwise.
TEST(HostileFiles, ASignalEndsTheRunAsAQuitDoesKeepingTheCoinsOfTheFinishedLevel) {
  for (const int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGINT");
    const std::string name = sig == SIGTERM ? "term" : "int";
    const fs::path save = fs::path(outDir()) / ("signal-save-" + name);
    fs::remove_all(save);
    apptest::seedReturningPlayer(save, R"(, {"key": "currency-total", "type": "int", "value": 0})");
    const std::string events = outDir() + "/signal-" + name + ".jsonl";
    const std::string log = outDir() + "/game-signal-" + name + ".log";
    fs::remove(events);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const std::string saveArg = save.string();
      const std::string inputArg = input("signal-after-win.json");
      const std::string exe = apptest::gameExe().string();
      if (std::freopen(log.c_str(), "w", stdout) == nullptr || ::dup2(STDOUT_FILENO, STDERR_FILENO) < 0)
        _exit(126);
      ::execl(exe.c_str(), exe.c_str(), "--headless", "--frames", "100000000", "--save-dir", saveArg.c_str(),
              "--input", inputArg.c_str(), "--events", events.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // Waits for the won level's coins to be counted (the start screen is back), then signals.
    bool backHome = false;
    for (int i = 0; i < 1200 && !backHome; ++i) {
      const RunLog r = readEvents(events);
      backHome = r.screens.size() >= 2 && r.screens[r.screens.size() - 2] == "Level Finished" &&
                 r.screens.back() == "Start";
      if (!backHome) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(::kill(pid, sig), 0);
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 600 && !ended; ++i) {
      ended = ::waitpid(pid, &status, WNOHANG) == pid;
      if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!ended) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(backHome) << apptest::readAll(log);
    ASSERT_TRUE(ended) << "the game did not end on the signal";
    EXPECT_EQ(exitStatus(status), 0) << apptest::readAll(log);
    EXPECT_NE(apptest::readAll(log).find(sig == SIGTERM ? "game: quit on SIGTERM" : "game: quit on SIGINT"),
              std::string::npos)
        << apptest::readAll(log);
    EXPECT_EQ(apptest::storedPref(apptest::readAll(save / "prefs.json"), "currency-total"), "12");
    fs::remove_all(save);
  }
}

}  // namespace
