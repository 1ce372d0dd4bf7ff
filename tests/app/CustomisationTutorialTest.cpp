// The customisation screen's first-visit tutorial in the running game: the screen is darkened except for
// the holes over the car and over what the hand points at (first the tab, then the part's tile).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

using apptest::gameLog;
using apptest::loadShot;
using apptest::outDir;
using apptest::readEvents;
using apptest::runGame;
using apptest::Shot;

// How many pixels of the box have the hand's skin colour.
int skin(const Shot& s, int x0, int y0, int x1, int y1) {
  return s.count({{255, 224, 189}}, x0, y0, x1, y1, 11);
}

// A returning player who has not had the tour: the jeep's customisation opens with it. The hand points at
// the wheels tab inside its hole, and after the tab's tap at the free wheel's tile inside the moving hole;
// the car stays bright in its own hole while the rest of the screen is veiled.
TEST(CustomisationTutorial, TheHandPointsAtTheTabAndThenAtThePartThroughHolesInTheVeil) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "customization-tutorial-save";
  fs::remove_all(save);
  fs::create_directories(save);
  std::ofstream(save / "prefs.json")
      << R"({"format": 1, "prefs": [{"key": "races-since-installation", "type": "int", "value": 1},)"
         R"( {"key": "unlocked-world-idx", "type": "int", "value": 1},)"
         R"( {"key": "world-unlocked-till", "type": "string", "value": "-8552469988854775808"}]})"
      << "\n";
  const std::string tab = outDir() + "/customisation-tutorial-tab.png";
  const std::string tile = outDir() + "/customisation-tutorial-tile.png";
  const std::string events = outDir() + "/customization-tutorial.jsonl";
  const std::string log = "game-customization-tutorial.log";
  ASSERT_EQ(runGame("--headless --frames 300 --save-dir \"" + save.string() + "\" --input \"" +
                        (wren::sourcePath("tests/app/data") / "customization-tutorial.json").string() +
                        "\" --events \"" + events + "\" --screenshot-at 120:\"" + tab +
                        "\" --screenshot-at 260:\"" + tile + "\"",
                    log),
            0)
      << gameLog(log);
  EXPECT_EQ(readEvents(events).screens, (std::vector<std::string>{"Loading", "Start", "World Select",
                                                                  "Car Select", "Car Customization"}));

  const Shot a = loadShot(tab);
  ASSERT_EQ(a.w, 1280) << tab;
  // The veil is dark; the tab's hole and the car's hole are not.
  const int veil = a.light(1000, 120);
  EXPECT_LT(veil, 300);
  EXPECT_GT(a.light(625, 160), veil + 200);  // inside the hole around the wheels tab
  EXPECT_GT(a.light(260, 300), veil + 200);  // inside the car's hole
  EXPECT_GT(skin(a, 640, 180, 720, 300), 300) << "no hand at the tab";

  const Shot b = loadShot(tile);
  ASSERT_EQ(b.w, 1280) << tile;
  EXPECT_GT(b.light(640, 340), veil + 200);  // inside the hole around the free wheel's tile
  EXPECT_LT(b.light(900, 470), 300);         // the rest of the part list is veiled
  EXPECT_GT(skin(b, 660, 330, 740, 430), 300) << "no hand at the tile";
  EXPECT_LT(skin(b, 640, 180, 720, 300), 20) << "the hand left the tab";
  fs::remove_all(save);
}

}  // namespace
