// The menus as a small child's finger meets them, played headless at 16:9, 4:3 and a phone's 19.5:9 with the
// layout logged at each picture: every control shown takes a tap, is at least 80 px a side at the 1280 x 720
// reference size and stands clear of its neighbours; every text fits its box; a level select of one page
// shows no page arrows; the season choice's backdrop fills the screen; and every tap is answered by a sound.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/app/AppRun.hpp"
#include "tests/app/Executables.hpp"

namespace {

namespace fs = std::filesystem;

constexpr float kSmallest = 80;  // a side, in reference pixels
constexpr float kApart = 20;     // between two controls

struct Road {
  std::string name, steps;
  std::vector<int> shots;
  std::string extra = {};  // more of the game's options
};

const Road kRoads[] = {
    {"main",
     R"({"frame": 210, "click": "PlayButton"}, {"frame": 290, "click": "World Meadow"},
        {"frame": 370, "click": "Car DemoJeep"}, {"frame": 370, "click": "Bottom Buttons/Play"},
        {"frame": 450, "click": "Level 1"}, {"frame": 451, "when": "Pause Button", "control": "go", "action": "hold"},
        {"frame": 630, "when": "Winnings Box", "control": "go", "action": "release"},
        {"frame": 940, "click": "Coin Clicker/Next"})",
     {200, 280, 360, 440, 545, 900, 1290}},
    {"customisation",
     R"({"frame": 210, "click": "PlayButton"}, {"frame": 290, "click": "World Meadow"},
        {"frame": 370, "click": "Car DemoJeep"}, {"frame": 500, "click": "Tabs/Body"})",
     {490, 590}},
    {"settings",
     R"({"frame": 200, "click": "StartSettingsButton"}, {"frame": 300, "click": "Panel/Music"})",
     {290, 390}},
    {"gate",
     R"({"frame": 200, "click": "StartAboutButton"}, {"frame": 260, "click": "PrivacyPolicy"})",
     {255, 390}},
    // The brand editions' season choice: two episodes, and a season of one.
    {"seasons-orbit", R"({"frame": 210, "click": "PlayButton"})", {390}, " --edition Orbit"},
    {"seasons-sunnyside", R"({"frame": 210, "click": "PlayButton"})", {390}, " --edition Sunnyside"},
    // The brand editions' own car selects: a row of cards; a locked car's unlock popup, closed again.
    {"cars-orbit",
     R"({"frame": 210, "click": "PlayButton"}, {"frame": 290, "click": "Season OrbitRange/Panel/Play Episode"},
        {"frame": 400, "click": "CarButton0/Car"})",
     {390},
     " --edition Orbit"},
    {"cars-tumble",
     R"({"frame": 210, "click": "PlayButton"}, {"frame": 220, "click": "World TumbleMeadow"},
        {"frame": 300, "click": "CarButton1"}, {"frame": 310, "click": "CarButton3"},
        {"frame": 400, "click": "Popup/Panel/Close"}, {"frame": 410, "click": "CarSelectScreenTumble/Select"})",
     // Not pictured while the popup is open: the layout log does not see its veil, which keeps taps off
     // the screen's own controls under it.
     {290, 405},
     " --edition Tumble"},
    // The week's strip with its surprise box tile, opened from the developer console.
    {"daily",
     R"({"frame": 0, "ads": "unavailable"}, {"frame": 10, "when": "PlayButton", "console": "DailyRewards/Show screen"},
        {"frame": 40, "console": "close"}, {"frame": 400, "click": "DailyRewards/Collect"})",
     {390},
     " --dev-tools"},
};

struct Control {
  std::string path;
  float x0, y0, x1, y1;
  bool hit;
};

bool nested(const std::string& a, const std::string& b) {
  return (a.size() > b.size() && a.compare(0, b.size(), b) == 0 && a[b.size()] == '/') ||
         (b.size() > a.size() && b.compare(0, a.size(), a) == 0 && b[a.size()] == '/');
}
std::string leaf(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// The colour of a picture's pixel, from the top left; nothing when the picture cannot be read.
std::optional<SDL_Color> pixel(const fs::path& file, int x, int y) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (raw == nullptr) return std::nullopt;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  const auto* p = static_cast<const unsigned char*>(rgb->pixels) + y * rgb->pitch + x * 4;
  const SDL_Color c{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(rgb);
  return c;
}

// What a small finger would miss in one picture.
std::vector<std::string> faults(const nlohmann::json& layout) {
  const float w = layout["screen"][0].get<float>(), h = layout["screen"][1].get<float>();
  const float scale = std::min(w / 1280, h / 720);
  std::vector<Control> shown;
  for (const auto& c : layout["controls"]) {
    const auto& r = c["rect"];
    Control k{c["path"].get<std::string>(),
              r[0].get<float>(),
              r[1].get<float>(),
              r[2].get<float>(),
              r[3].get<float>(),
              c["hit"].get<bool>()};
    if (k.x1 > 0 && k.y1 > 0 && k.x0 < w && k.y0 < h) shown.push_back(k);  // wholly off: another page
  }
  std::vector<std::string> out;
  for (const auto& t : layout["texts"])
    if (!t["fits"].get<bool>())
      out.push_back("the text \"" + t["text"].get<std::string>() + "\" of " + t["path"].get<std::string>() +
                    " is cut");
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Control& a = shown[i];
    if (!a.hit) out.push_back(a.path + " takes no tap");
    if (std::min(a.x1 - a.x0, a.y1 - a.y0) / scale < kSmallest - 0.5f)
      out.push_back(a.path + " is smaller than a finger");
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Control& b = shown[j];
      // The tiles of one list (one path) are a row of like choices, set edge to edge.
      if (nested(a.path, b.path) || a.path == b.path) continue;
      const float apart =
          std::max(std::max(a.x0, b.x0) - std::min(a.x1, b.x1), std::max(a.y0, b.y0) - std::min(a.y1, b.y1));
      if (apart / scale < kApart) out.push_back(a.path + " and " + b.path + " are too close together");
    }
  }
  return out;
}

