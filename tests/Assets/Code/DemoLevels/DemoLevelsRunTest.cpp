// Every level of the demo edition (the list beside this file, as the level generator writes it) driven
// headless with go held (backing up onto the button of each barrier), once in each car its world offers: it
// reaches the finish within the time limit without dying, picks up coins on the way, and ends with exactly
// one finished event, won. A screenshot of each run is saved mid-run.

#include <gtest/gtest.h>

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/code_events_vox/CarTiltTrigger.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Assets/Code/Cars/BoatCar.hpp"
#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedVoxLevel.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreenTypes.hpp"
#include "Assets/Code/Water/WaterFloatSimple.hpp"
#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/ui/UIModule.hpp"
#include "tests/support/HeadlessEngine.hpp"
#include "tests/support/LevelRunSetUp.hpp"

namespace {

namespace S = Assets::Code::Screens;
namespace Seam = S::PlayUISeam;
namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;
namespace C = com::quillbeam::WrenLib::Concurrent;
using DM = Assets::Code::Cars::BaseCar::DriveMode;
using PlayState = S::PlayScreen::PlayState;

constexpr float kStep = 0.02f;
// A level is meant to take 20 to 60 seconds at a child's pace; with go held all the way (and backing up at
// each barrier) it must be done in 50.
constexpr float kTimeLimit = 50.0f;

class TestPlayUITemplate final : public engine::Component, public Seam::IPlayUITemplate {
 public:
  Seam::PlayUIKind playUIKind() const override { return Seam::PlayUIKind::Standard; }
  void fields(engine::FieldVisitor&) override {}
};

// The HUD with go held, but for the barriers: once a barrier's button shows behind the car, back up onto it,
// and go again once the barrier is open (as the levels' scripted players do).
class GoHeldPlayUI final : public Seam::IPlayUIRuntime {
 public:
  std::vector<float> completed;
  std::shared_ptr<R::Subject<Seam::Unit>> homeS = R::Subject<Seam::Unit>::a(),
                                          restartS = R::Subject<Seam::Unit>::a();
  engine::Engine* engine = nullptr;
  int backingSteps = 0;

  Assets::Code::Cars::CarInput carInput() override {
    if (engine != nullptr)
      for (int g = 1; g <= 4; ++g) {
        auto* button = engine->scenes().findObject("Gate " + std::to_string(g) + " Button", true);
        auto* open = engine->scenes().findObject("Gate " + std::to_string(g) + " Open", true);
        if (button != nullptr && open != nullptr && button->activeInHierarchy() &&
            !open->activeInHierarchy()) {
          ++backingSteps;
          return {DM::AccelerateBackward, 0};
        }
      }
    // At a blue barrier, lean on the pedal it asks for until it lifts.
    if (engine != nullptr)
      for (int g = 1; g <= 4; ++g) {
        auto* hint = engine->scenes().findObject("Tilt Gate " + std::to_string(g) + " Hint", true);
        if (hint == nullptr || !hint->activeInHierarchy()) continue;
        auto* zone = hint->getComponent<Assets::modules::code_events_vox::StageEventOnCarTilt>();
        return {DM::AccelerateForward, zone != nullptr && zone->direction == "forward" ? -1.0f : 1.0f};
      }
    return {DM::AccelerateForward, 0};
  }
  C::Future<Seam::Unit> raceStarted() override { return C::Future<Seam::Unit>::successful(Seam::Unit{}); }
  bool handleBack() override { return false; }
  void completedLevel(float t) override { completed.push_back(t); }
  void pause() override {}
  Seam::PauseState pauseState() const override { return Seam::PauseState::PLAYING; }
  R::IRxObservable<Seam::Unit>& home() override { return *homeS; }
  R::IRxObservable<Seam::Unit>& restart() override { return *restartS; }
  void dispose() override {}
};

std::filesystem::path assets() {
  return wren::sourcePath("Assets");
}

struct LevelAndCar {
  std::string level;  // "Levels/Beach Level 4.json"
  std::string car;    // "DemoBoat"
};

std::vector<std::string> demoLevels();

// Each level with each car of its world ("World Cars/<world>").
std::vector<LevelAndCar> levelsAndCars() {
  std::vector<LevelAndCar> out;
  for (const auto& level : demoLevels()) {
    const std::string label = std::filesystem::path(level).stem().string();
    std::ifstream in(assets() / "Resources/World Cars" / (label.substr(0, label.find(' ')) + ".json"));
    if (!in) continue;
    const auto group = nlohmann::json::parse(in);
    for (const auto& c : group.at("cars"))
      out.push_back({level, std::filesystem::path(c.at("asset").get<std::string>()).stem().string()});
  }
  return out;
}

std::vector<std::string> demoLevels() {
  std::ifstream in(wren::sourcePath("tests/Assets/Code/DemoLevels/levels.json"));
  std::vector<std::string> out;
  if (!in) return out;
  const auto list = nlohmann::json::parse(in);
  for (const auto& l : list.at("levels")) out.push_back(l.get<std::string>());
  return out;
}

std::string testOut(const std::string& file) {
  const char* out = std::getenv("WREN_TEST_OUT");
  std::filesystem::path p = out ? out : "test-out";
  std::filesystem::create_directories(p);
  return (p / file).string();
}

void PrintTo(const LevelAndCar& p, std::ostream* os) {
  *os << p.level << " in " << p.car;
}

class DemoLevelRun : public wren_test::HeadlessEngineTest, public ::testing::WithParamInterface<LevelAndCar> {
 protected:
  DemoLevelRun()
      : HeadlessEngineTest(wren_test::HeadlessOptions().withInput().withRender().screen(400, 225)) {}

