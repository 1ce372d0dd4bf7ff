// One headless frame at 1280x720 of the open debug console with the error overlay showing, drawn through the
// accelerated renderer on the offscreen driver (Arg 1) and through the software renderer (Arg 0). A one-pixel
// read after the frame waits for the drawing to finish, which the accelerated path may otherwise still be
// doing. Goal: under 8 ms on the accelerated path.
//
// Where a software OpenGL does the accelerated drawing, nearly all of that path's wall time is its
// rasterizer threads filling the frame (three panels the size of the screen, two of them see-through) while
// this thread waits at the read: the CPU time shown is this thread's alone.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/ErrorOverlay/ErrorsInYourFace.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/data/Resources.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UIModule.hpp"

namespace {

namespace W = com::quillbeam::WrenLib;
using W::Components::DebugConsole::DConsole;
using W::Components::ErrorOverlay::ErrorsInYourFace;

void BM_ConsoleFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const bool accelerated = state.range(0) != 0;
  engine::Log::setStderrEnabled(false);
  {
    engine::Engine e;
    e.addModule<engine::InputModule>(engine::InputModule::Source::Simulated).input().setScreenSize(1280, 720);
    engine::DeviceOptions device;
    device.headless = true;
    device.width = 1280;
    device.height = 720;
    device.headlessRenderer =
        accelerated ? engine::HeadlessRenderer::Auto : engine::HeadlessRenderer::Software;
    auto& render = e.addModule<engine::RenderModule>(device);
    if (accelerated && !render.device().accelerated()) {
      state.SkipWithError("no accelerated renderer here (see the log line above)");
      return;
    }
    e.addModule<engine::UIModule>();
    e.scenes().createScene("Bench");
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    engine::ResetRegistry::resetAll();

    DConsole::registerLogMessages();
    for (int i = 0; i < 30; ++i) engine::Log::info("loading level part " + std::to_string(i));
    DConsole::instance().show();
    ErrorsInYourFace::Init overlay;
    overlay.setEnabled(true);
    engine::Log::warning("Car 'Buggy' has no wheels assigned");
    overlay.onMessage("NullReferenceException: the finish line is missing",
                      "LevelRun.start (LevelRun.cpp:120)\nLoader.update (Loader.cpp:42)",
                      engine::LogKind::Exception);
    for (int i = 0; i < 5; ++i) e.tick(1.0f / 60.0f);  // layout, uploads, text caches
    if (!DConsole::instance().isOpen()) state.SkipWithError("the console did not open");

    const SDL_Rect pixel{0, 0, 1, 1};
    for (auto _ : state) {
      e.tick(1.0f / 60.0f);
      benchmark::DoNotOptimize(render.device().readPixels(pixel));
    }
    DConsole::resetForTests();
  }
  engine::Resources::instance().clear();
  engine::ResetRegistry::resetAll();
  engine::Log::setStderrEnabled(true);
}
BENCHMARK(BM_ConsoleFrame)->ArgName("accelerated")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
