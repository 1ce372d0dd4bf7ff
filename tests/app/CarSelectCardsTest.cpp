// The car select screen of the running game at 4:3, 16:9 and 19.5:9, as a returning player sees it: the car
// fills its card, no card of another page shows cut at the screen's edge, and while the next car's wait runs
// a clock stands beside the time, gone once the car is ready. The brand editions' own car selects alike: a
// card for each of the world's cars and no empty one, each car filling its card, the lock inside its card.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.hpp"
#include "tests/app/AppRun.hpp"
#include "tests/app/Executables.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::outDir;

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
};
Box boxOf(const nlohmann::json& rect) {
  return {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
}
bool contains(const std::string& path, const std::string& part) {
  return path.find(part) != std::string::npos;
}

// The union of the rects of the log's `list` whose path holds `part`.
std::optional<Box> unionOf(const nlohmann::json& list, const std::string& part) {
  std::optional<Box> out;
  for (const auto& item : list) {
    if (!contains(item["path"].get<std::string>(), part)) continue;
    const Box b = boxOf(item["rect"]);
    if (!out) out = b;
    out->x0 = std::min(out->x0, b.x0);
    out->y0 = std::min(out->y0, b.y0);
    out->x1 = std::max(out->x1, b.x1);
    out->y1 = std::max(out->y1, b.y1);
  }
  return out;
}

// The controls, texts and sprites under `part` that the screen's edge cuts: partly on, partly off.
std::vector<std::string> cutByTheEdge(const nlohmann::json& layout, const std::string& part = "/Carousel/") {
  const float w = layout["screen"][0].get<float>();
  std::vector<std::string> out;
  for (const char* list : {"controls", "texts", "sprites"})
    for (const auto& item : layout[list]) {
      const std::string path = item["path"].get<std::string>();
      if (!contains(path, part)) continue;
      const Box b = boxOf(item["rect"]);
      const bool on = b.x1 > 1 && b.x0 < w - 1, whole = b.x0 >= -1 && b.x1 <= w + 1;
      if (on && !whole) out.push_back(path);
    }
  return out;
}

// Pixels at the screen's left and right edges, in the carousel's band, that are not the sky behind it: a card
// of another page peeking in.
int edgePixelsNotSky(const engine::PixelBuffer& p) {
  int out = 0;
  for (int y = p.height * 30 / 100; y < p.height * 72 / 100; ++y)
    for (int x : {0, 1, 2, p.width - 3, p.width - 2, p.width - 1}) {
      const std::uint8_t* q = p.at(x, y);
      if (std::abs(q[0] - 115) > 6 || std::abs(q[1] - 204) > 6 || std::abs(q[2] - 255) > 6) ++out;
    }
  return out;
}

// Pixels of the clock's yellow bells in the upper part of the time's row (above the next car's preview,
// which may have yellow of its own), and the rightmost of them.
struct Bells {
  int count = 0;
  int rightmost = -1;
};
Bells bellsIn(const engine::PixelBuffer& p, const Box& row) {
  Bells out;
  const int top = std::max(0, static_cast<int>(p.height - row.y1)),
            bottom = std::min(p.height, static_cast<int>(p.height - row.y0 - row.height() / 3));
  for (int y = top; y < bottom; ++y)
    for (int x = std::max(0, static_cast<int>(row.x0) - 80); x < std::min(p.width, static_cast<int>(row.x1));
         ++x) {
      const std::uint8_t* q = p.at(x, y);
      if (q[0] > 235 && q[1] > 170 && q[1] < 215 && q[2] < 70) {
        ++out.count;
        out.rightmost = std::max(out.rightmost, x);
      }
    }
  return out;
}

struct Shape {
  const char* name;
  int w, h;
};

TEST(CarSelectCards, CarsFillTheirCardsNoOtherPagePeeksInAndTheWaitShowsAClock) {
  const fs::path out = fs::path(outDir()) / "car-select-cards";
  fs::create_directories(out);
  const fs::path input = out / "input.json";
  // The car select, then the unlock page while its wait runs, then past the wait.
  std::ofstream(input) << R"({"steps": [
    {"frame": 0, "clock": "2026-12-24T09:00:00Z"},
    {"frame": 210, "click": "PlayButton"}, {"frame": 290, "click": "World Meadow"},
    {"frame": 410, "click": "NextPage"},
    {"frame": 560, "clock": "2026-12-24T16:00:00Z"}]})";
  const Shape shapes[] = {{"4x3", 960, 720}, {"16x9", 1280, 720}, {"19.5x9", 1560, 720}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const std::string tag = shape.name;
    const fs::path save = out / ("save-" + tag), log = out / (tag + ".jsonl");
    fs::remove_all(save);
    apptest::seedReturningPlayer(save);
    const auto shot = [&](const char* what) {
      return (out / (std::string(what) + "-" + tag + ".png")).string();
    };
    const std::string cmd = "WREN_LAYOUT_LOG=\"" + log.string() + "\" \"" + apptest::gameExe().string() +
                            "\" --headless --frames 640 --size " + std::to_string(shape.w) + "x" +
                            std::to_string(shape.h) + " --save-dir \"" + save.string() + "\" --input \"" +
                            input.string() + "\" --screenshot-at 400:\"" + shot("cars") +
                            "\" --screenshot-at 540:\"" + shot("waiting") + "\" --screenshot-at 630:\"" +
                            shot("ready") + "\" > \"" + (out / (tag + ".log")).string() + "\" 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << apptest::gameLog("car-select-cards/" + tag + ".log");
    ASSERT_EQ(apptest::gameLog("car-select-cards/" + tag + ".log").find("game: input:"), std::string::npos)
        << apptest::gameLog("car-select-cards/" + tag + ".log");
    std::vector<nlohmann::json> layouts;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) layouts.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(layouts.size(), 3u);

    // The car is the card's subject: across most of it, over half its height, and inside it.
    const auto& cars = layouts[0];
    const auto card = unionOf(cars["controls"], "/Car DemoJeep");
    const auto car = unionOf(cars["sprites"], "/Car DemoJeep/");
    ASSERT_TRUE(card && car) << cars.dump();
    EXPECT_GE(car->width(), 0.8f * card->width());
    EXPECT_GE(car->height(), 0.5f * card->height());
    EXPECT_TRUE(car->x0 >= card->x0 && car->x1 <= card->x1 && car->y0 >= card->y0 && car->y1 <= card->y1)
        << "the car leaves its card";
    // Its name stays under the car, inside the card.
    const auto name = unionOf(cars["texts"], "/Car DemoJeep/Name");
    ASSERT_TRUE(name);
    EXPECT_LE(name->y1, car->y0 + 2);
    EXPECT_GE(name->y0, card->y0);

    for (std::size_t i = 0; i < layouts.size(); ++i)
      for (const std::string& cut : cutByTheEdge(layouts[i])) ADD_FAILURE() << "picture " << i << ": " << cut;
    for (const char* what : {"cars", "waiting", "ready"})
      EXPECT_EQ(edgePixelsNotSky(engine::PixelBuffer::load(shot(what))), 0) << what << ": a card at the edge";

    // The time's row: a clock beside the time while the wait runs, none once the car is ready.
    const auto row = unionOf(layouts[1]["texts"], "CarUnlockPage/Background/Time");
    ASSERT_TRUE(row) << layouts[1].dump();
    const Bells waiting = bellsIn(engine::PixelBuffer::load(shot("waiting")), *row);
    EXPECT_GT(waiting.count, 60) << "no clock beside the time";
    EXPECT_LT(waiting.rightmost, (row->x0 + row->x1) / 2) << "the clock stands left of the time";
    const auto readyRow = unionOf(layouts[2]["texts"], "CarUnlockPage/Background/Time");
    ASSERT_TRUE(readyRow);
    EXPECT_TRUE(unionOf(layouts[2]["controls"], "CarUnlockPage/Background/TapToUnlock"))
        << "the car is ready";
    EXPECT_EQ(bellsIn(engine::PixelBuffer::load(shot("ready")), *readyRow).count, 0);
  }
}

