// Every screen at every shape of screen: the game played headless at 16:9, 4:3, 2:1 and a tall window, its
// layout logged at each picture; no control leaves the screen or lies under another, no text under a control
// it is not part of, and every text fits its box. The pictures are kept for looking at.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/AppRun.hpp"
#include "tests/app/Executables.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::outDir;

struct Shape {
  const char* name;
  int w, h;
};
const Shape kShapes[] = {{"16x9", 1280, 720}, {"4x3", 960, 720}, {"2x1", 1440, 720}, {"tall", 720, 1280}};

struct Road {
  std::string name;
  std::string steps;
  std::vector<std::pair<int, const char*>> shots;  // frame, screen
  std::string prefs = {};                          // more of the returning player's saved entries
};

// The world's first car to the level and go held, as the levels' own scripted players play.
std::string levelRoad(const std::string& world, int level) {
  return R"({"frame": 210, "click": "PlayButton"}, {"frame": 290, "click": "World )" + world +
         R"("}, {"frame": 370, "click": "Car DemoJeep"}, {"frame": 370, "click": "Bottom Buttons/Play"},)"
         R"( {"frame": 530, "click": "Level )" +
         std::to_string(level) +
         R"("}, {"frame": 531, "when": "Pause Button", "control": "go", "action": "hold"})";
}
std::string worldOpen(const std::string& world, int completed = 0) {
  return R"(, {"key": "permanent|)" + world + R"(", "type": "int", "value": 1}, {"key": "completed|)" +
         world + R"(", "type": "int", "value": )" + std::to_string(completed) + "}";
}

const Road kRoads[] = {
    {"main",
     R"({"frame": 210, "click": "PlayButton"}, {"frame": 290, "click": "World Meadow"},
        {"frame": 370, "click": "Car DemoJeep"}, {"frame": 370, "click": "Bottom Buttons/Play"},
        {"frame": 530, "click": "Level 1"}, {"frame": 531, "when": "Pause Button", "control": "go", "action": "hold"})",
     {{200, "start"},
      {280, "world-select"},
      {360, "car-select"},
      {520, "level-select"},
      {625, "run"},
      {840, "result"}}},
    {"settings", R"({"frame": 200, "click": "StartSettingsButton"})", {{290, "settings"}}},
    {"box",
     R"({"frame": 210, "click": "PlayButton"}, {"frame": 290, "click": "World Meadow"},
        {"frame": 370, "click": "LotteryButton"})",
     {{450, "surprise-box"}}},
    // A level of each other world, and the race with its rivals to its result.
    {"beach", levelRoad("Beach", 1), {{625, "run-beach"}}, worldOpen("Beach")},
    {"snow", levelRoad("Snow", 1), {{625, "run-snow"}}, worldOpen("Snow")},
    {"race",
     levelRoad("Snow", 8),
     {{625, "run-race"}, {1640, "result-race-place"}, {1880, "result-race-coins"}},
     worldOpen("Snow", 7)},
    // A wrong answer shuts the gate; opened again, it says so.
    {"gate",
     R"({"frame": 200, "click": "StartAboutButton"}, {"frame": 260, "click": "PrivacyPolicy"},
        {"frame": 320, "click": "Answer"}, {"frame": 330, "click": "Answer"}, {"frame": 340, "click": "Answer"},
        {"frame": 350, "click": "Answer"}, {"frame": 400, "click": "Dialog/Buttons/Negative"}, {"frame": 460, "click": "PrivacyPolicy"})",
     {{255, "about"}, {315, "gate"}, {520, "gate-shut"}}},
};

struct Box {
  float x0, y0, x1, y1;
  std::string path;
};
Box boxOf(const nlohmann::json& item) {
  const auto& r = item["rect"];
  return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>(),
          item["path"].get<std::string>()};
}
// Under one another by more than rounding.
bool overlap(const Box& a, const Box& b) {
  return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 2 && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 2;
}
bool within(const std::string& path, const std::string& ancestor) {
  return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 &&
         path[ancestor.size()] == '/';
}
std::string parentOf(const std::string& path) {
  return path.substr(0, path.rfind('/'));
}
// A text and a control are one widget when one holds the other or they are side by side in one object (a
// card's face and its label).
bool oneWidget(const std::string& text, const std::string& control) {
  return within(text, control) || within(control, text) || parentOf(text) == parentOf(control);
}

