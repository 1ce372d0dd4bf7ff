// The demo edition's music follows the chosen world: each world plays its own piece in the menus after it,
// and going back to another world changes the music again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Assets/Code/Init/GameTypes.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/Sim/FakeKelmarSdk.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/Assets/Code/Init/MenuDriver.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace fs = std::filesystem;

class WorldMusic : public menu_test::MenuDriverTest {
 protected:
  WorldMusic()
      : MenuDriverTest(
            wren_test::HeadlessOptions().withInput().withRender().withUi().withAudio().screen(640, 360)) {
    // Every world open, so that each can be chosen.
    auto prefs = engine::PlayerPrefs::inMemory();
    menu_test::seedReturningPlayer(*prefs);
    prefs->setInt("permanent|Beach", 1);
    prefs->setInt("permanent|Snow", 1);
    engine::PlayerPrefs::setShared(std::move(prefs));
  }
  ~WorldMusic() override {
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    Assets::Code::Level::resetForTests();
    Assets::Code::Screens::PlayScreen::resetForTests();
  }

  void boot() {
    engine::PhysicsScene2D::of(eng());
    Assets::Code::Init::registerGameTypes();
    auto& module = eng().addModule<engine::DataModule>(wren::sourcePath("Assets"));
    sdk = KelmarStageWrapper::Sim::FakeKelmarSdk::install();
    eng().scenes().loadScene(*module.firstScene());
    com::quillbeam::WrenLib::Concurrent::OnMainThread::init();
    ASSERT_TRUE(waitFor("StartScreen"));
  }

  // Each click and back lets the menus settle for 40 frames.
  void click(const std::string& name) { MenuDriverTest::click(name, 40); }
  void back() { MenuDriverTest::back(40); }
  // The clip of the main scene's music source ("Main" holds it).
  std::string playing() {
    auto* main = active("Main");
    if (!main) return "";
    auto* source = main->getComponentInChildren<engine::AudioSource>(true);
    return source && source->clip() ? fs::path(source->clip()->name()).stem().string() : "";
  }

  std::shared_ptr<KelmarStageWrapper::Sim::FakeKelmarSdk> sdk;
};

TEST_F(WorldMusic, EachWorldPlaysItsOwnMusic) {
  boot();
  // The first world is selected from the start.
  EXPECT_EQ(playing(), "music_meadow");
  click("PlayButton");
  for (const char* world : {"Beach", "Snow", "Meadow"}) {
    SCOPED_TRACE(world);
    click(std::string("World ") + world);
    ASSERT_TRUE(waitFor("CarSelectScreen"));
    std::string expected = std::string("music_") + world;
    for (char& ch : expected) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(playing(), expected);
    back();
    ASSERT_TRUE(waitFor("WorldSelectScreen"));
  }
}

}  // namespace
