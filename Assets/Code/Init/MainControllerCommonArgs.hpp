#pragma once

// MainControllerCommonArgs: what start-up hands the main controller and the game's parts. Every
// subscription that lives for the run is registered with `tracker` (the main scene's Main object's).

#include <memory>

#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/ModelsInitPart.hpp"
#include "Assets/Code/Init/StageReporting.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/CurrentScreenInfo.hpp"
#include "Assets/Plugins/modules/module-sounds/BackgroundMusicPlayer.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/ITiming.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace Assets::Code::Init {

struct MainControllerCommonArgs final {
  using FinishAction = ::Act<>;
  using ScreenDataFn = ::Fn<com::quillbeam::WrenGame::Analytics::CurrentScreenInfo>;

  com::quillbeam::WrenLib::Functional::IDisposableTracker* tracker = nullptr;
  StageReporting stageReporting;
  com::quillbeam::WrenLib::Components::ITiming* timing = nullptr;
  const GameType::DataForGameType* gameData = nullptr;
  // The menu background; absent in a main scene without one.
  engine::Handle<engine::SpriteRenderer> background;
  std::shared_ptr<Assets::modules::module_sounds::BackgroundMusicPlayer> backgroundMusicPlayer;
  std::shared_ptr<ModelsInitPart> modelsInitPart;
  engine::Handle<engine::Camera> canvasCamera;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<bool>> cmcInScreens;
  engine::Handle<engine::Transform> gyroBackground;
  engine::Handle<engine::Camera> mainCamera;
  std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Promise<FinishAction>> onInitializationFinishedP;
  std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Promise<ScreenDataFn>> screenDataP;
  Models::CarsSkinModel::Factory carSkinModelFactory;
  // The ground behind the menus; absent in a main scene without one.
  engine::Handle<engine::Terrain2D> menuTerrain;
  // Tints the car parts; none: the standard factory.
  engine::Handle<Cars::CarMaterialFactory> carMaterialFactory;
  // The engine sound of cars without their own.
  engine::Handle<Cars::CarAudioDataSO> defaultCarDriveAudio;
};

}  // namespace Assets::Code::Init