// The brand editions' car selects (a fixed row of cards, no pages, no timed unlock).
struct BrandScreen {
  const char* name;
  const char* edition;
  const char* steps;
  const char* screen;       // the screen object's path part
  const char* cardLeaf;     // a card's tap target under ".../Row/CarButtonN", "" when it is the button itself
  int cars;                 // the world's cars
  std::vector<int> locked;  // the cards of locked cars
  bool centred;             // an unlocked card shows its car and name in its middle (no buttons under them)
};

// The sprites' union of each card, by the card's path.
struct Card {
  std::string path;
  Box box;
};
std::vector<Card> cardsOf(const nlohmann::json& layout, const BrandScreen& s) {
  std::vector<Card> out;
  for (const auto& c : layout["controls"]) {
    const std::string path = c["path"].get<std::string>();
    if (!contains(path, std::string(s.screen) + "/Row/CarButton")) continue;
    const std::string leaf = path.substr(path.rfind('/') + 1);
    if (*s.cardLeaf ? leaf != s.cardLeaf : leaf.rfind("CarButton", 0) != 0) continue;
    out.push_back({path, boxOf(c["rect"])});
  }
  return out;
}

// Pixels that are not sky in a thin band just above a box: something of the card standing out of it.
int notSkyAbove(const engine::PixelBuffer& p, const Box& b) {
  int out = 0;
  for (int y = static_cast<int>(p.height - b.y1) - 7; y < static_cast<int>(p.height - b.y1) - 2; ++y)
    for (int x = static_cast<int>(b.x0) + 4; x < static_cast<int>(b.x1) - 4; ++x) {
      if (y < 0 || x < 0 || x >= p.width) continue;
      const std::uint8_t* q = p.at(x, y);
      if (std::abs(q[0] - 115) > 6 || std::abs(q[1] - 204) > 6 || std::abs(q[2] - 255) > 6) ++out;
    }
  return out;
}

