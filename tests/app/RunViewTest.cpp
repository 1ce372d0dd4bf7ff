// The level run as the player sees it, played by the executable on data trees made from the shipped one: a
// car dropped on its roof against a steep bank is back on its wheels a few seconds after it came to rest;
// a second camera a level scene carries changes nothing on the screen; in a tall window the ground goes on
// down behind the pedals and the road sits below the middle of the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::loadShot;
using apptest::Shot;
using nlohmann::json;

const char* const kLevel = "Levels/Meadow Level 1.json";  // where a new player's first run goes

json readJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}
void writeJson(const fs::path& file, const json& j) {
  std::ofstream(file) << j.dump(1);
}

json* objectNamed(json& objects, const std::string& name) {
  for (auto& o : objects) {
    if (o.value("name", "") == name) return &o;
    if (o.contains("children"))
      if (json* found = objectNamed(o["children"], name)) return found;
  }
  return nullptr;
}

// A new player's run (play pressed, which goes straight into the first level; nothing else pressed) on
// `data`, with the car reported at the frames given and pictures at others.
std::string play(const std::string& name, const fs::path& data, int frames, const std::vector<int>& carAt,
                 const std::vector<std::pair<int, fs::path>>& shots, const std::string& size = "1280x720") {
  const fs::path out = apptest::outDir();
  const fs::path save = out / (name + "-save");
  fs::remove_all(save);
  json steps = json::array({{{"frame", 200}, {"click", "PlayButton"}}});
  for (int f : carAt) steps.push_back({{"frame", f}, {"reportCar", true}});
  const fs::path input = out / (name + ".input");
  writeJson(input, {{"steps", steps}});
  const fs::path events = out / (name + ".jsonl");
  fs::remove(events);
  std::string args = "--headless --frames " + std::to_string(frames) + " --size " + size + " --data \"" +
                     data.string() + "\" --save-dir \"" + save.string() + "\" --input \"" + input.string() +
                     "\" --events \"" + events.string() + "\"";
  for (const auto& [frame, file] : shots)
    args += " --screenshot-at " + std::to_string(frame) + ":\"" + file.string() + "\"";
  const std::string log = name + ".log";
  EXPECT_EQ(apptest::runGame(args, log), 0) << apptest::gameLog(log);
  EXPECT_EQ(apptest::gameLog(log).find("game: input:"), std::string::npos) << apptest::gameLog(log);
  return apptest::readAll(events);
}

// The chassis's turn in degrees (0..360) at each "car" line of the events.
std::vector<float> chassisTurns(const std::string& events) {
  std::vector<float> out;
  std::istringstream in(events);
  for (std::string line; std::getline(in, line);) {
    const auto e = json::parse(line);
    if (e.value("kind", "") != "car") continue;
    for (const auto& b : e["bodies"])
      if (b["name"] == "Chassis") {
        float z = std::fmod(b["rotation"].get<float>(), 360.0f);
        out.push_back(z < 0 ? z + 360 : z);
      }
  }
  return out;
}

