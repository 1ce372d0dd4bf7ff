#pragma once
// The game executable's command line. A player's run needs none of it; the developer settings (scripted
// input, timed screenshots, the event log, the data check, the save folder) make a run repeatable and
// checkable from the command line.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace app {

struct GameOptions {
  bool headless = false;
  std::optional<int> frames;
  std::optional<std::string> screenshot;
  std::optional<std::string> data;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Where the player's progress is kept (default: the user's data folder); a headless run without it
  // keeps its progress in memory only.
  std::optional<std::string> saveDir;
  std::optional<std::string> input;
  std::vector<std::pair<int, std::string>> screenshotsAt;  // (frame, file), in frame order
  std::optional<std::string> events;
  std::optional<std::string> edition;
  bool validateData = false;
  // The developer tools: speed-up, HUD, run and restart keys, screenshot keys, the debug console's developer
  // pages, the world unlock without an ad, the physics-step bar.
  bool devTools = false;
};

// The options, or the exit status to leave with at once (0 after --help, 2 for bad options, with the
// reason written to standard error).
std::variant<GameOptions, int> parseGameOptions(int argc, const char* const* argv);

}  // namespace app
