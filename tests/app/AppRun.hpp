#pragma once
// Runs the game executable from a test, and reads the event log and the screenshots it writes.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cmake/SourceDir.hpp"
#include "tests/app/Executables.hpp"

namespace apptest {

inline std::string outDir() {
  const char* out = std::getenv("WREN_TEST_OUT");
  std::filesystem::path p = out ? out : "test-out";
  std::filesystem::create_directories(p);
  return p.string();
}

// Each test writes a log of its own: CTest runs them side by side.
inline int runGame(const std::string& args, const std::string& log = "game.log") {
  const std::string cmd =
      "\"" + gameExe().string() + "\" " + args + " > \"" + outDir() + "/" + log + "\" 2>&1";
  return std::system(cmd.c_str());
}

inline std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text the saved preferences `prefs` hold under `key` ("" when none).
inline std::string storedPref(const std::string& prefs, const std::string& key) {
  const auto at = prefs.find("\"" + key + "\"");
  if (at == std::string::npos) return {};
  const auto value = prefs.find("\"value\": ", at);
  return prefs.substr(value + 9, prefs.find_first_of(",\n}", value + 9) - value - 9);
}

// The same, read from the preferences file.
inline std::string storedPrefIn(const std::filesystem::path& prefsFile, const std::string& key) {
  return storedPref(readAll(prefsFile), key);
}

// A fresh copy of the shipped data tree in the output folder (`--data` reads it), for the test to change.
inline std::filesystem::path dataTree(const std::string& name) {
  const std::filesystem::path copy = std::filesystem::path(outDir()) / name;
  std::filesystem::remove_all(copy);
  std::filesystem::copy(wren::sourcePath("Assets"), copy, std::filesystem::copy_options::recursive);
  return copy;
}

// The demo edition's levels, as paths under Assets/ ("Levels/Meadow Level 1.json"), in play order.
inline std::vector<std::string> levels() {
  std::vector<std::string> out;
  std::ifstream in(wren::sourcePath("tests/Assets/Code/DemoLevels/levels.json"));
  if (!in) return out;
  const auto list = nlohmann::json::parse(in);  // kept: a range over a temporary's member would dangle
  for (const auto& l : list.at("levels")) out.push_back(l.get<std::string>());
  return out;
}

inline std::string gameLog(const std::string& log) {
  std::ifstream in(outDir() + "/" + log);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The screens a run's event log says were shown, in order; the analytics lines, the ad calls and the texts
// reported, each in order too.
struct RunLog {
  std::vector<std::string> screens, ads;
  std::string analytics;
  std::vector<std::pair<std::string, std::string>> texts;  // object, text
};
inline std::string field(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":\"";
  const auto at = line.find(key);
  if (at == std::string::npos) return {};
  const auto from = at + key.size();
  return line.substr(from, line.find('"', from) - from);
}
inline RunLog readEvents(const std::string& eventsFile) {
  RunLog log;
  std::ifstream in(eventsFile);
  std::string line;
  while (std::getline(in, line)) {
    const std::string kind = field(line, "kind");
    if (kind == "screen") log.screens.push_back(field(line, "name"));
    if (kind == "analytics") log.analytics += line + "\n";
    if (kind == "ad") log.ads.push_back(field(line, "call"));
    if (kind == "text") log.texts.emplace_back(field(line, "object"), field(line, "text"));
  }
  return log;
}

// The saved preferences of a player who has raced before (so play goes through the menus, not straight into
// the first level), whose week's free world is not due yet (so the second world stays locked), and who has
// seen the customisation screen's first-visit tour; `more` adds entries (each starting with ", ").
inline std::string returningPlayerPrefs(const std::string& more = {}) {
  return R"({"format": 1, "prefs": [{"key": "races-since-installation", "type": "int", "value": 1},)"
         R"( {"key": "unlocked-world-idx", "type": "int", "value": 1},)"
         R"( {"key": "world-unlocked-till", "type": "string", "value": "-8552469988854775808"},)"
         R"( {"key": "customization-tutorial-watched", "type": "int", "value": 1})" +
         more + "]}\n";
}
inline void seedReturningPlayer(const std::filesystem::path& save, const std::string& more = {}) {
  std::filesystem::create_directories(save);
  std::ofstream(save / "prefs.json") << returningPlayerPrefs(more);
}

// One scripted run of tests/app/data/SCRIPT.json, named `tag`, on a returning player's fresh save
// (`morePrefs` added to its preferences, the save removed afterwards): its exit status, log and events, and
// the events file's lines as JSON (a line that is not JSON is discarded).
struct ScriptedRun {
  int status = -1;
  RunLog events;
  std::vector<nlohmann::json> lines;
  std::string log;
};
inline ScriptedRun playReturningPlayer(const std::string& script, const std::string& tag, int frames,
                                       const std::string& extra = {}, const std::string& morePrefs = {}) {
  const std::filesystem::path save = std::filesystem::path(outDir()) / (tag + "-save");
  std::filesystem::remove_all(save);
  seedReturningPlayer(save, morePrefs);
  const std::string events = outDir() + "/" + tag + ".jsonl";
  const std::string log = "game-" + tag + ".log";
  ScriptedRun r;
  r.status = runGame("--headless --frames " + std::to_string(frames) + " --save-dir \"" + save.string() +
                         "\" --input \"" + wren::sourcePath("tests/app/data/" + script + ".json").string() +
                         "\" --events \"" + events + "\" " + extra,
                     log);
  r.events = readEvents(events);
  r.log = gameLog(log);
  std::ifstream in(events);
  std::string line;
  while (std::getline(in, line)) r.lines.push_back(nlohmann::json::parse(line, nullptr, false));
  std::filesystem::remove_all(save);
  return r;
}

// Saves the preferences of a returning player for whom the level `label` ("Beach Level 4") is next: its
// world is open, the levels before it are done, and every car is the player's (each level is played with
// the car that suits it).
inline void seedPlayerBeforeLevel(const std::filesystem::path& save, const std::string& label) {
  const std::string world = label.substr(0, label.find(' '));
  const int number = std::stoi(label.substr(label.rfind(' ') + 1));
  nlohmann::json prefs = {{"format", 1},
                          {"prefs",
                           {{{"key", "completed|" + world}, {"type", "int"}, {"value", number - 1}},
                            {{"key", "permanent|" + world}, {"type", "int"}, {"value", 1}}}}};
  const auto returning = nlohmann::json::parse(returningPlayerPrefs());
  for (const auto& p : returning["prefs"]) prefs["prefs"].push_back(p);
  for (const char* car : {"DemoJeep", "DemoBubble", "DemoTruck", "DemoRacer", "DemoBuggy", "DemoBoat"})
    prefs["prefs"].push_back({{"key", std::string("car-permanent|") + car}, {"type", "int"}, {"value", 1}});
  std::filesystem::create_directories(save);
  std::ofstream(save / "prefs.json") << prefs.dump();
}

// A screenshot's pixels, from the top left.
// One line of a WREN_FRAME_TRACE file: a frame's number, CPU, pixels drawn (in screens of 1280x720) and
// whether it was drawn.
struct TracedFrame {
  int frame = 0;
  long long cpuNs = 0;
  double screens = 0;
  bool drawn = false;
};
inline std::vector<TracedFrame> readFrameTrace(const std::filesystem::path& file) {
  std::vector<TracedFrame> frames;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    TracedFrame f;
    double pixels = 0;
    int drawn = 0;
    if (!(ls >> f.frame >> f.cpuNs >> pixels >> drawn)) continue;
    f.screens = pixels / (1280.0 * 720.0);
    f.drawn = drawn != 0;
    frames.push_back(f);
  }
  return frames;
}

struct Rgb {
  int r, g, b;
};
struct Shot {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * w + x) * 3]; }
  // Brightness (0..765) of one pixel.
  int light(int x, int y) const { return at(x, y)[0] + at(x, y)[1] + at(x, y)[2]; }
  // How many pixels of the box (the whole picture when empty) have one of the colours, each channel within
  // `near` of it.
  int count(const std::vector<Rgb>& colours, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1,
            int near = 8) const {
    if (x1 < 0) x1 = w;
    if (y1 < 0) y1 = h;
    int n = 0;
    for (int y = y0; y < std::min(y1, h); ++y)
      for (int x = x0; x < std::min(x1, w); ++x)
        for (const auto& k : colours)
          if (std::abs(at(x, y)[0] - k.r) <= near && std::abs(at(x, y)[1] - k.g) <= near &&
              std::abs(at(x, y)[2] - k.b) <= near) {
            ++n;
            break;
          }
    return n;
  }
};
// The picture in `file`, as packed RGB rows; empty (width 0) when it cannot be read.
inline Shot loadShot(const std::filesystem::path& file) {
  Shot s;
  SDL_Surface* raw = IMG_Load(file.string().c_str());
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

}  // namespace apptest
