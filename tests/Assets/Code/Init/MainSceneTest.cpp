// The main scene as the game ships it, booted headless: the references its Main object names reach start-up
// under their stored names, the counters sit in the menus' button panel and the scene's own loading cover is
// the one the screens use, over everything on its layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Assets/Code/Init/GameTypes.hpp"
#include "Assets/Code/Main/Main.hpp"
#include "Assets/Code/Screens/LoadingCoverBinding.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/Sim/FakeKelmarSdk.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/Assets/Code/Init/MenuDriver.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace fs = std::filesystem;
using Assets::Code::Main;
using Assets::Code::Screens::LoadingCoverBinding;

class MainScene : public menu_test::MenuDriverTest {
 protected:
  MainScene()
      : MenuDriverTest(wren_test::HeadlessOptions().withInput().withRender().withUi().screen(1280, 720)) {
    auto prefs = engine::PlayerPrefs::inMemory();
    menu_test::seedReturningPlayer(*prefs);
    engine::PlayerPrefs::setShared(std::move(prefs));
  }
  ~MainScene() override { engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory()); }

  void boot() {
    engine::PhysicsScene2D::of(eng());
    Assets::Code::Init::registerGameTypes();
    auto& module = eng().addModule<engine::DataModule>(wren::sourcePath("Assets"));
    sdk = KelmarStageWrapper::Sim::FakeKelmarSdk::install();
    eng().scenes().loadScene(*module.firstScene());
    com::quillbeam::WrenLib::Concurrent::OnMainThread::init();
    ASSERT_TRUE(waitFor("StartScreen"));
  }

  template <class T>
  std::vector<T*> everywhere() {
    std::vector<T*> out;
    auto visit = [&](engine::SceneObject& o) {
      for (auto* c : o.getComponents<T>()) out.push_back(c);
    };
    for (std::size_t i = 0; i < eng().scenes().sceneCount(); ++i)
      for (auto* root : eng().scenes().sceneAt(i).rootObjects()) root->forEachInTree(visit);
    for (auto* root : eng().scenes().survivorsScene().rootObjects()) root->forEachInTree(visit);
    return out;
  }

  std::shared_ptr<KelmarStageWrapper::Sim::FakeKelmarSdk> sdk;
};

TEST_F(MainScene, ItsReferencesReachStartUpAndTheirUsers) {
  boot();
  const auto mains = everywhere<Main>();
  ASSERT_EQ(mains.size(), 1u);
  const Main& main = *mains.front();
  EXPECT_NE(main.edition(), nullptr);
  EXPECT_TRUE(main.mainCamera.alive());
  ASSERT_NE(main.defaultCarDriveAudio(), nullptr);
  EXPECT_EQ(main.defaultCarDriveAudio()->name(), "JeepEngine");

  // The coin counter and the lottery box button live in the button panel.
  auto* panel = main.additionalButtonsPanel.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_GT(panel->sceneObject().childCount(), 1u);
  bool lottery = false;
  for (std::size_t i = 0; i < panel->sceneObject().childCount(); ++i)
    lottery = lottery || panel->sceneObject().child(i).name() == "LotteryButton";
  EXPECT_TRUE(lottery);

  // One cover: the scene's, hidden while nothing loads and last on the dialogs' layer.
  const auto covers = everywhere<LoadingCoverBinding>();
  ASSERT_EQ(covers.size(), 1u);
  EXPECT_EQ(covers.front(), main.loadingCoverBinding.get());
  EXPECT_FALSE(covers.front()->sceneObject().activeSelf());
  auto* layer = covers.front()->transform().parent();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer, main.canvasForeground.get());
  EXPECT_EQ(covers.front()->transform().siblingIndex(),
            static_cast<int>(layer->sceneObject().childCount()) - 1);
}

}  // namespace
