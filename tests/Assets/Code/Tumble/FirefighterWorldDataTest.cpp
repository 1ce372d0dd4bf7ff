// The range world as stored: once its level with the firefighter has loaded, the world's load hooks give
// the level's fire (which has no sound of its own) the world's splash.

#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Code/Init/GameTypes.hpp"
#include "Assets/Code/Tumble/FirefighterFire.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UIModule.hpp"

namespace {

TEST(FirefighterWorldData, TheRangeWorldGivesItsSplashToTheRangeLevelsFire) {
  engine::Resources::instance().clear();
  Assets::Code::Init::registerGameTypes();
  engine::Engine eng;
  engine::DeviceOptions device;
  device.headless = true;
  device.width = 16;
  device.height = 16;
  eng.addModule<engine::RenderModule>(device);  // the level's pictures and particles
  eng.addModule<engine::UIModule>();            // the world object is a menu element
  eng.addModule<engine::DataModule>(wren::sourcePath("Assets"));
  eng.scenes().loadScene("Levels/Range Level 1.json", engine::LoadSceneMode::Single);
  const auto fires = eng.scenes().findComponentsOfType<Assets::Code::Tumble::FirefighterFire>();
  ASSERT_FALSE(fires.empty());
  for (auto* f : fires) EXPECT_FALSE(f->extinguishedSound);

  auto* world = engine::Resources::instance().load<engine::Template>("Worlds/Orbit/OrbitRange");
  ASSERT_NE(world, nullptr);
  engine::DataReport report;
  auto* o = world->instantiate(*eng.scenes().activeScene(), nullptr, report);
  ASSERT_NE(o, nullptr) << report.text();
  auto* binding = o->getComponent<Assets::Code::WorldBinding>();
  ASSERT_NE(binding, nullptr);
  const auto hooks = binding->onLevelLoadComponents();
  ASSERT_FALSE(hooks.empty());
  for (const auto& h : hooks) h->run();

  auto* splash = engine::Resources::instance().load<Assets::modules::module_sounds::SoundInfo>(
      "Worlds/Orbit/FireOutSound");
  ASSERT_NE(splash, nullptr);
  for (auto* f : fires) EXPECT_EQ(f->extinguishedSound.get(), splash);
  engine::Resources::instance().clear();
}

}  // namespace