TEST(CarSelectCards, BrandCarSelectsShowACardForEachCarAndTheCarFillsIt) {
  const fs::path out = fs::path(outDir()) / "car-select-brand";
  fs::create_directories(out);
  const BrandScreen screens[] = {
      {"orbit",
       "Orbit",
       R"({"frame": 10, "click": "PlayButton"}, {"frame": 70, "click": "Season OrbitRange/Panel/Play Episode"})",
       "/CarSelectScreenORB",
       "Car",
       3,
       {},
       true},
      {"tumble",
       "Tumble",
       R"({"frame": 10, "click": "PlayButton"}, {"frame": 11, "click": "World TumbleMeadow"})",
       "/CarSelectScreenTumble",
       "",
       4,
       {2, 3},
       false},
      // One runner, four buttons in the template.
      {"tumble-run",
       "Tumble",
       R"({"frame": 10, "click": "PlayButton"}, {"frame": 11, "click": "World TumbleRun"})",
       "/CarSelectScreenTumble",
       "",
       1,
       {},
       false},
  };
  const Shape shapes[] = {{"4x3", 960, 720}, {"16x9", 1280, 720}, {"19.5x9", 1560, 720}};
  for (const BrandScreen& s : screens)
    for (const Shape& shape : shapes) {
      const std::string tag = std::string(s.name) + "-" + shape.name;
      SCOPED_TRACE(tag);
      const fs::path save = out / ("save-" + tag), log = out / (tag + ".jsonl"),
                     input = out / (tag + ".json");
      const std::string shot = (out / (tag + ".png")).string();
      fs::remove_all(save);
      apptest::seedReturningPlayer(save);
      std::ofstream(input) << "{\"steps\": [" << s.steps << "]}";
      const std::string cmd = "WREN_LAYOUT_LOG=\"" + log.string() + "\" \"" + apptest::gameExe().string() +
                              "\" --headless --frames 170 --edition " + s.edition + " --size " +
                              std::to_string(shape.w) + "x" + std::to_string(shape.h) + " --save-dir \"" +
                              save.string() + "\" --input \"" + input.string() + "\" --screenshot-at 150:\"" +
                              shot + "\" > \"" + (out / (tag + ".log")).string() + "\" 2>&1";
      const std::string gameLog = "car-select-brand/" + tag + ".log";
      ASSERT_EQ(std::system(cmd.c_str()), 0) << apptest::gameLog(gameLog);
      ASSERT_EQ(apptest::gameLog(gameLog).find("game: input:"), std::string::npos)
          << apptest::gameLog(gameLog);
      std::ifstream in(log);
      std::string line;
      ASSERT_TRUE(std::getline(in, line));
      const auto layout = nlohmann::json::parse(line);

      // A card for each car; a card without one would offer a lock and buttons that buy nothing.
      const auto cards = cardsOf(layout, s);
      EXPECT_EQ(cards.size(), static_cast<std::size_t>(s.cars)) << layout.dump();
      for (const Card& card : cards) {
        SCOPED_TRACE(card.path);
        const auto car = unionOf(layout["sprites"], card.path + "/");
        if (!car) {
          ADD_FAILURE() << "a card without its car";
          continue;
        }
        // Fitted, kept in proportion: it fills its card one way or the other.
        EXPECT_GE(std::max(car->width() / card.box.width(), car->height() / card.box.height()), 0.75f);
        EXPECT_TRUE(car->x0 >= card.box.x0 - 1 && car->x1 <= card.box.x1 + 1 && car->y0 >= card.box.y0 - 1 &&
                    car->y1 <= card.box.y1 + 1)
            << "the car leaves its card";
        // A name stays inside the card, under the car.
        if (const auto name = unionOf(layout["texts"], card.path + "/Name")) {
          EXPECT_LE(name->y1, car->y0 + 2);
          EXPECT_GE(name->y0, card.box.y0);
        }
      }
      // The picked car's large picture, when the screen has one: the car is its subject, well taller than
      // its name's line, and stands above the name.
      if (const auto name = unionOf(layout["texts"], std::string(s.screen) + "/Preview/Name")) {
        const auto car = unionOf(layout["sprites"], std::string(s.screen) + "/Preview/");
        ASSERT_TRUE(car);
        EXPECT_GE(car->height(), 3 * name->height());
        EXPECT_GE(car->y0, name->y1 - 2);
      }

      const auto picture = engine::PixelBuffer::load(shot);
      for (const int i : s.locked) {
        ASSERT_LT(static_cast<std::size_t>(i), cards.size());
        EXPECT_EQ(notSkyAbove(picture, cards[static_cast<std::size_t>(i)].box), 0)
            << "the lock of " << cards[static_cast<std::size_t>(i)].path << " stands out of its card";
      }
      if (s.centred)
        for (std::size_t i = 0; i < cards.size(); ++i) {
          if (std::find(s.locked.begin(), s.locked.end(), static_cast<int>(i)) != s.locked.end()) continue;
          const auto car = unionOf(layout["sprites"], cards[i].path + "/");
          const auto name = unionOf(layout["texts"], cards[i].path + "/Name");
          ASSERT_TRUE(car && name);
          // The white card's margins above the car and under its name, down its middle column (rows from the
          // top, the log's from the bottom).
          const int x = static_cast<int>((car->x0 + car->x1) / 2);
          auto white = [&](int y) {
            if (y < 0 || y >= picture.height) return false;
            const std::uint8_t* q = picture.at(x, y);
            return q[0] > 240 && q[1] > 240 && q[2] > 240;
          };
          const int top = picture.height - static_cast<int>(std::max(car->y1, name->y1));
          const int bottom = picture.height - static_cast<int>(std::min(car->y0, name->y0));
          int above = 0, below = 0;
          while (white(top - 2 - above)) ++above;
          while (white(bottom + 1 + below)) ++below;
          EXPECT_LE(std::abs(above - below), 0.1 * (bottom - top + above + below))
              << cards[i].path << ": " << above << " px of card above the car, " << below
              << " under its name";
        }
      for (const std::string& cut : cutByTheEdge(layout, s.screen)) ADD_FAILURE() << cut;
    }
}

}  // namespace
