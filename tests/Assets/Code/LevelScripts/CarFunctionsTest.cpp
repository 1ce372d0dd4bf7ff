// The run and car actions of level scripts: the error line each logs with no run or car, and what each
// does to a run of the demo level with the demo jeep.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/LevelScripts/CameraShake.hpp"
#include "Assets/Code/LevelScripts/CarFunctions.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreenTypes.hpp"
#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "LevelScriptsFixture.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/Assets/Code/DemoJeepLook.hpp"
#include "tests/support/LevelRunSetUp.hpp"

namespace level_scripts_test {
namespace {

using namespace Assets::Code::LevelScripts;
namespace S = Assets::Code::Screens;
namespace Seam = S::PlayUISeam;
namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;
namespace C = com::quillbeam::WrenLib::Concurrent;
using engine::LogKind;
using ButtonState = Seam::ButtonState;

// --- with no run ----------------------------------------------------------------------------------------

class CarFunctionsWithoutRun : public LevelScriptsFixture {};

// Covers the three things that can be absent: the play screen, the car and its health. The
// expected lines also fix how arguments are printed: booleans as True or False, and 2.5 without
// trailing zeros.
TEST_F(CarFunctionsWithoutRun, EachCallLogsOneErrorNamingTheObjectTheCallAndWhatIsMissing) {
  auto& f = object("Scripts").addComponent<CarFunctions>();
  struct Row {
    std::function<void()> call;
    std::string line;
  };
  const std::vector<Row> rows = {
      {[&] { f.setControlsActive(false); },
       "CarFunctions(Scripts) - setControlsActive(False): PlayScreen is empty!"},
      {[&] { f.resetCameraZoom(); }, "CarFunctions(Scripts) - resetCameraZoom: PlayScreen is empty!"},
      {[&] { f.setCameraZoomSpeed(2.5f); },
       "CarFunctions(Scripts) - setCameraZoomSpeed(2.5): PlayScreen is empty!"},
      {[&] { f.setCameraMove(true); }, "CarFunctions(Scripts) - setCameraMove(True): PlayScreen is empty!"},
      {[&] { f.lockWheelPositions(true); },
       "CarFunctions(Scripts) - lockWheelPositions(True): no car instance found!"},
      {[&] { f.gameOver(); }, "CarFunctions(Scripts) - gameOver(): no car instance found!"},
      {[&] { f.restoreMaterial(); }, "CarFunctions(Scripts) - restoreMaterial(): no car instance found!"},
      {[&] { f.fadeOut(0.5f); }, "CarFunctions(Scripts) - fadeOut(0.5): no car instance found!"},
      {[&] { f.setHealth(-5); }, "CarFunctions(Scripts) - setHealth(-5): car does not have HP!"},
      {[&] { f.addHealth(3); }, "CarFunctions(Scripts) - addHealth(3): car does not have HP!"},
  };
  for (const auto& r : rows) {
    // Cleared for each row, so the count of one belongs to this call and an extra line from any
    // call would show.
    log_.clear();
    r.call();
    const auto records = log_.records();
    ASSERT_EQ(records.size(), 1u) << r.line;
    EXPECT_EQ(records[0].kind, LogKind::Error);
    // Looks for the line inside the message, so text around it is allowed, and prints the real
    // message on failure.
    EXPECT_NE(records[0].message.find(r.line), std::string::npos) << records[0].message;
  }
  // These two say nothing without a run or car.
  log_.clear();
  f.setCarActive(true);
  object("Shaker").addComponent<CameraShake>().shake();
  EXPECT_TRUE(log_.records().empty());
}

// With no run, the error line serves as proof that the call arrived: the method was found by its
// string name and its argument was passed on.
TEST_F(CarFunctionsWithoutRun, EditorEventsReachTheOperationsByName) {
  auto& f = object("Scripts").addComponent<CarFunctions>();
  engine::EditorEvent e;
  engine::EditorEventListener l;
  l.target = engine::Handle<engine::Object>(&f);
  l.method = "setControlsActive";
  // Selects the boolean argument. Its value is left at the default, which is why the logged call
  // reads False.
  l.argument.kind = engine::EditorArgKind::Bool;
  e.listeners = {l};
  e.invoke();
  EXPECT_TRUE(log_.contains(LogKind::Error,
                            "CarFunctions(Scripts) - setControlsActive(False): PlayScreen is empty!"));
}

// --- with a run of the demo level
// ------------------------------------------------------------------------------

class TestPlayUITemplate final : public engine::Component, public Seam::IPlayUITemplate {
 public:
  // Has to be the same kind as the builder slot filled in SetUp, so that the run's play UI comes
  // from the stub below.
  Seam::PlayUIKind playUIKind() const override { return Seam::PlayUIKind::Standard; }
};

// Stub play UI that leaves the run alone: its input asks for no driving, back is not handled, and
// pausing does nothing. What happens to the car therefore comes from the script calls and the
// physics.
class TestPlayUI final : public Seam::IPlayUIRuntime {
 public:
  Assets::Code::Cars::CarInput input{Assets::Code::Cars::BaseCar::DriveMode::Nothing, 0};
  // Owned here because home() and restart() return references to them. Nothing in these tests
  // sends a value through either, so the run is not left or restarted that way.
  std::shared_ptr<R::Subject<Seam::Unit>> homeS = R::Subject<Seam::Unit>::a(),
                                          restartS = R::Subject<Seam::Unit>::a();
  Assets::Code::Cars::CarInput carInput() override { return input; }
  // Already completed, so the run does not wait for a player to start the race.
  C::Future<Seam::Unit> raceStarted() override { return C::Future<Seam::Unit>::successful(Seam::Unit{}); }
  bool handleBack() override { return false; }
  void completedLevel(float) override {}
  void pause() override {}
  Seam::PauseState pauseState() const override { return Seam::PauseState::PLAYING; }
  R::IRxObservable<Seam::Unit>& home() override { return *homeS; }
  R::IRxObservable<Seam::Unit>& restart() override { return *restartS; }
  void dispose() override {}
};

class CarFunctionsInRun : public LevelScriptsFixture {
 protected:
  CarFunctionsInRun()
      : LevelScriptsFixture(wren_test::HeadlessOptions().withInput().withRender().screen(480, 270)) {}

