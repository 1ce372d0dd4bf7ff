/*
 * Turns the command line into GameOptions or an exit status. CLI11 fills the plain options
 * directly; the size, the frame limit and the timed screenshots first land in local variables and
 * are checked and copied once parsing has succeeded.
 */
#include "app/GameOptions.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// Takes the text only if it is a number to its end: "1280" passes, "", "12px" and "-5" do not. The
// limit keeps the value within int, and out is left alone on refusal.
bool parseCount(const std::string& s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || v < 0 || v > 100000000) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

std::variant<GameOptions, int> parseGameOptions(int argc, const char* const* argv) {
  GameOptions o;
  CLI::App cli{"Kids Racer: a car-racing game for young children.", "game"};
  cli.option_defaults()->always_capture_default(false);

  int frames = 0;
  std::string size;
  std::vector<std::string> shotsAt;
  cli.add_flag("--headless", o.headless,
               "no window: an offscreen screen (software drawing without EGL), simulated input, no sound; "
               "each frame steps a simulated clock by 1/60 s");
  auto* framesOpt =
      cli.add_option("--frames", frames, "stop after N frames (a window otherwise runs until closed)")
          ->type_name("N")
          ->check(CLI::PositiveNumber);
  cli.add_option("--screenshot", o.screenshot, "write a PNG of the last frame")->type_name("FILE");
  cli.add_option("--screenshot-at", shotsAt, "write a PNG of frame FRAME (repeatable)")
      ->type_name("FRAME:FILE");
  cli.add_option("--data", o.data, "the data tree (default: ./Assets, else the source tree's Assets)")
      ->type_name("DIR");
  cli.add_option("--size", size, "the window or headless screen size (default 1280x720)")->type_name("WxH");
  cli.add_flag("--fullscreen", o.fullscreen, "start in fullscreen (F11 toggles it)");
  cli.add_option("--save-dir", o.saveDir, "keep the player's progress in this folder")->type_name("DIR");
  cli.add_option("--input", o.input,
                 "play the scripted input of this file, on the simulated phone whose ad service the script "
                 "answers (developer setting)")
      ->type_name("FILE");
  cli.add_option("--events", o.events,
                 "write the screens shown, analytics events and ad requests, one JSON line each (developer "
                 "setting)")
      ->type_name("FILE");
  cli.add_option("--edition", o.edition, "play this edition instead of the default one (developer setting)")
      ->type_name("NAME");
  cli.add_flag(
      "--dev-tools", o.devTools,
      "turn on the developer keys (S/D speed-up, M HUD, K/U/P screenshots, A/F/G in a run, R on a "
      "result screen), the debug console's developer pages, the watch-ad unlock without an ad (600 s) "
      "and the physics-step bar (developer setting)");
  cli.add_flag("--validate-data", o.validateData,
               "check every scene, template and data asset of the data tree, report each problem and exit");

  // CallForHelp derives from ParseError, so it must be caught first; otherwise --help would leave
  // with status 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(cli.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "game: %s\n%s", e.what(), cli.help().c_str());
    return 2;
  }
  auto refuse = [&](const char* why) {
    std::fprintf(stderr, "game: %s\n", why);
    return 2;
  };
  // Copied only when the option was given, so an empty o.frames means no limit.
  if (framesOpt->count() > 0) o.frames = frames;
  if (!size.empty()) {
    // "800x600" splits into 800 and 600. "800", "0x600" and "800x600x2" are refused, the last
    // because "600x2" is not a number to its end.
    const auto x = size.find('x');
    if (x == std::string::npos || !parseCount(size.substr(0, x), o.width) ||
        !parseCount(size.substr(x + 1), o.height) || o.width == 0 || o.height == 0) {
      return refuse("--size needs WIDTHxHEIGHT");
    }
  }
  for (const auto& s : shotsAt) {
    // The first colon splits, so the file name may hold more of them: "30:a:b.png" is frame 30 and
    // file "a:b.png". "30:" is refused for its empty name.
    const auto colon = s.find(':');
    int frame = 0;
    if (colon == std::string::npos || !parseCount(s.substr(0, colon), frame) || frame == 0 ||
        colon + 1 == s.size()) {
      return refuse("--screenshot-at needs FRAME:FILE with a frame above 0");
    }
    o.screenshotsAt.emplace_back(frame, s.substr(colon + 1));
  }
  // DevRun goes through this list with a single index and needs ascending frames: 300 then 60
  // becomes 60 then 300. The stable sort keeps the command line's order for equal frames.
  std::stable_sort(o.screenshotsAt.begin(), o.screenshotsAt.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return o;
}

}  // namespace app