  void SetUp() override {
    test_support::prepareLevelRun<TestPlayUITemplate>(eng(), "TestPlayUITemplate");
    // Levels carry world-space UI too (speech bubbles).
    engine::registerUIComponents();
    Assets::Code::Cars::registerCarPartDataTypes();
    const auto rig = test_support::addPlayScreen(eng(), true);
    playScreen = rig.playScreen;
    canvasCamera = rig.canvasCamera;

    test_support::buildStandardHudsInto(hud);
    hudTemplate = test_support::hudTemplateOf("TestPlayUITemplate");
  }
  void TearDown() override {
    run.reset();
    test_support::endLevelRun();
  }

  void start(const std::string& label, const std::string& car) {
    auto* cameraObject = eng().scenes().findObject("Main Camera");
    ASSERT_NE(cameraObject, nullptr);
    S::PlayScreen::Init::Args args;
    args.mainCamera = engine::Handle<engine::Camera>(cameraObject->getComponent<engine::Camera>());
    args.backing = engine::Handle<S::PlayScreen>(playScreen);
    args.canvasCamera = engine::Handle<engine::Camera>(canvasCamera);
    screen = std::make_shared<S::PlayScreen::Init>(args);

    S::LevelInitParams p;
    p.eventStream = [this](S::Events::ScreenEventPtr e) { events.push_back(std::move(e)); };
    p.toPlay.label = label;
    p.carInitData = Assets::Code::Init::CarCustomization::lookById(car);
    ASSERT_TRUE(p.carInitData.isSome()) << car;
    p.toPlay.world = Assets::Code::WorldId(label.substr(0, label.find(' ')));
    p.playerAdvantage = R::RxRef<Assets::Code::Models::LevelDifficulty::PlayerAdvantage>::a({5});
    p.levelInitParams.carPrefab = engine::Handle<engine::Template>(
        Assets::Code::Init::CarCustomization::definitionById(car)
            ? Assets::Code::Init::CarCustomization::definitionById(car)->carPrefabOverride()
            : nullptr);
    ASSERT_TRUE(p.levelInitParams.carPrefab.alive()) << car;
    p.levelInitParams.playUI = engine::Handle<engine::Object>(hudTemplate.get());
    run = std::make_unique<S::LevelInit>(screen, std::move(p));
    if (hud != nullptr) hud->engine = &eng();
  }