  // Order matters: types and the HUD template are prepared first, then the scene and play screen,
  // then the builder the run will use. LevelInit comes last because it takes the screen and all
  // the parameters, and the script component is added once a run exists.
  void SetUp() override {
    test_support::prepareLevelRun<TestPlayUITemplate>(eng(), "CarFunctionsTestPlayUITemplate");
    eng().scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Single);
    const auto rig = test_support::addPlayScreen(eng(), false);
    playScreen = rig.playScreen;
    canvasCamera = rig.canvasCamera;
    // A static slot outside the fixture, so its lambda captures nothing that ends with the test.
    Seam::PlayUIBuilders::of(Seam::PlayUIKind::Standard) = [](const Seam::StandardPlayUIParameters&) {
      return std::make_unique<TestPlayUI>();
    };
    hudTemplate = test_support::hudTemplateOf("CarFunctionsTestPlayUITemplate");
    frames(2, 0.02f);

    S::PlayScreen::Init::Args args;
    // The camera is looked up in the loaded scene after two frames have run. If the object is
    // absent the handle is made from null instead of dereferencing it.
    auto* camObject = eng().scenes().findObject("Main Camera");
    args.mainCamera =
        engine::Handle<engine::Camera>(camObject ? camObject->getComponent<engine::Camera>() : nullptr);
    args.backing = engine::Handle<S::PlayScreen>(playScreen);
    args.canvasCamera = engine::Handle<engine::Camera>(canvasCamera);
    screen = std::make_shared<S::PlayScreen::Init>(args);
    S::LevelInitParams p;
    // Collects what the run sends to its surroundings, such as the event that follows a loss. The
    // lambda holds this, so the run must end before the fixture does.
    p.eventStream = [this](S::Events::ScreenEventPtr e) { events.push_back(std::move(e)); };
    p.toPlay.label = "Meadow 1";
    p.carInitData = F::Option<Assets::Code::Cars::BaseCar::CarInitData>(game_test::demoJeepLook());
    p.toPlay.world = Assets::Code::WorldId("Meadow");
    p.playerAdvantage = R::RxRef<Assets::Code::Models::LevelDifficulty::PlayerAdvantage>::a({5});
    p.levelInitParams.carPrefab = engine::Handle<engine::Template>(
        engine::Resources::instance().load<engine::Template>("Cars/DemoJeep"));
    p.levelInitParams.playUI = engine::Handle<engine::Object>(hudTemplate.get());
    Assets::Code::WorldBinding::PlayerHp hp;
    // Gives the run a health manager starting at 3. Health calls need one, and without it they log
    // that the car does not have HP.
    hp._hp = 3;
    p.levelInitParams.maybePlayerHp = F::Option<Assets::Code::WorldBinding::PlayerHp>(hp);
    run = std::make_unique<S::LevelInit>(screen, std::move(p));
    scripts = &object("Scripts").addComponent<CarFunctions>();
  }
  void TearDown() override {
    // The run ends before the shared set-up is undone. As events is declared after run, it would
    // be destroyed first if this were left to the destructor, and an event sent while closing
    // would have no vector to land in.
    run.reset();
    test_support::endLevelRun();
  }
  // Valid between SetUp and TearDown, while the run holds its car.
  Assets::Code::Cars::BaseCar& car() { return *run->car(); }
  Assets::Code::Cars::CarSprites& sprites() { return *car().maybePlayerCar().get().sprites; }
  // Unsigned, which is why negative requests have to be clamped before they get here.
  std::uint32_t health() { return run->healthManager()->currentHealth()->value(); }

