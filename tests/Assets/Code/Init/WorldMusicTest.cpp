// The demo edition's music follows the chosen world: each world plays its own piece in the menus after it,
// and going back to another world changes the music again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Assets/Code/Init/GameTypes.hpp"
#include "Assets/Code/Level.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/Sim/FakeKelmarSdk.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "SourceDir.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace fs = std::filesystem;

class WorldMusic : public wren_test::HeadlessEngineTest {
 protected:
  WorldMusic()
      : HeadlessEngineTest(
            wren_test::HeadlessOptions().withInput().withRender().withUi().withAudio().screen(640, 360)) {
    // Every world open, so that each can be chosen.
    auto prefs = engine::PlayerPrefs::inMemory();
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
    auto& module = eng().addModule<engine::DataModule>(fs::path(WREN_SOURCE_DIR) / "Assets");
    sdk = KelmarStageWrapper::Sim::FakeKelmarSdk::install();
    eng().scenes().loadScene(*module.firstScene());
    com::quillbeam::WrenLib::Concurrent::OnMainThread::init();
    ASSERT_TRUE(waitFor("StartScreen"));
  }

  engine::SceneObject* active(const std::string& name) {
    engine::SceneObject* found = nullptr;
    auto visit = [&](engine::SceneObject& o) {
      if (!found && o.activeInHierarchy() && o.name() == name) found = &o;
    };
    for (std::size_t i = 0; i < eng().scenes().sceneCount(); ++i)
      for (auto* root : eng().scenes().sceneAt(i).rootObjects()) root->forEachInTree(visit);
    for (auto* root : eng().scenes().survivorsScene().rootObjects()) root->forEachInTree(visit);
    return found;
  }
  bool waitFor(const std::string& name) {
    for (int i = 0; i < 600; ++i) {
      if (active(name)) return true;
      frame();
    }
    return false;
  }
  void click(const std::string& name) {
    ASSERT_TRUE(waitFor(name)) << name;
    auto* rect = dynamic_cast<engine::RectTransform*>(&active(name)->transform());
    ASSERT_NE(rect, nullptr) << name;
    const auto c = rect->worldCorners();
    sim().moveMouse({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    frame();
    sim().mouseButtonDown(0);
    frame();
    sim().mouseButtonUp(0);
    for (int i = 0; i < 40; ++i) frame();
  }
  void back() {
    sim().keyDown(engine::KeyCode::Escape);
    frame();
    sim().keyUp(engine::KeyCode::Escape);
    for (int i = 0; i < 40; ++i) frame();
  }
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
