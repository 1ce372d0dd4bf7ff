// A scripted run replays the same: two runs of one input on the same save draw the same pictures, also where
// the game chooses at random (a billboard's board, the car the customisation tour dresses, where the result's
// coins to tap lie) and where a picture is rasterized from a drawing (the tour's dashed frames).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

using apptest::gameLog;
using apptest::loadShot;
using apptest::outDir;
using apptest::Rgb;
using apptest::runGame;
using apptest::Shot;

struct Replay {
  std::string name, script, edition, prefs;
  int frame;
  // What the picture must show, so that two empty screens do not pass: pixels of these colours in the box.
  std::vector<Rgb> colours;
  int x0, y0, x1, y1, atLeast;
};

void PrintTo(const Replay& r, std::ostream* os) {
  *os << r.name;
}

// The customisation screen opens with its tour for a player who has not had it.
const std::string kTourNotSeen =
    R"({"format": 1, "prefs": [{"key": "races-since-installation", "type": "int", "value": 1},)"
    R"( {"key": "unlocked-world-idx", "type": "int", "value": 1},)"
    R"( {"key": "world-unlocked-till", "type": "string", "value": "-8552469988854775808"}]})";

// One run's picture of the case's frame, drawn from a fresh copy of its save.
std::filesystem::path play(const Replay& c, const std::string& tag) {
  namespace fs = std::filesystem;
  const std::string name = "replay-" + c.name + "-" + tag;
  const fs::path save = fs::path(outDir()) / (name + "-save");
  fs::remove_all(save);
  if (c.prefs.empty()) {
    apptest::seedReturningPlayer(save);
  } else {
    fs::create_directories(save);
    std::ofstream(save / "prefs.json") << c.prefs << "\n";
  }
  const fs::path shot = fs::path(outDir()) / (name + ".png");
  fs::remove(shot);
  const std::string edition = c.edition.empty() ? "" : " --edition " + c.edition;
  const int status = runGame(
      "--headless --frames " + std::to_string(c.frame + 1) + edition + " --save-dir \"" + save.string() +
          "\" --input \"" + wren::sourcePath("tests/app/data/" + c.script + ".json").string() +
          "\" --screenshot-at " + std::to_string(c.frame) + ":\"" + shot.string() + "\"",
      "game-" + name + ".log");
  EXPECT_EQ(status, 0) << gameLog("game-" + name + ".log");
  EXPECT_EQ(gameLog("game-" + name + ".log").find("game: input:"), std::string::npos)
      << gameLog("game-" + name + ".log");
  fs::remove_all(save);
  return shot;
}

class ReplayedRun : public testing::TestWithParam<Replay> {};

TEST_P(ReplayedRun, DrawsTheSameFrameTwice) {
  const Replay& c = GetParam();
  const auto first = play(c, "a");
  // The second run's fresh memory is filled with another byte: a picture made from memory nobody wrote
  // would come out otherwise.
  setenv("MALLOC_PERTURB_", "165", 1);
  const auto second = play(c, "b");
  unsetenv("MALLOC_PERTURB_");

  const Shot a = loadShot(first), b = loadShot(second);
  ASSERT_EQ(a.w, 1280) << first;
  ASSERT_EQ(b.w, 1280) << second;
  EXPECT_GT(a.count(c.colours, c.x0, c.y0, c.x1, c.y1, 20), c.atLeast) << first << " does not show it";
  int differing = 0, left = a.w, top = a.h, right = -1, bottom = -1;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      if (a.at(x, y)[0] != b.at(x, y)[0] || a.at(x, y)[1] != b.at(x, y)[1] ||
          a.at(x, y)[2] != b.at(x, y)[2]) {
        ++differing;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  EXPECT_EQ(differing, 0) << first << " and " << second << " differ within " << left << "," << top << " - "
                          << right << "," << bottom;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ReplayedRun,
    testing::Values(
        // The meadow's billboard, ahead of the car: one of the promotion's two boards.
        Replay{"billboard",
               "tumble-rocket",
               "Tumble",
               "",
               233,
               {{0x33, 0x99, 0xf2}, {0xff, 0x7a, 0x2f}},
               800,
               275,
               965,
               360,
               2000},
        // The tour's hand at the wheels tab, in its dashed frame, over the car it dressed.
        Replay{"tour-hand",
               "customization-tutorial",
               "",
               kTourNotSeen,
               120,
               {{255, 224, 189}},
               640,
               180,
               720,
               300,
               300},
        // The result's coins to tap, scattered about their places.
        Replay{"result-coins", "result-coins", "", "", 480, {{0xff, 0xb0, 0x00}}, 300, 100, 900, 420, 2000}),
    [](const testing::TestParamInfo<Replay>& info) {
      std::string n;
      for (char ch : info.param.name) n += ch == '-' ? '_' : ch;
      return n;
    });

}  // namespace