  S::PlayScreen* playScreen = nullptr;
  engine::Camera* canvasCamera = nullptr;
  std::shared_ptr<engine::Template> hudTemplate;
  std::shared_ptr<S::PlayScreen::Init> screen;
  std::unique_ptr<S::LevelInit> run;
  std::vector<S::Events::ScreenEventPtr> events;
  CarFunctions* scripts = nullptr;
};

// The component is never handed the run: it finds the current one through static access, and
// carOpt must give the very car this run made.
TEST_F(CarFunctionsInRun, ControlsCameraAndShakeActOnTheCurrentRun) {
  ASSERT_TRUE(CarFunctions::carOpt().isSome());
  EXPECT_EQ(CarFunctions::carOpt().get(), run->car());
  // One flag drives go, tilt and actions together.
  scripts->setControlsActive(false);
  EXPECT_EQ(run->controls().go(), ButtonState::Disabled);
  EXPECT_EQ(run->controls().tilt(), ButtonState::Disabled);
  EXPECT_EQ(run->controls().actions(), ButtonState::Disabled);
  scripts->setControlsActive(true);
  EXPECT_EQ(run->controls().go(), ButtonState::Enabled);
  EXPECT_EQ(run->controls().actions(), ButtonState::Enabled);

  scripts->setCameraMove(false);
  scripts->setCameraZoom(-20);
  scripts->setCameraZoomSpeed(3);
  scripts->setCameraMoveSpeed(4);
  EXPECT_FALSE(run->camera().follows());
  // Script settings are kept as options: a set call stores the value as given, negative zoom
  // included, and the matching reset empties it again.
  EXPECT_EQ(run->camera().zoom(), F::Option<float>(-20.0f));
  EXPECT_EQ(run->camera().zoomSpeed(), F::Option<float>(3.0f));
  EXPECT_EQ(run->camera().moveSpeed(), F::Option<float>(4.0f));
  scripts->resetCameraZoom();
  scripts->resetCameraZoomSpeed();
  scripts->resetCameraMoveSpeed();
  EXPECT_TRUE(run->camera().zoom().isNone());
  EXPECT_TRUE(run->camera().zoomSpeed().isNone());
  EXPECT_TRUE(run->camera().moveSpeed().isNone());

  auto& shake = object("Shaker").addComponent<CameraShake>();
  // Runs once with the component's own defaults, then again with values set here. The camera must
  // report the second call's numbers, not a sum of both.
  shake.shake();
  shake.duration = 1.5f;
  shake.strength = 0.7f;
  shake.shake();
  EXPECT_FLOAT_EQ(run->camera().scriptShakeSeconds(), 1.5f);
  EXPECT_FLOAT_EQ(run->camera().scriptShakeMagnitude(), 0.7f);
  // Shows that each call above found its run, since a missing one is reported as an error.
  EXPECT_EQ(log_.count(LogKind::Error), 0u);
}

// Without the clamp, -5 as an unsigned 32-bit number would be 4294967291, a huge health instead of
// zero. There is no upper cap: INT_MAX passes, and 2 + 3 gives 5 although the run began with 3.
TEST_F(CarFunctionsInRun, HealthIsClampedAtZeroAndPassedOnUnchangedAbove) {
  scripts->setHealth(-5);
  EXPECT_EQ(health(), 0u);
  scripts->setHealth(INT_MAX);
  EXPECT_EQ(health(), static_cast<std::uint32_t>(INT_MAX));
  scripts->setHealth(2);
  scripts->addHealth(3);
  EXPECT_EQ(health(), 5u);
}

TEST_F(CarFunctionsInRun, FadeOutThenInBringsTheSpritesBackButNotTheParticles) {
  auto& ps = sprites().sceneObject().addComponent<engine::ParticleSystem>();
  // Switched on explicitly, so that finding it off later can be put down to fadeOut.
  ps.emission.enabled = true;
  std::vector<engine::SpriteRenderer*> renderers =
      sprites().sceneObject().getComponentsInChildren<engine::SpriteRenderer>();
  ASSERT_FALSE(renderers.empty());
  scripts->fadeOut(0.5f);
  EXPECT_FALSE(ps.emission.enabled);
  // 0.2 s into a fade of 0.5 s, so the sprites are still partly visible. The next 20 frames bring
  // it to 0.6 s, past the end, where alpha must be exactly 0.
  frames(10, 0.02f);
  EXPECT_GT(renderers[0]->color.a, 0.1f);  // on its way
  frames(20, 0.02f);
  for (auto* r : renderers) EXPECT_FLOAT_EQ(r->color.a, 0);
  // A duration of zero takes effect within the call: no frame runs before alpha is read as 1.
  // Emission stays off, so a script that wants particles again must enable them itself.
  scripts->fadeIn(0);
  for (auto* r : renderers) EXPECT_FLOAT_EQ(r->color.a, 1);
  EXPECT_FALSE(ps.emission.enabled);
}

TEST_F(CarFunctionsInRun, MaterialWheelsActivityAndGameOver) {
  auto* r = sprites().sceneObject().getComponentInChildren<engine::SpriteRenderer>();
  // Kept before the swap, because restoring must bring back this same shared material and not an
  // equal copy.
  const auto original = r->sharedMaterial();
  auto wreck = std::make_shared<engine::Material>();
  scripts->setMaterial(wreck);
  // The flag follows the swap: true while a script's material is on the car, false once the
  // original is back.
  EXPECT_TRUE(car().materialChanged);
  EXPECT_EQ(r->sharedMaterial(), wreck);
  scripts->restoreMaterial();
  EXPECT_FALSE(car().materialChanged);
  EXPECT_EQ(r->sharedMaterial(), original);

  scripts->lockWheelPositions(true);
  EXPECT_TRUE(car().wheelPositionsLocked());
  scripts->setCarActive(false);
  EXPECT_FALSE(car().sceneObject().activeSelf());
  // Switched back on so that the loss below plays out with an active car.
  scripts->setCarActive(true);

  scripts->gameOver();
  scripts->gameOver();
  EXPECT_TRUE(car().lost);
  // Waits up to 100 frames, or 2 s, for the first event. The 10 frames after it leave time for a
  // second one to appear, so a count of 1 means the repeated gameOver added nothing.
  for (int i = 0; i < 100 && events.empty(); ++i) frame(0.02f);
  frames(10, 0.02f);
  EXPECT_EQ(events.size(), 1u);  // one loss, however often it was asked for
  EXPECT_EQ(run->playState(), S::PlayScreen::PlayState::ENDED);
}

}  // namespace
}  // namespace level_scripts_test
