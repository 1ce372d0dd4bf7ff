// The game executable: opens the first scene of the data tree and runs the frame loop, in a window or
// headless. The game's first scene holds the loader, which boots the game through its start-up stages
// to the start screen; the back key (Escape, or a gamepad's back button) on the start screen quits.
//
//   game [--headless] [--frames N] [--screenshot FILE] [--data DIR] [--size WIDTHxHEIGHT]
//
// --headless   no window: SDL's dummy video driver, a software screen, simulated input, null audio; frames
//              step a simulated clock by 1/60 s each (default 1 frame)
// --frames N   stop after N frames (a window otherwise runs until closed)
// --screenshot FILE   write a PNG of the last frame
// --data DIR   the data tree (default: ./Assets, else the source tree's Assets)
//
// Exit status: 0; 1 when the data folder is missing or lists no scene, a screenshot cannot be written, or
// the game fails; 2 for bad options.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "Assets/Code/Init/Loader.hpp"
#include "Assets/Code/LevelsTypes.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/Sim/FakeKelmarSdk.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "SourceDir.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UIModule.hpp"

namespace {

struct Options {
  bool headless = false;
  std::optional<int> frames;
  std::optional<std::string> screenshot;
  std::optional<std::string> data;
  int width = 1280;
  int height = 720;
};

int usage(const char* why) {
  std::fprintf(stderr,
               "game: %s\nusage: game [--headless] [--frames N] [--screenshot FILE] [--data DIR] "
               "[--size WIDTHxHEIGHT]\n",
               why);
  return 2;
}

bool parseInt(const std::string& s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || v < 0 || v > 100000000) return false;
  out = static_cast<int>(v);
  return true;
}

std::filesystem::path prefsPath() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = ".";
  }
  std::error_code ec;
  std::filesystem::create_directories(base / "kids-racer", ec);
  return base / "kids-racer" / "prefs.json";
}

std::filesystem::path findData(const Options& o) {
  if (o.data) return *o.data;
  if (std::filesystem::is_directory("Assets")) return "Assets";
  return std::filesystem::path(WREN_SOURCE_DIR) / "Assets";
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      auto v = next();
      int n = 0;
      if (!v || !parseInt(*v, n) || n == 0) return usage("--frames needs a number of frames above 0");
      o.frames = n;
    } else if (a == "--screenshot") {
      auto v = next();
      if (!v) return usage("--screenshot needs a file name");
      o.screenshot = *v;
    } else if (a == "--data") {
      auto v = next();
      if (!v) return usage("--data needs a folder");
      o.data = *v;
    } else if (a == "--size") {
      auto v = next();
      const auto x = v ? v->find('x') : std::string::npos;
      if (x == std::string::npos || !parseInt(v->substr(0, x), o.width) ||
          !parseInt(v->substr(x + 1), o.height) || o.width == 0 || o.height == 0) {
        return usage("--size needs WIDTHxHEIGHT");
      }
    } else if (a == "--help" || a == "-h") {
      usage("the game");
      return 0;
    } else {
      return usage(("unknown option " + a).c_str());
    }
  }
  if (o.headless) {
    // Nothing may need a display: input and any window SDL makes go to the dummy driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }

  try {
    engine::EngineOptions eo;
    if (!o.headless) eo.realtimeClock = std::make_shared<engine::SteadyRealtimeClock>();
    engine::Engine engine(eo);

    engine.addModule<engine::InputModule>(o.headless ? engine::InputModule::Source::Simulated
                                                     : engine::InputModule::Source::Sdl);
    engine::DeviceOptions device;
    device.headless = o.headless;
    device.width = o.width;
    device.height = o.height;
    device.title = "Kids Racer";
    auto& render = engine.addModule<engine::RenderModule>(device);
    engine.addModule<engine::AudioModule>(o.headless ? engine::AudioModule::Output::Null
                                                     : engine::AudioModule::Output::Sdl);
    engine.addModule<engine::UIModule>();
    engine::PhysicsScene2D::of(engine);
    // A headless run keeps the player's stored progress untouched.
    if (!o.headless) engine::PlayerPrefs::setShared(engine::PlayerPrefs::inFile(prefsPath().string()));

    const std::filesystem::path data = findData(o);
    std::error_code ec;
    if (!std::filesystem::is_directory(data, ec)) {
      std::fprintf(stderr, "game: the data folder \"%s\" %s\n", data.c_str(),
                   std::filesystem::exists(data, ec) ? "is not a folder" : "does not exist");
      return 1;
    }
    // The level vocabulary (terrain, level objects, triggers, code events) that scenes are written in.
    Assets::Code::registerLevelsTypes();
    // The start-up's loader and main-scene objects, and the edition data they read.
    Assets::Code::Init::registerStartupTypes();
    auto& dataModule = engine.addModule<engine::DataModule>(data);
    // Music and sounds are referred to as files.
    engine::registerAudioLoaders(engine::Resources::instance());
    // This desktop build has no publisher SDK: its simulated stand-in answers the game's calls.
    const auto publisherSdk = KelmarStageWrapper::Sim::FakeKelmarSdk::install();
    const auto first = dataModule.firstScene();
    if (!first) {
      std::fprintf(stderr, "game: the data folder \"%s\" holds no game: no scene is listed in %s\n",
                   data.c_str(), (data / "SceneList.json").c_str());
      return 1;
    }
    engine.scenes().loadScene(*first);
    // Work handed over from other threads runs on this thread from the first scene on.
    com::quillbeam::WrenLib::Concurrent::OnMainThread::init();
    // The debug console keeps the latest log lines from here on, for when it is opened.
    com::quillbeam::WrenLib::Components::DebugConsole::DConsole::registerLogMessages();

    const int frames = o.frames.value_or(o.headless ? 1 : -1);
    if (o.headless) {
      for (int f = 0; f < frames && !engine.quitRequested(); ++f) {
        if (o.screenshot && f == frames - 1) render.requestScreenshot(*o.screenshot);
        engine.tick(1.0f / 60.0f);
      }
    } else {
      engine.setTargetFrameRate(60);
      if (frames > 0) {
        engine.run(frames - 1);
        if (o.screenshot) render.requestScreenshot(*o.screenshot);
        if (!engine.quitRequested()) engine.run(1);
      } else {
        engine.run();
        // The window was closed: keep what it showed last when asked to.
        if (o.screenshot) render.screenshot(*o.screenshot);
      }
    }
    engine.quit();
    // What changed since the last flush is kept for the next start.
    if (!o.headless) engine::PlayerPrefs::shared().save();
    if (o.screenshot && !render.screenshotError().empty()) {
      std::fprintf(stderr, "game: the screenshot could not be written: %s\n",
                   render.screenshotError().c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game: %s\n", e.what());
    if (!o.headless) std::fprintf(stderr, "game: without a display, run with --headless\n");
    return 1;
  }
  return 0;
}
