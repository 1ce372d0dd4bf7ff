// A headless boot of the game from its first scene to the start screen (engine, modules, data, every
// start-up stage), against the plainest SDL start on the same path in the same run: a window, a renderer
// and one present. Goal: the boot at most 10 times the plain start.
//
// The pairs compared start from the same thing. The boot that draws goes through the accelerated renderer
// on SDL's offscreen driver and makes its screen from nothing, as a starting process does; its baseline is
// an empty start on that same driver and renderer (the labels name both, read back from SDL). The boot
// without a renderer is set against the cheapest start there is, a software renderer on the dummy driver.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Assets/Code/Init/GameTypes.hpp"
#include "Assets/Code/Init/Loader.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/Sim/FakeKelmarSdk.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UIModule.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

void headlessDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// "driver/renderer" of a running renderer, as SDL names them.
std::string pathOf(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  const char* driver = SDL_GetCurrentVideoDriver();
  return std::string(driver != nullptr ? driver : "none") + "/" + (info.name != nullptr ? info.name : "?");
}

bool startScreenShown(engine::Engine& e) {
  for (std::size_t i = 0; i < e.scenes().sceneCount(); ++i)
    if (auto* o = e.scenes().sceneAt(i).findObject("/StartScreen", true);
        o != nullptr && o->activeInHierarchy())
      return true;
  return false;
}

// state.range(0): 1 to draw every 1280x720 frame as the headless game does, on a screen made for this boot
// (SDL video shut down after each, as the baseline shuts SDL down); 2 the same on the screen an earlier
// engine of the process left (what every test after the first sees: no new OpenGL context, so this is the
// boot's own drawing); 0 to leave the renderer out (what start-up itself costs).
void BM_BootToStartScreen(benchmark::State& state) {
  headlessDrivers();
  const bool draw = state.range(0) != 0;
  const bool freshScreen = state.range(0) == 1;
  const std::filesystem::path data = wren::sourcePath("Assets");
  // Every type the game's data names, as the game registers them; the render types too, which the data
  // names even when no renderer runs (without this the run without one only worked after one with it).
  Assets::Code::Init::registerGameTypes();
  engine::registerRenderComponents();
  int frames = 0;
  for (auto _ : state) {
    {
      engine::Engine e;
      e.addModule<engine::InputModule>(engine::InputModule::Source::Simulated);
      engine::DeviceOptions device;
      device.headless = true;
      device.width = kWidth;
      device.height = kHeight;
      if (draw) {
        auto& render = e.addModule<engine::RenderModule>(device);
        state.SetLabel(pathOf(render.device().sdl()));
      }
      e.addModule<engine::AudioModule>(engine::AudioModule::Output::Null);
      e.addModule<engine::UIModule>();
      engine::PhysicsScene2D::of(e);
      engine::ResetRegistry::resetAll();
      auto& module = e.addModule<engine::DataModule>(data);
      engine::registerAudioLoaders(engine::Resources::instance());
      auto sdk = KelmarStageWrapper::Sim::FakeKelmarSdk::install();
      e.scenes().loadScene(*module.firstScene());
      com::quillbeam::WrenLib::Concurrent::OnMainThread::init();
      frames = 0;
      while (!startScreenShown(e) && frames < 600) {
        e.tick(1.0f / 60.0f);
        ++frames;
      }
      if (!startScreenShown(e)) state.SkipWithError("the boot did not reach the start screen");
    }
    engine::Resources::instance().clear();
    engine::ResetRegistry::resetAll();
    // Only video goes: the audio that decodes the game's sounds stays, as it does in the other variants
    // (starting it again costs tens of milliseconds of its own). The screen kept for the next engine goes
    // with video. Timed, as the baseline's SDL_Quit is.
    if (freshScreen)
      while (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToStartScreen)->ArgName("draw")->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

// state.range(0): 1 for the path the drawing boot takes (the accelerated renderer on the offscreen driver,
// as engine::RenderDevice opens it), 0 for a software renderer on the dummy driver.
void BM_EmptySdlHeadlessStart(benchmark::State& state) {
  headlessDrivers();
  const bool accelerated = state.range(0) != 0;
  if (accelerated) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const Uint32 windowFlags = SDL_WINDOW_HIDDEN | (accelerated ? SDL_WINDOW_OPENGL : 0);
  const Uint32 rendererFlags =
      accelerated ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE : SDL_RENDERER_SOFTWARE;
  for (auto _ : state) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* w = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, windowFlags);
    SDL_Renderer* r = w != nullptr ? SDL_CreateRenderer(w, -1, rendererFlags) : nullptr;
    if (r == nullptr) {
      state.SkipWithError((std::string("no such renderer here: ") + SDL_GetError()).c_str());
      if (w != nullptr) SDL_DestroyWindow(w);
      SDL_Quit();
      break;
    }
    state.SetLabel(pathOf(r));
    SDL_SetRenderDrawColor(r, 115, 204, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
  }
  headlessDrivers();
}
BENCHMARK(BM_EmptySdlHeadlessStart)->ArgName("accelerated")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
