// The customisation screen's first-visit tutorial in the running game: the screen is darkened except for
// the holes over the car and over what the hand points at (first the tab, then the part's tile).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

using apptest::gameLog;
using apptest::outDir;
using apptest::readEvents;
using apptest::runGame;

struct Shot {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  // Brightness (0..765) of the pixel at (x, y), from the top left.
  int light(int x, int y) const {
    const auto* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
    return p[0] + p[1] + p[2];
  }
  // How many pixels of the box have the hand's skin colour.
  int skin(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const auto* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
        n += std::abs(p[0] - 255) < 12 && std::abs(p[1] - 224) < 12 && std::abs(p[2] - 189) < 12;
      }
    return n;
  }
};

Shot load(const std::string& file) {
  Shot s;
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (raw == nullptr) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(raw);
  s.w = c->w;
  s.h = c->h;
  s.rgb.resize(static_cast<std::size_t>(s.w) * s.h * 3);
  for (int y = 0; y < s.h; ++y)
    std::memcpy(&s.rgb[static_cast<std::size_t>(y) * s.w * 3],
                static_cast<unsigned char*>(c->pixels) + y * c->pitch, static_cast<std::size_t>(s.w) * 3);
  SDL_FreeSurface(c);
  return s;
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

  const Shot a = load(tab);
  ASSERT_EQ(a.w, 1280) << tab;
  // The veil is dark; the tab's hole and the car's hole are not.
  const int veil = a.light(1000, 120);
  EXPECT_LT(veil, 300);
  EXPECT_GT(a.light(625, 160), veil + 200);  // inside the hole around the wheels tab
  EXPECT_GT(a.light(260, 300), veil + 200);  // inside the car's hole
  EXPECT_GT(a.skin(640, 180, 720, 300), 300) << "no hand at the tab";

  const Shot b = load(tile);
  ASSERT_EQ(b.w, 1280) << tile;
  EXPECT_GT(b.light(640, 340), veil + 200);  // inside the hole around the free wheel's tile
  EXPECT_LT(b.light(900, 470), 300);         // the rest of the part list is veiled
  EXPECT_GT(b.skin(660, 330, 740, 430), 300) << "no hand at the tile";
  EXPECT_LT(b.skin(640, 180, 720, 300), 20) << "the hand left the tab";
  fs::remove_all(save);
}

}  // namespace
