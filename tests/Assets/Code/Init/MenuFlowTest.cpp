// The game's menus end to end, headless, on the demo edition: clicks on named buttons lead from the start
// screen through world select, car select and level select to a run of the Meadow level; the back key
// leads back. A screenshot of each screen goes to $WREN_TEST_OUT.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Init/GameScreensPart.hpp"
#include "Assets/Code/Init/GameTypes.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayUISeam.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/Sim/FakeKelmarSdk.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/Assets/Code/Init/MenuDriver.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace I = Assets::Code::Init;
namespace Seam = Assets::Code::Screens::PlayUISeam;
namespace R = com::quillbeam::WrenLib::Reactive;
namespace C = com::quillbeam::WrenLib::Concurrent;
namespace fs = std::filesystem;

// The demo edition cannot make the dialogs its HUD needs: a HUD of the standard kind that holds go stands in
// for it.
class StandInHudTemplate final : public engine::Component, public Seam::IPlayUITemplate {
 public:
  Seam::PlayUIKind playUIKind() const override { return Seam::PlayUIKind::Standard; }
};
class StandInHud final : public Seam::IPlayUIRuntime {
 public:
  Assets::Code::Cars::CarInput carInput() override {
    return {Assets::Code::Cars::BaseCar::DriveMode::AccelerateForward, 0};
  }
  C::Future<Seam::Unit> raceStarted() override { return C::Future<Seam::Unit>::successful(Seam::Unit{}); }
  bool handleBack() override { return false; }
  void completedLevel(float) override {}
  void pause() override {}
  Seam::PauseState pauseState() const override { return Seam::PauseState::PLAYING; }
  R::IRxObservable<Seam::Unit>& home() override { return *home_; }
  R::IRxObservable<Seam::Unit>& restart() override { return *restart_; }
  void dispose() override {}
  void goHome() { home_->push(Seam::Unit{}); }

 private:
  std::shared_ptr<R::Subject<Seam::Unit>> home_ = R::Subject<Seam::Unit>::a(),
                                          restart_ = R::Subject<Seam::Unit>::a();
};

std::string testOut(const std::string& file) {
  const char* out = std::getenv("WREN_TEST_OUT");
  fs::path p = out ? out : "test-out";
  fs::create_directories(p);
  return (p / file).string();
}

class MenuFlow : public menu_test::MenuDriverTest {
 protected:
  MenuFlow()
      : MenuDriverTest(
            wren_test::HeadlessOptions().withInput().withRender().withUi().withAudio().screen(1280, 720)) {
    // A returning player's device, and none of it left for the next test.
    auto prefs = engine::PlayerPrefs::inMemory();
    menu_test::seedReturningPlayer(*prefs);
    engine::PlayerPrefs::setShared(std::move(prefs));
  }
  ~MenuFlow() override {
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    Assets::Code::Level::resetForTests();
    Assets::Code::Screens::PlayScreen::resetForTests();
    Seam::PlayUIBuilders::resetForTests();
  }

  void useStandInHud() {
    if (!engine::TypeRegistry::instance().find("MenuFlowStandInHud"))
      engine::registerComponentType<StandInHudTemplate>("MenuFlowStandInHud");
    hud = std::make_shared<engine::Template>(
        "HUD", "stand-in HUD",
        nlohmann::json::parse(
            R"({"id": 1, "name": "HUD", "components": [{"type": "MenuFlowStandInHud", "id": 2}]})"));
    I::GameScreensPart::defaultPlayUI() = engine::Handle<engine::Object>(hud.get());
    Seam::PlayUIBuilders::of(Seam::PlayUIKind::Standard) = [this](const Seam::StandardPlayUIParameters&) {
      auto made = std::make_unique<StandInHud>();
      runHud = made.get();
      return std::unique_ptr<Seam::IPlayUIRuntime>(std::move(made));
    };
  }

  void boot() {
    engine::PhysicsScene2D::of(eng());
    I::registerGameTypes();
    auto& module = eng().addModule<engine::DataModule>(wren::sourcePath("Assets"));
    sdk = KelmarStageWrapper::Sim::FakeKelmarSdk::install();
    eng().scenes().loadScene(*module.firstScene());
    com::quillbeam::WrenLib::Concurrent::OnMainThread::init();
    ASSERT_TRUE(waitFor("StartScreen")) << logText();
  }

