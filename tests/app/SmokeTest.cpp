// Runs the game executable headless and looks at the picture it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/PixelBuffer.hpp"
#include "SourceDir.hpp"

namespace {

std::string outDir() {
  const char* out = std::getenv("WREN_TEST_OUT");
  std::filesystem::path p = out ? out : "test-out";
  std::filesystem::create_directories(p);
  return p.string();
}

int runGame(const std::string& args) {
  const std::string cmd =
      std::string("\"") + WREN_GAME_EXE + "\" " + args + " > \"" + outDir() + "/game.log\" 2>&1";
  return std::system(cmd.c_str());
}

TEST(Game, HeadlessRunWritesAScreenshotOfTheFirstScene) {
  const std::string shot = outDir() + "/game-first-scene.png";
  std::filesystem::remove(shot);
  const std::string data = std::string(WREN_SOURCE_DIR) + "/tests/app/data";
  ASSERT_EQ(
      runGame("--headless --frames 3 --size 320x180 --data \"" + data + "\" --screenshot \"" + shot + "\""),
      0);
  ASSERT_TRUE(std::filesystem::exists(shot));
  engine::PixelBuffer png = engine::PixelBuffer::load(shot);
  EXPECT_EQ(png.width, 320);
  EXPECT_EQ(png.height, 180);
  // The first scene's camera clears to its green.
  const std::uint8_t* p = png.at(160, 90);
  EXPECT_NEAR(p[0], 51, 2);
  EXPECT_NEAR(p[1], 153, 2);
  EXPECT_NEAR(p[2], 51, 2);
}

TEST(Game, HeadlessRunOnTheGameData) {
  const std::string shot = outDir() + "/game-assets.png";
  std::filesystem::remove(shot);
  ASSERT_EQ(runGame("--headless --frames 2 --data \"" + std::string(WREN_SOURCE_DIR) +
                    "/Assets\" --screenshot \"" + shot + "\""),
            0);
  engine::PixelBuffer png = engine::PixelBuffer::load(shot);
  EXPECT_EQ(png.width, 1280);
  EXPECT_EQ(png.height, 720);
}

TEST(Game, BadOptionsAreRefused) {
  EXPECT_NE(runGame("--frames"), 0);
  EXPECT_NE(runGame("--frames many"), 0);
  EXPECT_NE(runGame("--size 12"), 0);
  EXPECT_NE(runGame("--bogus"), 0);
}

}  // namespace