// What is wrong with the layout of one picture.
std::vector<std::string> faults(const nlohmann::json& layout) {
  std::vector<std::string> out;
  const float w = layout["screen"][0].get<float>(), h = layout["screen"][1].get<float>();
  std::vector<Box> controls, texts;
  for (const auto& c : layout["controls"]) {
    // Wholly off the screen is not shown (a carousel's other pages); partly off is cut off.
    const Box b = boxOf(c);
    if (b.x1 > 0 && b.y1 > 0 && b.x0 < w && b.y0 < h) controls.push_back(b);
  }
  for (const auto& t : layout["texts"]) {
    texts.push_back(boxOf(t));
    if (!t["fits"].get<bool>())
      out.push_back("the text \"" + t["text"].get<std::string>() + "\" of " + texts.back().path +
                    " does not fit its box");
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Box& a = controls[i];
    if (a.x0 < -1 || a.y0 < -1 || a.x1 > w + 1 || a.y1 > h + 1) out.push_back(a.path + " leaves the screen");
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const Box& b = controls[j];
      if (overlap(a, b) && !within(a.path, b.path) && !within(b.path, a.path))
        out.push_back(a.path + " and " + b.path + " lie on one another");
    }
    for (const Box& t : texts)
      if (overlap(a, t) && !oneWidget(t.path, a.path))
        out.push_back("the text of " + t.path + " lies under " + a.path);
  }
  return out;
}

TEST(ScreenLayouts, EveryScreenFitsEveryShapeOfScreen) {
  const fs::path out = fs::path(outDir()) / "layouts";
  fs::create_directories(out);
  for (const Road& road : kRoads) {
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(road.name + " at " + shape.name);
      const std::string tag = road.name + "-" + shape.name;
      const fs::path save = out / ("save-" + tag), input = out / (tag + ".json"),
                     log = out / (tag + ".jsonl");
      fs::remove_all(save);
      apptest::seedReturningPlayer(save, road.prefs);
      std::ofstream(input) << "{\"steps\": [" << road.steps << "]}\n";
      int last = 0;
      std::string shots;
      for (const auto& [frame, screen] : road.shots) {
        shots += " --screenshot-at " + std::to_string(frame) + ":\"" +
                 (out / (std::string(screen) + "-" + shape.name + ".png")).string() + "\"";
        last = std::max(last, frame);
      }
      const std::string cmd = "WREN_LAYOUT_LOG=\"" + log.string() + "\" \"" + apptest::gameExe().string() +
                              "\" --headless --frames " + std::to_string(last) + " --size " +
                              std::to_string(shape.w) + "x" + std::to_string(shape.h) + " --save-dir \"" +
                              save.string() + "\" --input \"" + input.string() + "\"" + shots + " > \"" +
                              (out / (tag + ".log")).string() + "\" 2>&1";
      ASSERT_EQ(std::system(cmd.c_str()), 0) << apptest::gameLog("layouts/" + tag + ".log");
      EXPECT_EQ(apptest::gameLog("layouts/" + tag + ".log").find("game: input:"), std::string::npos)
          << apptest::gameLog("layouts/" + tag + ".log");
      std::ifstream in(log);
      std::size_t n = 0;
      for (std::string line; std::getline(in, line); ++n) {
        ASSERT_LT(n, road.shots.size());
        SCOPED_TRACE(road.shots[n].second);
        const auto layout = nlohmann::json::parse(line);
        EXPECT_EQ(layout["screen"][0].get<int>(), shape.w);
        // The race result's place page is a picture and two texts alone.
        EXPECT_FALSE(layout["controls"].empty() && layout["texts"].empty())
            << "a screen with something on it";
        for (const std::string& f : faults(layout)) ADD_FAILURE() << f;
      }
      EXPECT_EQ(n, road.shots.size());
    }
  }
}

}  // namespace
