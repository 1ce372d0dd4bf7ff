// One whole frame of a level run on the Meadow demo level, headless at 960x540: the run's physics step (the
// HUD's input, the car's motors, Box2D, contact notices), its frame (camera, death test), the car's look and
// the drawing of the level. Against, in the same world: the raw Box2D step plus the same frame's draw calls
// issued straight to SDL (recorded from the engine's renderer once, replayed each iteration).
//
// Both run a fixed number of frames from the start of the run, so that they pass through the same part of the
// level (the car reaches the finish at about frame 200).

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <box2d/box2d.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/TriangleBatch.hpp"

namespace {

namespace S = Assets::Code::Screens;
namespace Seam = S::PlayUISeam;
namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;
namespace C = com::quillbeam::WrenLib::Concurrent;
using DM = Assets::Code::Cars::BaseCar::DriveMode;

// At 0.02 s a frame this is 5 s of simulated time. Both benchmarks pass it to Iterations, which
// keeps the library from choosing a count of its own and so running a different stretch of the
// level.
constexpr int kFrames = 250;

// The HUD template names this component by its registered string, and the kind it reports is the
// key under which RunWorld installs its builder; the two have to agree for GoHeld to be the
// interface used.
class BenchPlayUITemplate final : public engine::Component, public Seam::IPlayUITemplate {
 public:
  Seam::PlayUIKind playUIKind() const override { return Seam::PlayUIKind::Standard; }
};

// Go held all the way.
class GoHeld final : public Seam::IPlayUIRuntime {
 public:
  // Nothing here pushes to this subject, so the run is not asked to go home or restart. Both
  // accessors return references into it, which is why it is held as a member.
  std::shared_ptr<R::Subject<Seam::Unit>> never = R::Subject<Seam::Unit>::a();
  Assets::Code::Cars::CarInput carInput() override { return {DM::AccelerateForward, 0}; }
  // The future is already complete when handed out, so the race does not wait for a countdown.
  C::Future<Seam::Unit> raceStarted() override { return C::Future<Seam::Unit>::successful(Seam::Unit{}); }
  bool handleBack() override { return false; }
  void completedLevel(float) override {}
  void pause() override {}
  Seam::PauseState pauseState() const override { return Seam::PauseState::PLAYING; }
  R::IRxObservable<Seam::Unit>& home() override { return *never; }
  R::IRxObservable<Seam::Unit>& restart() override { return *never; }
  void dispose() override {}
};

// Members are destroyed in reverse order, so the run, screen and HUD go before the engine they
// were built on, and the log capture, declared first, outlasts them all.
struct RunWorld {
  engine::LogCapture log;
  engine::Engine e;
  engine::RenderModule* render = nullptr;
  std::shared_ptr<engine::Template> hud;
  std::shared_ptr<S::PlayScreen::Init> screen;
  std::unique_ptr<S::LevelInit> run;

  RunWorld() {
    // Each benchmark builds its own RunWorld in the same process, so shared registries and cached
    // resources are cleared before the types are registered and the level is loaded.
    engine::ResetRegistry::resetAll();
    engine::Resources::instance().clear();
    Assets::Code::registerLevelsTypes();
    Assets::Code::Cars::registerCarTypes();
    engine::registerComponentType<BenchPlayUITemplate>("BenchPlayUITemplate");
    engine::SortingLayer::define({"Default", "Car"});
    engine::DeviceOptions o;
    o.headless = true;
    o.width = 960;
    o.height = 540;
    render = &e.addModule<engine::RenderModule>(o);
    // Resource and scene paths below are relative to this folder, so the module has to be added
    // before the first load.
    e.addModule<engine::DataModule>(wren::sourcePath("Assets"));
    engine::PhysicsScene2D::of(e).setGravity({0.0f, -15.0f});
    e.scenes().registerScene("Empty", [](engine::Scene&) {});
    e.scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Single);

    auto& screenObject = e.createObject("Play Screen");
    screenObject.surviveSceneLoads();
    auto& playScreen = screenObject.addComponent<S::PlayScreen>();
    Seam::PlayUIBuilders::of(Seam::PlayUIKind::Standard) = [](const Seam::StandardPlayUIParameters&) {
      return std::make_unique<GoHeld>();
    };
    // The run's parameters receive only a handle made from the raw pointer, so this member is what
    // keeps the template alive.
    hud = std::make_shared<engine::Template>(
        "HUD", "bench HUD",
        nlohmann::json::parse(
            R"({"id": 1, "name": "HUD", "components": [{"type": "BenchPlayUITemplate", "id": 2}]})"));
    for (int i = 0; i < 2; ++i) e.tick(0.02f);

    S::PlayScreen::Init::Args args;
    // The level has to contain an object called Main Camera that carries a Camera, since the
    // lookup result is used directly.
    args.mainCamera =
        engine::Handle<engine::Camera>(e.scenes().findObject("Main Camera")->getComponent<engine::Camera>());
    args.backing = engine::Handle<S::PlayScreen>(&playScreen);
    screen = std::make_shared<S::PlayScreen::Init>(args);

