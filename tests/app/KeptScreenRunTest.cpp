// The running game on the software renderer redraws only what changed from one frame to the next: the menus
// it walks through look exactly as when every frame is drawn whole, and a still menu draws next to nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/AppRun.hpp"
#include "tests/app/Executables.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::outDir;

struct MenuWalk {
  std::vector<apptest::Shot> shots;
  double stillScreens = 0;  // pixels a frame on the still start screen, in screens
};

// Start, world select, car select, level select; every frame from 140 on is drawn.
MenuWalk walkTheMenus(const std::string& name, bool keep) {
  const std::string out = outDir();
  const fs::path input = fs::path(out) / (name + ".json");
  std::ofstream(input) << R"({"steps": [{"frame": 210, "click": "PlayButton"},
    {"frame": 290, "click": "World Meadow"}, {"frame": 370, "click": "Car DemoJeep"},
    {"frame": 370, "click": "Bottom Buttons/Play"}]})";
  const fs::path save = fs::path(out) / (name + "-save");
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  const std::string trace = out + "/" + name + ".trace";
  // Still screens, each after a change of screen drawn in parts, and world select's card as it bounces.
  const int frames[] = {200, 230, 260, 380, 440};
  std::string shots;
  for (int f : frames)
    shots += " --screenshot-at " + std::to_string(f) + ":\"" + out + "/" + name + "-" + std::to_string(f) +
             ".png\"";
  const std::string cmd =
      std::string("WREN_HEADLESS_RENDERER=software ") + (keep ? "" : "WREN_KEEP_SCREEN=0 ") +
      "WREN_FRAME_TRACE=\"" + trace + "\" WREN_DRAW_FRAMES_FROM=140 \"" + apptest::gameExe().string() +
      "\" --headless --frames 442 --size 1280x720 --save-dir \"" + save.string() + "\" --input \"" +
      input.string() + "\"" + shots + " > \"" + out + "/" + name + ".log\" 2>&1";
  MenuWalk r;
  if (std::system(cmd.c_str()) != 0) {
    ADD_FAILURE() << apptest::gameLog(name + ".log");
    return r;
  }
  for (int f : frames)
    r.shots.push_back(apptest::loadShot(out + "/" + name + "-" + std::to_string(f) + ".png"));
  int n = 0;
  for (const apptest::TracedFrame& f : apptest::readFrameTrace(trace)) {
    if (f.frame < 170 || f.frame >= 200 || !f.drawn) continue;
    r.stillScreens += f.screens;
    ++n;
  }
  if (n > 0) r.stillScreens /= n;
  fs::remove_all(save);
  return r;
}

TEST(KeptScreenRun, TheMenusLookAsDrawnWholeAndAStillOneDrawsNextToNothing) {
  const MenuWalk kept = walkTheMenus("kept-screen-run", true);
  const MenuWalk whole = walkTheMenus("whole-screen-run", false);
  ASSERT_EQ(kept.shots.size(), 5u);
  ASSERT_EQ(whole.shots.size(), 5u);
  for (std::size_t i = 0; i < kept.shots.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(kept.shots[i].w, 1280);
    EXPECT_TRUE(kept.shots[i].rgb == whole.shots[i].rgb);
  }
  EXPECT_LT(kept.stillScreens, 0.05);
  EXPECT_GE(whole.stillScreens, 1.0);
}

}  // namespace
