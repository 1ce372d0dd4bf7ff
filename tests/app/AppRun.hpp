#pragma once
// Runs the game executable from a test, and reads the event log it writes.

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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
      std::string("\"") + WREN_GAME_EXE + "\" " + args + " > \"" + outDir() + "/" + log + "\" 2>&1";
  return std::system(cmd.c_str());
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

}  // namespace apptest
