// The world select screen of the running game, headless at 1280x720 on both renderers, draws at most one
// and a half screens of pixels a frame while its open card bounces (the menus' budget), and shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/PixelBuffer.hpp"
#include "tests/app/AppRun.hpp"
#include "tests/app/Executables.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::outDir;

TEST(WorldSelectFill, TheScreenDrawsAtMostOneAndAHalfScreensOfPixelsOnBothRenderers) {
  const std::string out = outDir();
  const fs::path input = fs::path(out) / "world-select-fill.json";
  std::ofstream(input) << R"({"steps": [{"frame": 210, "click": "PlayButton"}]})";
  for (const char* renderer : {"accelerated", "software"}) {
    SCOPED_TRACE(renderer);
    const std::string name = std::string("world-select-fill-") + renderer;
    const fs::path save = fs::path(out) / (name + "-save");
    fs::remove_all(save);
    apptest::seedReturningPlayer(save);
    const std::string trace = out + "/" + name + ".trace";
    const std::string shot = out + "/" + name + ".png";
    // Whole frames: the software renderer would otherwise redraw only the bouncing card.
    const std::string env = std::string("WREN_KEEP_SCREEN=0 ") +
                            (std::string(renderer) == "software" ? "WREN_HEADLESS_RENDERER=software " : "");
    // A second of the screen, past its way in: the bounce goes from rest to its top.
    const std::string cmd = env + "WREN_FRAME_TRACE=\"" + trace + "\" WREN_DRAW_FRAMES_FROM=280 \"" +
                            apptest::gameExe().string() +
                            "\" --headless --frames 340 --size 1280x720 --save-dir \"" + save.string() +
                            "\" --input \"" + input.string() + "\" --screenshot-at 300:\"" + shot +
                            "\" > \"" + out + "/" + name + ".log\" 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << apptest::gameLog(name + ".log");
    double most = 0, least = 1e9;
    int drawn = 0;
    for (const apptest::TracedFrame& f : apptest::readFrameTrace(trace)) {
      if (f.frame < 280 || !f.drawn) continue;
      ++drawn;
      most = std::max(most, f.screens);
      least = std::min(least, f.screens);
    }
    EXPECT_EQ(drawn, 60);
    EXPECT_LE(most, 1.5);
    EXPECT_GE(least, 1.0);  // every pixel drawn at least once
    // The screen itself, not an empty frame: the sky, the hills and a card's picture are where they belong.
    const auto p = engine::PixelBuffer::load(shot);
    ASSERT_EQ(p.width, 1280);
    auto at = [&](int x, int y) {
      const std::uint8_t* q = p.at(x, y);
      return std::string{char(q[0] / 16), char(q[1] / 16), char(q[2] / 16)};
    };
    EXPECT_EQ(at(5, 5), (std::string{147 / 16, 218 / 16, 246 / 16}));  // sky
    EXPECT_EQ(at(5, 715), at(640, 715));                               // the front hill along the bottom
    EXPECT_NE(at(5, 715), at(5, 5));
  }
}

}  // namespace