  std::string failureDetail() const override { return logText(); }
  void back() { MenuDriverTest::back(30); }
  void settle(int n = 40) {
    for (int i = 0; i < n; ++i) frame();
  }
  void save(const std::string& name) {
    frame();
    render->readScreen().savePng(testOut(fmt::format("MenuFlow_{0}.png", name)));
  }
  std::string logText() const {
    std::string out;
    for (const auto& r : log_.records())
      if (r.kind == engine::LogKind::Error || r.kind == engine::LogKind::Exception) out += r.message + "\n";
    return out;
  }

  std::shared_ptr<KelmarStageWrapper::Sim::FakeKelmarSdk> sdk;
  std::shared_ptr<engine::Template> hud;
  StandInHud* runHud = nullptr;  // the HUD of the latest run
};

TEST_F(MenuFlow, ClicksLeadFromTheStartScreenToARunOfTheMeadowLevel) {
  boot();
  useStandInHud();
  // The start screen's buttons drop in.
  settle(180);
  save("1_Start");
  {
    // The world's veil tints the sky behind the start screen: the bare camera colour shows nowhere there.
    auto* camera = active("Main Camera")->getComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    const auto shot = render->readScreen();
    const std::uint8_t* px = shot.at(400, 300);
    const auto bare = [&](float c, int i) {
      return std::abs(px[i] - static_cast<int>(std::lround(c * 255))) <= 2;
    };
    EXPECT_FALSE(bare(camera->backgroundColor.r, 0) && bare(camera->backgroundColor.g, 1) &&
                 bare(camera->backgroundColor.b, 2))
        << "sky at (400, 300) is the camera's own colour: " << int(px[0]) << "," << int(px[1]) << ","
        << int(px[2]);
  }

  click("PlayButton");
  ASSERT_TRUE(waitFor("WorldSelectScreen")) << logText();
  EXPECT_FALSE(active("StartScreen"));
  // The menus sit over the selected world's veil.
  EXPECT_NE(active("Black Background"), nullptr);
  settle();
  save("2_WorldSelect");

  click("World Meadow");
  ASSERT_TRUE(waitFor("CarSelectScreen")) << logText();
  EXPECT_FALSE(active("WorldSelectScreen"));
  settle();
  save("3_CarSelect");

  click("Car DemoJeep");
  // The car's customisation, then on to play.
  ASSERT_TRUE(waitFor("CarCustomizationScreen")) << logText();
  click("Play");
  ASSERT_TRUE(waitFor("LevelSelectScreen")) << logText();
  EXPECT_FALSE(active("CarSelectScreen"));
  settle();
  save("4_LevelSelect");

  click("Level 1");
  // The level scene loads, announces its start and the run is made over the play screen.
  ASSERT_TRUE(waitFor("PlayScreen")) << logText();
  settle(60);
  EXPECT_NE(active("Level"), nullptr);
  EXPECT_FALSE(active("LevelSelectScreen"));
  EXPECT_FALSE(active("Black Background")) << "a run is never veiled";
  ASSERT_TRUE(Assets::Code::Screens::PlayScreen::instance().isSome()) << logText();
  {
    // The run plays what the clicks chose, as it was chosen.
    auto* run =
        dynamic_cast<Assets::Code::Screens::LevelInit*>(Assets::Code::Screens::PlayScreen::instance().get());
    ASSERT_NE(run, nullptr);
    const auto& toPlay = run->levelToPlay();
    EXPECT_EQ(toPlay.world.value, "Meadow");
    EXPECT_EQ(toPlay.level, Assets::Code::Models::WorldModel::Level::Right(Assets::Code::Models::LevelId(0)));
    ASSERT_NE(toPlay.car, nullptr);
    EXPECT_EQ(toPlay.car->uniqueIdentifier(), "DemoJeep");
    EXPECT_FALSE(toPlay.firstTimeExperience);
    EXPECT_FALSE(toPlay.finishedBefore);
  }
  // The play screen comes from its template: the coin sound is set, the editor's distance read-out hidden.
  auto* screen = active("PlayScreen")->getComponent<Assets::Code::Screens::PlayScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(screen->coinAudio.clip.get(), nullptr);
  ASSERT_NE(screen->distanceText.get(), nullptr);
  EXPECT_FALSE(screen->distanceText->activeSelf());
  const auto cars = eng().scenes().activeScene()->componentsOfType<Assets::Code::Cars::BaseCar>();
  ASSERT_FALSE(cars.empty());
  // The player's car drives with an engine sound (the main scene's default where the car has none).
  EXPECT_TRUE(
      std::any_of(cars.begin(), cars.end(), [](auto* c) { return c->maybeCarAudioPlayer() != nullptr; }));
  save("5_Play");
  EXPECT_EQ(log_.count(engine::LogKind::Exception), 0u) << logText();
}