  S::PlayScreen* playScreen = nullptr;
  engine::Camera* canvasCamera = nullptr;
  std::shared_ptr<engine::Template> hudTemplate;
  std::shared_ptr<S::PlayScreen::Init> screen;
  std::unique_ptr<S::LevelInit> run;
  GoHeldPlayUI* hud = nullptr;
  std::vector<S::Events::ScreenEventPtr> events;
};

TEST_P(DemoLevelRun, GoHeldReachesTheFinishInTimeAndWins) {
  const std::string path = GetParam().level;
  const std::string car = GetParam().car;
  const std::string label = std::filesystem::path(path).stem().string();
  eng().scenes().loadScene(path, engine::LoadSceneMode::Single);
  frames(2, kStep);
  auto* finishObject = eng().scenes().findObject("Finish");
  ASSERT_NE(finishObject, nullptr);
  const float finishX = finishObject->transform().position().x;
  start(label, car);
  ASSERT_NE(run, nullptr);
  ASSERT_NE(run->car(), nullptr);
  const float startX = run->car()->body()->position().x;
  // The picture is taken on the first open water or else the first bridge when there is one, else a little
  // before half way.
  float shotX = startX + (finishX - startX) * 0.45f;
  if (auto* bridgeEnd = eng().scenes().findObject("Plank Bridge/End"))
    shotX = bridgeEnd->transform().position().x - 5.0f;
  // On open water, in the middle of it.
  if (auto* lagoon = eng().scenes().findObject("Lagoon")) shotX = lagoon->transform().position().x;

  // Mid-run, a picture; then on to the finish.
  const int limit = static_cast<int>(kTimeLimit / kStep);
  int steps = 0;
  bool shot = false;
  float maxX = startX;
  // A boat on water: steps its float points were lifted and its propeller pushed.
  auto* boat = dynamic_cast<Assets::Code::Cars::BoatCar*>(run->car());
  const auto floats = run->car()->sceneObject().getComponentsInChildren<Assets::Code::WaterFloatSimple>(true);
  int floatingSteps = 0, propellerSteps = 0;
  // Steps on which the theme's plank loop played under the wheels.
  int plankSteps = 0;
  for (; steps < limit && run->playState() == PlayState::PLAYING; ++steps) {
    frame(kStep);
    if (run->runSounds() && run->runSounds()->playingDriveSound()) ++plankSteps;
    if (boat) {
      floatingSteps +=
          std::any_of(floats.begin(), floats.end(), [](auto* f) { return f->lastForces().found; });
      propellerSteps += boat->lastForces().motorRan;
    }
    const float x = run->car()->body()->position().x;
    maxX = std::max(maxX, x);
    if (!shot && x > shotX) {
      std::string file = "demo_level_" + label + "_" + car + ".png";
      for (char& c : file)
        if (c == ' ') c = '_';
      render->screenshot(testOut(file));
      shot = true;
    }
  }
  if (run->playState() != PlayState::FINISHED)
    render->screenshot(testOut("demo_level_failed_" + label + "_" + car + ".png"));
  ASSERT_EQ(run->playState(), PlayState::FINISHED)
      << label << " in " << car << ": after " << steps * kStep << " s the car got to x=" << maxX
      << " of the finish at " << finishX << " (state " << static_cast<int>(run->playState()) << ")";
  EXPECT_EQ(run->outcome().revivesUsed(), 0u);
  if (eng().scenes().findObject("Gate 1 Closed", true) != nullptr) {
    EXPECT_GT(hud->backingSteps, 10) << label << ": got past the barrier without backing up";
  }
  // Open water (no bridge over it) is crossed afloat.
  if (boat && eng().scenes().findObject("Lagoon")) {
    EXPECT_GT(floatingSteps, 25) << label << ": the boat never floated";
    EXPECT_GT(propellerSteps, 25) << label << ": the propeller never pushed in the water";
  }
  EXPECT_GT(run->wallet().counter(S::PlayScreen::Collectible::COINS)->value(), 0u) << label;
  // Wheels rolling over a plank bridge or a jetty clatter; off them they are quiet again.
  if (dynamic_cast<Assets::Code::Cars::BaseCarWithWheels*>(run->car()) != nullptr) {
    ASSERT_NE(run->runSounds(), nullptr) << label << ": the level has no theme";
    // A seesaw is a plank too, but a fast car may fly over it: only a bridge or a jetty is sure to be
    // driven on.
    if (eng().scenes().findObject("Plank Bridge") != nullptr ||
        eng().scenes().findObject("Jetty") != nullptr) {
      EXPECT_GT(plankSteps, 5) << label << ": the plank loop never played on the bridge";
    } else if (eng().scenes().findObject("Seesaw") == nullptr) {
      EXPECT_EQ(plankSteps, 0) << label;
    }
  }
  std::cout << "[ level ] " << label << " in " << car << ": finished in " << run->levelPlayTime()
            << " s, coins " << run->wallet().counter(S::PlayScreen::Collectible::COINS)->value() << "\n";

  for (int i = 0; i < 100 && events.empty(); ++i) frame(kStep);
  frames(50, kStep);
  ASSERT_EQ(events.size(), 1u) << label;
  auto* vox = dynamic_cast<const S::Events::ScreenEventFinishedVoxLevel*>(events[0].get());
  ASSERT_NE(vox, nullptr) << label;
  EXPECT_EQ(vox->levelData.levelCompleteData.commonData->state,
            Assets::Code::Models::LevelCompleteState::FinishedWon)
      << label;
  EXPECT_EQ(hud->completed.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(DemoEdition, DemoLevelRun, ::testing::ValuesIn(levelsAndCars()),
                         [](const ::testing::TestParamInfo<LevelAndCar>& info) {
                           std::string name =
                               std::filesystem::path(info.param.level).stem().string() + "_" + info.param.car;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// The edition's cars: at least six, each world offering three, and each car's physics and look there.
TEST(DemoCarList, EveryWorldsCarsAreKnownWithPhysicsAndLook) {
  std::set<std::string> all;
  for (const char* world : {"Meadow", "Beach", "Snow"}) {
    std::ifstream in(assets() / "Resources/World Cars" / (std::string(world) + ".json"));
    ASSERT_TRUE(in) << world;
    const auto group = nlohmann::json::parse(in);
    const auto& cars = group.at("cars");
    EXPECT_EQ(cars.size(), 3u) << world;
    for (const auto& c : cars)
      all.insert(std::filesystem::path(c.at("asset").get<std::string>()).stem().string());
  }
  EXPECT_GE(all.size(), 6u);
  for (const char* needed : {"DemoTruck", "DemoRacer", "DemoBoat"}) EXPECT_TRUE(all.count(needed)) << needed;
  engine::Resources::instance().clear();
  engine::Resources::instance().setDataRoot(assets());
  Assets::Code::Cars::registerCarTypes();
  Assets::Code::Cars::registerCarPartDataTypes();
  for (const auto& id : all) {
    SCOPED_TRACE(id);
    const auto* car = Assets::Code::Init::CarCustomization::definitionById(id);
    ASSERT_NE(car, nullptr);
    EXPECT_NE(car->carPrefabOverride(), nullptr);
    EXPECT_NE(car->sprites(), nullptr);
  }
  engine::Resources::instance().clear();
}

// The list is the generator's output and names every level the worlds count.
TEST(DemoLevelList, ListsTheWorldsLevels) {
  const auto levels = demoLevels();
  ASSERT_FALSE(levels.empty());
  auto count = [&](const char* world) {
    return std::count_if(levels.begin(), levels.end(), [&](const std::string& l) {
      return l.rfind(std::string("Levels/") + world + " Level ", 0) == 0;
    });
  };
  EXPECT_EQ(count("Meadow"), 8);
  EXPECT_EQ(count("Beach"), 8);
  EXPECT_EQ(count("Snow"), 8);
}

}  // namespace