// The car starts the level upside down (its template turned over) above a flat stretch at the foot of a
// steep bank, which one end of its roof comes to lean on. Lying still, it turns itself back over within a
// few seconds and stays on its wheels; the run goes on.
TEST(RunView, ACarOnItsRoofAgainstABankGetsBackOnItsWheels) {
  const fs::path data = apptest::dataTree("roof-assets");
  json car = readJson(data / "Resources/Cars/DemoJeep.json");
  car["root"]["transform"] = {{"rotation", {180}}};
  writeJson(data / "Resources/Cars/DemoJeep.json", car);
  json level = readJson(data / kLevel);
  json* ground = objectNamed(level["objects"], "Ground");
  json* start = objectNamed(level["objects"], "Start Position");
  ASSERT_TRUE(ground != nullptr && start != nullptr);
  for (auto& c : (*ground)["components"]) {
    if (c["type"] == "TerrainPath")
      c["points"] = json::parse("[[-19, 28], [-12, -1.6], [-6, -1.6], [0, -1.6], [10, -1.6], [40, -1.6]]");
    if (c["type"] == "Terrain2D") c["sharpCorners"] = true;
  }
  (*start)["transform"] = {{"position", {-11.2, 0.6, 0}}};
  writeJson(data / kLevel, level);

  // The run starts at about frame 215; the car has come to rest on its roof 1 s later.
  const fs::path out = apptest::outDir();
  const std::string events =
      play("roof", data, 900, {280, 520, 640, 880},
           {{280, out / "roof-on-its-roof.png"}, {640, out / "roof-on-its-wheels.png"}});
  EXPECT_NE(events.find("\"Play Meadow Level 1\""), std::string::npos) << events;
  const auto turns = chassisTurns(events);
  ASSERT_EQ(turns.size(), 4u) << events;
  EXPECT_GT(turns[0], 90.0f) << "on its roof";
  EXPECT_LT(turns[0], 270.0f) << "on its roof";
  for (std::size_t i = 2; i < turns.size(); ++i)
    EXPECT_TRUE(turns[i] < 20 || turns[i] > 340) << "upright at report " << i << ": " << turns[i];
  // Once back on its wheels it rolls on, and may well reach the finish.
  EXPECT_EQ(events.find("won=False"), std::string::npos) << "the run is not lost";
}

// The first level with a second camera of its own, elsewhere and of another colour, drawing after the
// run's: the run's pictures are the same, pixel for pixel, as without it.
TEST(RunView, ALevelsOwnSecondCameraChangesNothingOnTheScreen) {
  const fs::path data = apptest::dataTree("own-camera-assets");
  const fs::path out = apptest::outDir();
  play("own-camera-plain", data, 400, {}, {{300, out / "own-camera-plain.png"}});
  json level = readJson(data / kLevel);
  level["objects"].push_back(json::parse(R"({"id": 990001, "name": "Level Camera",
    "transform": {"position": [30, 8, -10]},
    "components": [{"type": "Camera", "id": 990002, "orthographic": true, "orthographicSize": 3,
                    "depth": 5, "backgroundColor": [0.9, 0.1, 0.1, 1]}]})"));
  writeJson(data / kLevel, level);
  play("own-camera", data, 400, {}, {{300, out / "own-camera.png"}});
  const Shot plain = loadShot(out / "own-camera-plain.png"), withCamera = loadShot(out / "own-camera.png");
  ASSERT_GT(plain.w, 0);
  ASSERT_EQ(withCamera.w, plain.w);
  ASSERT_EQ(withCamera.h, plain.h);
  EXPECT_TRUE(plain.rgb == withCamera.rgb) << "the level's second camera drew";
}

// In a tall window the pedals at the foot of the screen lie on ground, not on sky, and the road (the car)
// is in the lower half of the screen.
TEST(RunView, InATallWindowTheGroundGoesOnDownBehindThePedals) {
  const fs::path out = apptest::outDir();
  const fs::path shot = out / "tall-run.png";
  play("tall-run", wren::sourcePath("Assets"), 320, {}, {{300, shot}}, "720x1280");
  const Shot s = loadShot(shot);
  ASSERT_EQ(s.w, 720);
  // The sky is the level camera's background colour, (0.55, 0.82, 1.0).
  const auto sky = [](const unsigned char* p) {
    return std::abs(p[0] - 140) < 6 && std::abs(p[1] - 209) < 6 && p[2] > 248;
  };
  int skyBelow = 0, skyAbove = 0;
  for (int x = 0; x < s.w; x += 4) {
    skyBelow += sky(s.at(x, s.h - 4)) + sky(s.at(x, s.h * 3 / 4));
    skyAbove += sky(s.at(x, s.h / 2));
  }
  EXPECT_EQ(skyBelow, 0) << "sky shows at the foot of the screen";
  EXPECT_GT(skyAbove, s.w / 4 / 2) << "the middle of the screen is mostly sky: the road lies lower";
}

}  // namespace