// The Meadow world's music plays through the game mixer's music group, and leaving a run puts the mixer
// in the world's default mix, whatever the level did to it.
TEST_F(MenuFlow, LeavingAMeadowRunPutsTheMixerInTheMeadowMix) {
  boot();
  useStandInHud();
  auto* mixer = engine::Resources::instance().load<engine::AudioMixer>("Sounds/GameMixer");
  ASSERT_NE(mixer, nullptr);
  auto* music = mixer->findGroup("Music");
  ASSERT_NE(music, nullptr);
  auto* main = active("Main");
  ASSERT_NE(main, nullptr);
  auto* source = main->getComponentInChildren<engine::AudioSource>(true);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->outputAudioMixerGroup(), music);

  click("PlayButton");
  click("World Meadow");
  click("Car DemoJeep");
  ASSERT_TRUE(waitFor("CarCustomizationScreen")) << logText();
  click("Play");
  click("Level 1");
  for (int i = 0; i < 600 && Assets::Code::Screens::PlayScreen::instance().isNone(); ++i) frame();
  ASSERT_TRUE(Assets::Code::Screens::PlayScreen::instance().isSome()) << logText();
  ASSERT_NE(runHud, nullptr);
  mixer->transitionTo(*mixer->findSnapshot("Snowfall"), 0.0f);
  EXPECT_FLOAT_EQ(music->volume(), 0.55f);
  runHud->goHome();
  for (int i = 0; i < 600 && Assets::Code::Screens::PlayScreen::instance().isSome(); ++i) frame();
  ASSERT_TRUE(Assets::Code::Screens::PlayScreen::instance().isNone()) << logText();
  ASSERT_NE(mixer->currentSnapshot(), nullptr);
  EXPECT_EQ(mixer->currentSnapshot()->name(), "Sunny");
  EXPECT_FLOAT_EQ(music->volume(), 0.8f);
}

TEST_F(MenuFlow, BackLeadsFromEachMenuToTheOneBefore) {
  boot();
  settle();
  click("PlayButton");
  click("World Meadow");
  click("Car DemoJeep");
  ASSERT_TRUE(waitFor("CarCustomizationScreen")) << logText();
  click("Play");
  ASSERT_TRUE(waitFor("LevelSelectScreen")) << logText();
  settle();

  // The level select's own back button, the back key on the customisation, on car select and on world select.
  click("BackButton");
  ASSERT_TRUE(waitFor("CarCustomizationScreen")) << logText();
  settle();
  back();
  EXPECT_TRUE(waitFor("CarSelectScreen")) << logText();
  EXPECT_FALSE(active("LevelSelectScreen"));
  settle();
  back();
  EXPECT_TRUE(waitFor("WorldSelectScreen"));
  EXPECT_FALSE(active("CarSelectScreen"));
  settle();
  back();
  EXPECT_TRUE(waitFor("StartScreen"));
  EXPECT_FALSE(active("WorldSelectScreen"));
  EXPECT_FALSE(eng().quitRequested());
  settle(180);
  save("6_BackToStart");

  // Back on the start screen asks whether to quit; yes quits.
  back();
  EXPECT_FALSE(eng().quitRequested());
  ASSERT_TRUE(waitFor("Positive"));
  for (int i = 0; i < 40; ++i) frame();  // the dialog slides in
  click("Positive");
  // The answer counts once the dialog has slid away.
  for (int i = 0; i < 40 && !eng().quitRequested(); ++i) frame();
  EXPECT_TRUE(eng().quitRequested());
}

}  // namespace
