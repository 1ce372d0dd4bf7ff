// A headless boot of the game from its first scene to the start screen (engine, modules, data, every
// start-up stage), against the plainest SDL start on the same dummy video driver: a window, a software
// renderer and one present. Goal: the boot at most 10 times the plain start.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Assets/Code/Init/GameTypes.hpp"
#include "Assets/Code/Init/Loader.hpp"
#include "Assets/Code/LevelsTypes.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/Sim/FakeKelmarSdk.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "SourceDir.hpp"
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

bool startScreenShown(engine::Engine& e) {
  for (std::size_t i = 0; i < e.scenes().sceneCount(); ++i)
    if (auto* o = e.scenes().sceneAt(i).findObject("/StartScreen", true);
        o != nullptr && o->activeInHierarchy())
      return true;
  return false;
}

// state.range(0): 1 to draw every frame on the 1280x720 software screen as the headless game does, 0 to
// leave the renderer out (what start-up itself costs).
void BM_BootToStartScreen(benchmark::State& state) {
  headlessDrivers();
  const bool draw = state.range(0) != 0;
  const std::filesystem::path data = std::filesystem::path(WREN_SOURCE_DIR) / "Assets";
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
      if (draw) e.addModule<engine::RenderModule>(device);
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
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToStartScreen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_EmptySdlHeadlessStart(benchmark::State& state) {
  headlessDrivers();
  for (auto _ : state) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* w = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(r, 115, 204, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
  }
}
BENCHMARK(BM_EmptySdlHeadlessStart)->Unit(benchmark::kMillisecond);

}  // namespace
