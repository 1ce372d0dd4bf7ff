// Each level of the demo edition played by the executable from the scripted input checked in beside it:
// through the start, world, car and level screens, with the controls the level asks for (go, and backing up
// onto the button of each barrier), to a won finish. One process per level, on a
// save folder where the level is open; a small window keeps a run to a few seconds.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

namespace fs = std::filesystem;

class LevelInput : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelInput, FinishesItsLevelWon) {
  const fs::path level = wren::sourcePath("Assets") / GetParam();
  const std::string label = level.stem().string();  // "Beach Level 4"
  const fs::path input = fs::path(level).replace_extension(".input");
  ASSERT_TRUE(fs::exists(input)) << input;

  std::string name = label;
  for (char& c : name)
    if (c == ' ') c = '-';
  const fs::path save = fs::path(apptest::outDir()) / ("level-input-save-" + name);
  fs::remove_all(save);
  apptest::seedPlayerBeforeLevel(save, label);

  const fs::path events = fs::path(apptest::outDir()) / ("level-input-" + name + ".jsonl");
  const fs::path log = fs::path(apptest::outDir()) / ("level-input-" + name + ".log");
  // 90 s of game time at most; the script quits as soon as the level is won.
  const std::string cmd = "\"" + apptest::gameExe().string() + "\" --headless --frames 5400 --size 320x180" +
                          " --save-dir \"" + save.string() + "\" --input \"" + input.string() +
                          "\" --events \"" + events.string() + "\" > \"" + log.string() + "\" 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << apptest::readAll(log);

  const std::string logged = apptest::readAll(events);
  EXPECT_NE(logged.find("level_finished, {level=" + label + ", won=True"), std::string::npos)
      << label << " was not won:\n"
      << logged;
  EXPECT_EQ(logged.find("won=False"), std::string::npos) << logged;
  EXPECT_EQ(apptest::readAll(log).find("game: input:"), std::string::npos) << apptest::readAll(log);
  fs::remove_all(save);
}

INSTANTIATE_TEST_SUITE_P(DemoEdition, LevelInput, ::testing::ValuesIn(apptest::levels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = fs::path(info.param).stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
