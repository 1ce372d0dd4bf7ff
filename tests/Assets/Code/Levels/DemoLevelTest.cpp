// The Meadow demo level, written as data only, loads, plays its triggers and is drawn for a person to see.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/StageEventOnTagBase.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/terrain/Terrain2D.hpp"
#include "tests/support/TestOut.hpp"

namespace {

using test_support::testOut;

// Runs a whole level from its data file in an engine without a window. The level and the async
// helper keep state outside the engine, so both are reset before and after the test.
class DemoLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The types have to be registered before a scene is loaded, since the data can only name
    // components that are known.
    Assets::Code::registerLevelsTypes();
    Assets::Code::Level::resetForTests();
    com::quillbeam::WrenLib::Logger::Log::resetForTests();
    com::quillbeam::WrenLib::Concurrent::ASync::resetForTests();
    engine::DeviceOptions o;
    o.headless = true;
    o.width = 960;
    o.height = 540;
    render = &eng.addModule<engine::RenderModule>(o);
    engine::PhysicsScene2D::of(eng);
    // Scene paths are looked up below this folder, which is why the test loads "Levels/..."
    // without a prefix.
    eng.addModule<engine::DataModule>(wren::sourcePath("Assets").string());
  }
  void TearDown() override {
    Assets::Code::Level::resetForTests();
    com::quillbeam::WrenLib::Concurrent::ASync::resetForTests();
  }
  // Declared before the engine and so destroyed after it, which lets it catch messages logged
  // while the engine shuts down.
  engine::LogCapture log_;
  engine::Engine eng;
  // Points to the module that the engine holds, so it is usable only as long as eng lives.
  engine::RenderModule* render = nullptr;
};

TEST_F(DemoLevel, MeadowLoadsFromDataPlaysItsTriggersAndIsDrawn) {
  eng.scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Single);
  auto& cameraObject = eng.createObject("Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition({0, 0.6f, -10});
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 6;
  camera.backgroundColor = engine::Color{0.55f, 0.82f, 1.0f, 1};
  // The greeting and the ground's change of layer happen as the level starts, so a few frames have
  // to pass before they can be checked.
  for (int i = 0; i < 3; ++i) eng.tick(0.02f);

  // The level object, its revive path, and the start greeting.
  auto* level = Assets::Code::Level::instance();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->sceneObject().name(), "Level");
  EXPECT_FLOAT_EQ(level->bottomLineY, -8);
  EXPECT_EQ(level->coinsRewardOptions().additionalCoins(), 5u);
  ASSERT_EQ(level->getRevivePoints().get().size(), 4u);
  EXPECT_TRUE(log_.contains(engine::LogKind::Log, "Meadow Level 1 started"));
  // The ground: moved from Default to the Terrain layer at the start, with its collider.
  auto* ground = eng.scenes().findObject("Ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->layer(), 18);
  ASSERT_NE(ground->getComponent<engine::Terrain2D>()->collider(), nullptr);
  // The finish trigger is tagged "finish".
  auto* finish = eng.scenes().findObject("Finish");
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE(finish->compareTag("finish"));
  EXPECT_TRUE(finish->getComponent<engine::BoxCollider2D>()->isTrigger());

  // The picture is taken while the balloon is still whole, so it has to come before the car is
  // made.
  render->screenshot(testOut() + "/meadow_level_1.png");

  // A car body dropped into the balloon zone pops the balloon into confetti.
  auto* balloon = eng.scenes().findObject("Balloon");
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->activeSelf());
  auto& car = eng.createObject("Car Body");
  car.setLayer(9);
  car.transform().setPosition({-1.5f, 0.6f, 0});
  // Without gravity the body stays where it is put, inside the zone, for all of the five frames
  // below.
  car.addComponent<engine::Rigidbody2D>().setGravityScale(0);
  car.addComponent<engine::BoxCollider2D>();
  for (int i = 0; i < 5; ++i) eng.tick(0.02f);
  // The balloon is switched off and not destroyed, so the pointer found earlier can still be used.
  EXPECT_FALSE(balloon->activeSelf());
  // The search takes in inactive objects too, so confetti that failed to switch on would be found
  // and show up in the activeSelf check.
  auto* confetti = eng.scenes().findObject("Confetti", true);
  ASSERT_NE(confetti, nullptr);
  EXPECT_TRUE(confetti->activeSelf());
  EXPECT_TRUE(log_.contains(engine::LogKind::Log, "Pop!"));
  // The car body has done its work and is removed before the second picture is taken.
  car.destroyImmediate();
  eng.tick(0.02f);
  render->screenshot(testOut() + "/meadow_level_1_popped.png");
}

}  // namespace