TEST(TouchTargets, EveryControlTakesAFingerAndEveryTapASound) {
  const fs::path out = fs::path(apptest::outDir()) / "touch";
  fs::create_directories(out);
  for (const Road& road : kRoads) {
    for (const auto& [shape, size] :
         {std::pair{"16x9", "1280x720"}, std::pair{"4x3", "1024x768"}, std::pair{"phone", "1560x720"}}) {
      const std::string tag = road.name + "-" + shape;
      SCOPED_TRACE(tag);
      const fs::path save = out / ("save-" + tag), input = out / (tag + ".json"),
                     layouts = out / (tag + ".jsonl"), events = out / (tag + "-events.jsonl"),
                     log = out / (tag + ".log");
      fs::remove_all(save);
      apptest::seedReturningPlayer(save);
      std::ofstream(input) << "{\"steps\": [" << road.steps << "]}\n";
      std::string shots;
      for (int f : road.shots)
        shots += " --screenshot-at " + std::to_string(f) + ":\"" +
                 (out / (tag + "-" + std::to_string(f) + ".png")).string() + "\"";
      const std::string cmd =
          "WREN_LAYOUT_LOG=\"" + layouts.string() + "\" \"" + apptest::gameExe().string() +
          "\" --headless --frames " + std::to_string(road.shots.back() + 20) + " --size " + size +
          " --save-dir \"" + save.string() + "\" --input \"" + input.string() + "\" --events \"" +
          events.string() + "\"" + road.extra + shots + " > \"" + log.string() + "\" 2>&1";
      ASSERT_EQ(std::system(cmd.c_str()), 0) << apptest::readAll(log);
      EXPECT_EQ(apptest::readAll(log).find("game: input:"), std::string::npos) << apptest::readAll(log);

      std::ifstream in(layouts);
      std::size_t n = 0;
      for (std::string line; std::getline(in, line); ++n) {
        const auto layout = nlohmann::json::parse(line);
        SCOPED_TRACE("frame " + std::to_string(layout["frame"].get<int>()));
        for (const std::string& f : faults(layout)) ADD_FAILURE() << f;
        // The demo worlds' eight levels are one page: arrows and a dot there would turn nothing.
        bool levelSelect = false;
        std::set<std::string> names;
        for (const auto& c : layout["controls"]) {
          const auto path = c["path"].get<std::string>();
          levelSelect = levelSelect || path.find("/LevelSelectScreen/") != std::string::npos;
          if (path.find("/LevelSelectScreen/") != std::string::npos) names.insert(leaf(path));
        }
        if (levelSelect) {
          EXPECT_TRUE(names.count("Level 1"));
          for (const char* paging : {"PrevPage", "NextPage", "Dot"})
            EXPECT_FALSE(names.count(paging)) << paging;
        }
      }
      EXPECT_EQ(n, road.shots.size());
      // The season choice's hills reach the bottom edge at every shape (a kept aspect left a band of sky).
      if (road.name.rfind("seasons", 0) == 0) {
        const int w = std::stoi(size),
                  h = std::stoi(std::string(size).substr(std::string(size).find('x') + 1));
        const auto c = pixel(out / (tag + "-" + std::to_string(road.shots.back()) + ".png"), w / 2, h - 4);
        ASSERT_TRUE(c.has_value());
        EXPECT_TRUE(c->g > c->r && c->g > c->b + 40)
            << "grass at the bottom, not " << int(c->r) << "," << int(c->g) << "," << int(c->b);
      }

      // Each tap that landed was heard, on its own frame.
      std::map<std::string, std::vector<std::string>> byFrame;
      std::ifstream ev(events);
      std::vector<std::pair<std::string, std::string>> clicks;
      for (std::string line; std::getline(ev, line);) {
        const auto e = nlohmann::json::parse(line);
        const std::string kind = e.value("kind", ""), frame = std::to_string(e.value("frame", -1));
        if (kind == "click") clicks.emplace_back(frame, e.value("object", ""));
        if (kind == "sound") byFrame[frame].push_back(e.value("clip", ""));
      }
      EXPECT_FALSE(clicks.empty());
      for (const auto& [frame, object] : clicks)
        EXPECT_FALSE(byFrame[frame].empty())
            << "the tap on " << object << " at frame " << frame << " made no sound";
    }
  }
}

}  // namespace