    auto load = [](const char* path) { return engine::Resources::instance().load<engine::Template>(path); };
    using Part = Assets::Code::Cars::CarSprites::PartToSpawn;
    Assets::Code::Cars::BaseCar::CarInitData look;
    look.carSpritesPrefab = load("Cars/Looks/DemoJeepLook");
    Part body{load("Cars/Parts/JeepBody"), Part::Kind::Body,    5, "", true,
              {1, 0.62f, 0.18f, 1},        {0.35f, 0.75f, 1, 1}};
    Part right{load("Cars/Parts/RoundWheel"),
               Part::Kind::RightWheel,
               6,
               "",
               true,
               {0.9f, 0.9f, 1, 1},
               {1, 0.85f, 0.2f, 1}};
    // The left wheel shares every setting of the right one except its kind, so edits to the right
    // wheel's look reach both.
    Part left = right;
    left.kind = Part::Kind::LeftWheel;
    look.spawnCarParts = Assets::Code::Cars::CarSprites::loadCarPartsSpawner({body, right, left});

    S::LevelInitParams p;
    p.toPlay.label = "Meadow 1";
    p.carInitData = F::Option<Assets::Code::Cars::BaseCar::CarInitData>(std::move(look));
    p.playerAdvantage = R::RxRef<Assets::Code::Models::LevelDifficulty::PlayerAdvantage>::a({0});
    p.levelInitParams.carPrefab = engine::Handle<engine::Template>(load("Cars/DemoJeep"));
    p.levelInitParams.playUI = engine::Handle<engine::Object>(hud.get());
    run = std::make_unique<S::LevelInit>(screen, std::move(p));
    // The first frame after the run is created is spent here, outside the timed loops.
    e.tick(0.02f);
  }
  ~RunWorld() {
    // Members would otherwise be destroyed only after this body ends, so the run is dropped by
    // hand while the resources it was built from are still loaded.
    run.reset();
    engine::Resources::instance().clear();
    engine::ResetRegistry::resetAll();
  }
};

void BM_LevelRunFrame(benchmark::State& state) {
  RunWorld w;
  for (auto _ : state) w.e.tick(0.02f);
  benchmark::DoNotOptimize(w.run->car()->body()->position());
  // This is the count of the last frame drawn, whereas the raw benchmark reports the calls of its
  // one recorded frame; the two can differ as the view moves along the level.
  state.counters["draw_calls"] = w.render->lastFrame().drawCalls;
}
BENCHMARK(BM_LevelRunFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// Vertices and indices are copied because the recorder is handed spans, which own nothing. The
// texture is a borrowed pointer, so the calls may be replayed only while the RunWorld lives.
struct DrawCall {
  SDL_Texture* texture;
  SDL_BlendMode blend;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

void BM_RawBox2DStepAndSdlDrawsOfTheSameFrame(benchmark::State& state) {
  RunWorld w;
  // One engine frame's draw calls, as they reach SDL.
  std::vector<DrawCall> calls;
  w.render->batch().setRecorder(
      [&calls](SDL_Texture* t, SDL_BlendMode b, std::span<const SDL_Vertex> v, std::span<const int> i) {
        calls.push_back({t, b, {v.begin(), v.end()}, {i.begin(), i.end()}});
      });
  // Rendering without a tick records the picture at the start of the run and leaves the physics
  // where it was. The recorder is then replaced by an empty one, as it refers to the local vector.
  w.render->renderFrame();
  w.render->batch().setRecorder({});
  SDL_Renderer* sdl = w.render->device().sdl();
  // This is the engine's own b2World, reached through the car's body, so the raw steps start from
  // the same bodies and joints as the engine's frames.
  b2World* world = w.run->car()->body()->box2dBody()->GetWorld();
  for (auto _ : state) {
    world->Step(0.02f, 8, 3);
    SDL_SetRenderDrawColor(sdl, 140, 209, 255, 255);
    SDL_RenderClear(sdl);
    for (const DrawCall& c : calls) {
      // SDL blends textured geometry by the texture's mode and untextured geometry by the
      // renderer's draw mode. A null texture marks the second kind, so the texture's mode is set
      // only when there is one.
      if (c.texture != nullptr) SDL_SetTextureBlendMode(c.texture, c.blend);
      SDL_SetRenderDrawBlendMode(sdl, c.blend);
      SDL_RenderGeometry(sdl, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                         c.indices.data(), static_cast<int>(c.indices.size()));
    }
    SDL_RenderPresent(sdl);
  }
  benchmark::DoNotOptimize(w.run->car()->body()->box2dBody()->GetPosition());
  state.counters["draw_calls"] = static_cast<double>(calls.size());
}
BENCHMARK(BM_RawBox2DStepAndSdlDrawsOfTheSameFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
