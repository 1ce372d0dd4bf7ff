// The game as a player starts it: SDL's own video driver, here on a virtual X display, a real window and
// frames drawn into it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/render/PixelBuffer.hpp"

namespace {

namespace fs = std::filesystem;

fs::path outDir() {
  const char* out = std::getenv("WREN_TEST_OUT");
  fs::path p = out ? out : "test-out";
  fs::create_directories(p);
  return p;
}

TEST(Window, TheGameOpensAWindowOnAnXDisplayAndDrawsItsScreens) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "xvfb-run is missing (Debian's xvfb, installed by scripts/setup.sh): no window test";
  }
  const fs::path out = outDir();
  const fs::path shot = out / "window-loading.png";
  const fs::path later = out / "window-world-select.png";
  const fs::path events = out / "window-events.jsonl";
  const fs::path save = out / "window-save";
  const fs::path log = out / "game-window.log";
  fs::remove(shot);
  fs::remove(later);
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  // The test environment's dummy drivers are dropped: the game picks its drivers as on a player's machine.
  // Leak checking is off in this one run: the system's display and sound drivers, loaded and unloaded by
  // the libraries, leave blocks no stack can name; the headless runs check the game's own.
  const std::string cmd =
      "env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 "
      "xvfb-run -a -s \"-screen 0 1280x720x24\" \"" +
      apptest::gameExe().string() + "\" --save-dir \"" + save.string() + "\" --input \"" +
      wren::sourcePath("tests/app/data/window-quit.json").string() + "\" --events \"" + events.string() +
      "\" --screenshot-at 8:\"" + shot.string() + "\" --screenshot-at 140:\"" + later.string() + "\" > \"" +
      log.string() + "\" 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << apptest::readAll(log);

  // The screens came up in the window, from the loader to the world select the script's click opens.
  const std::string shown = apptest::readAll(events);
  EXPECT_NE(shown.find("\"name\":\"Start\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("\"name\":\"World Select\""), std::string::npos) << shown;

  for (const fs::path& file : {shot, later}) {
    SCOPED_TRACE(file.string());
    ASSERT_TRUE(fs::exists(file)) << apptest::readAll(log);
    const engine::PixelBuffer png = engine::PixelBuffer::load(file.string());
    EXPECT_EQ(png.width, 1280);
    EXPECT_EQ(png.height, 720);
    // Not a blank or one-colour window: the loader's title and bar, the menu's sky, ground, art and text.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < png.height; y += 4)
      for (int x = 0; x < png.width; x += 4) {
        const std::uint8_t* p = png.at(x, y);
        colours.insert(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
      }
    EXPECT_GT(colours.size(), 50u);
  }
  fs::remove_all(save);
}

}  // namespace
