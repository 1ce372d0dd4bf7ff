#pragma once
// The set-up shared by the tests that run levels on the play screen: the game's types, the run's
// process-wide state reset, the data tree, and the play screen with its HUD parent and canvas camera.

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreenTypes.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayUISeam.hpp"
#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SortingLayer.hpp"

namespace test_support {

// Registers the level and car types and the test's HUD template component (as `hudTemplateType`), resets
// what a previous run left (resources, the current level, async work, time scales), and gives the engine the
// data tree, the levels' gravity and an "Empty" scene to leave a level for.
template <class HudTemplate>
void prepareLevelRun(engine::Engine& eng, const std::string& hudTemplateType) {
  engine::Resources::instance().clear();
  Assets::Code::registerLevelsTypes();
  Assets::Code::Cars::registerCarTypes();
  engine::registerComponentType<HudTemplate>(hudTemplateType);
  Assets::Code::Screens::registerPlayScreenTypes();
  Assets::Code::Level::resetForTests();
  com::quillbeam::WrenLib::Concurrent::ASync::resetForTests();
  com::quillbeam::WrenLib::Components::TimeScaleMultiplier::resetAll();
  engine::SortingLayer::define({"Default", "Car"});
  eng.addModule<engine::DataModule>(wren::sourcePath("Assets"));
  engine::PhysicsScene2D::of(eng).setGravity({0.0f, -15.0f});
  eng.scenes().registerScene("Empty", [](engine::Scene&) {});
}

struct PlayScreenRig {
  Assets::Code::Screens::PlayScreen* playScreen = nullptr;
  engine::Camera* canvasCamera = nullptr;
};

// The play screen in the main scene, which outlives every level, with its HUD parent and the canvas camera
// (drawn after the main one). `uiLayerOnly`: that camera keeps the picture below and sees the UI layer only.
inline PlayScreenRig addPlayScreen(engine::Engine& eng, bool uiLayerOnly) {
  PlayScreenRig rig;
  auto& screenObject = eng.createObject("Play Screen");
  screenObject.surviveSceneLoads();
  rig.playScreen = &screenObject.addComponent<Assets::Code::Screens::PlayScreen>();
  auto& hudParent = eng.createObject("HUD Parent");
  hudParent.transform().setParent(&screenObject.transform(), false);
  rig.playScreen->playUIParent = engine::Handle<engine::Transform>(&hudParent.transform());
  auto& canvasCameraObject = eng.createObject("Canvas Camera");
  canvasCameraObject.transform().setParent(&screenObject.transform(), false);
  rig.canvasCamera = &canvasCameraObject.addComponent<engine::Camera>();
  if (uiLayerOnly) rig.canvasCamera->clearFlags = engine::CameraClearFlags::Depth;
  rig.canvasCamera->depth = 10;
  if (uiLayerOnly) rig.canvasCamera->cullingMask = 1u << 5;  // the UI layer
  return rig;
}

// The standard HUD of every run made as a new `Hud`, which `slot` then points at.
template <class Hud>
void buildStandardHudsInto(Hud*& slot) {
  namespace Seam = Assets::Code::Screens::PlayUISeam;
  Seam::PlayUIBuilders::of(Seam::PlayUIKind::Standard) = [&slot](const Seam::StandardPlayUIParameters&) {
    auto hud = std::make_unique<Hud>();
    slot = hud.get();
    return hud;
  };
}

// What a test's tear-down resets once its run is gone, so that the next test starts clean.
inline void endLevelRun() {
  Assets::Code::Level::resetForTests();
  Assets::Code::Screens::PlayScreen::resetForTests();
  com::quillbeam::WrenLib::Components::TimeScaleMultiplier::resetAll();
  engine::Resources::instance().clear();
}

// A HUD template of one component of the given registered type.
inline std::shared_ptr<engine::Template> hudTemplateOf(const std::string& componentType) {
  return std::make_shared<engine::Template>(
      "HUD", "test HUD",
      nlohmann::json::parse(R"({"id": 1, "name": "HUD", "components": [{"type": ")" + componentType +
                            R"(", "id": 2}]})"));
}

}  // namespace test_support
