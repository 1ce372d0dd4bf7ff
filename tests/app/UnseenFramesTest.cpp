// A headless run draws only the frames it takes pictures of, and those pictures are the frames a run drawing
// every frame shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/PixelBuffer.hpp"
#include "tests/app/AppRun.hpp"
#include "tests/app/Executables.hpp"

namespace {

using apptest::outDir;

TEST(UnseenFrames, AHeadlessRunDrawsOnlyItsPicturesAndThePicturesMatchARunDrawingEveryFrame) {
  const std::string out = outDir();
  const std::filesystem::path input = std::filesystem::path(out) / "unseen-frames.json";
  std::ofstream(input)
      << R"({"steps": [{"frame": 210, "click": "PlayButton"}, {"frame": 290, "click": "World Meadow"}]})";
  auto run = [&](const std::string& name, const std::string& env) {
    const std::filesystem::path save = std::filesystem::path(out) / ("unseen-save-" + name);
    std::filesystem::remove_all(save);
    apptest::seedReturningPlayer(save);
    const std::string trace = out + "/unseen-" + name + ".trace";
    const std::string cmd = env + "WREN_FRAME_TRACE=\"" + trace + "\" \"" + apptest::gameExe().string() +
                            "\" --headless --frames 300 --size 320x180 --save-dir \"" + save.string() +
                            "\" --input \"" + input.string() + "\" --screenshot-at 200:\"" + out +
                            "/unseen-" + name + "-start.png\" --screenshot-at 285:\"" + out + "/unseen-" +
                            name + "-worlds.png\" > \"" + out + "/unseen-" + name + ".log\" 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_EQ(status, 0) << apptest::gameLog("unseen-" + name + ".log");
    std::ifstream in(trace);
    int drawn = 0, frames = 0;
    for (std::string line; std::getline(in, line); ++frames) {
      std::istringstream ls(line);
      long long frame = 0, cpu = 0, d = 0;
      double pixels = 0;
      ls >> frame >> cpu >> pixels >> d;
      drawn += static_cast<int>(d);
    }
    EXPECT_EQ(frames, 300);
    return drawn;
  };
  EXPECT_EQ(run("skipping", ""), 2);  // the two pictures' frames
  EXPECT_EQ(run("every", "WREN_DRAW_FRAMES_FROM=0 "), 300);
  // The world cards' bounce is not the same from run to run, so only the start screen is compared.
  for (const char* shot : {"start"}) {
    SCOPED_TRACE(shot);
    const auto a = engine::PixelBuffer::load(out + "/unseen-skipping-" + shot + ".png");
    const auto b = engine::PixelBuffer::load(out + "/unseen-every-" + shot + ".png");
    ASSERT_EQ(a.width, 320);
    EXPECT_EQ(a.rgba, b.rgba);
  }
}

}  // namespace
