#pragma once

// Main: the main scene's one object of references that start-up hands on: the edition data, the
// canvases and cameras, the menu background and the background music's audio source. Start-up finds
// it in the loaded main scene; it lives for the whole run, and what start-up subscribes lives with it.

#include <string>

#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/ScreensBinding.hpp"
#include "Assets/Code/LevelEffects/TakeScreenshot.hpp"
#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"
#include "Assets/Code/LevelEvents/OfferwallButton.hpp"
#include "Assets/Code/LevelScripts/AudioBinding.hpp"
#include "Assets/Code/Main/LeaderboardsAchievementsSO.hpp"
#include "Assets/Code/Screens/LoadingCoverBinding.hpp"
#include "Assets/Code/Screens/RateUs/RateUs.hpp"
#include "Assets/Code/UI/LoadingImage.hpp"
#include "Assets/Code/UI/PerformanceTest.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/terrain/Terrain2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code {

// Registers the types the main scene's fields name (the screens holder, the games-services asset).
void registerMainFieldTypes();

class Main final : public engine::Component {
 public:
  // Through the reference asset that names the edition.
  engine::Handle<GameType::DataForGameTypeReference> gameData;
  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::Camera> canvasCamera;
  engine::Handle<engine::Transform> canvasForeground;
  engine::Handle<engine::Camera> mainCamera;
  engine::Handle<engine::SpriteRenderer> background;
  engine::Handle<engine::Transform> gyroBackgroundParent;
  engine::Handle<engine::AudioSource> backgroundAudio;
  // The template of the shared one-shot player's pooled bindings (none: short sounds stay silent).
  engine::Handle<LevelScripts::AudioBinding> audioBinding;
  // The loading picture and the slot that shows it.
  engine::Handle<engine::RawImage> loadingImageSlot;
  engine::Handle<LoadingImage> loadingImage;
  // The rate-us conversation with the edition's mascot.
  engine::Handle<Screens::RateUs::RateUs> rateUs;
  // The scene's holder of screens (none here: the screens come from their templates).
  engine::Handle<Init::ScreensBinding> screens;
  // The menu panel that holds the currency counters and the extra buttons.
  engine::Handle<engine::RectTransform> additionalButtonsPanel;
  engine::Handle<Screens::Bindings::OfferwallButtonPositions> _offerwallButtonPositions;
  // The ground drawn behind the menus; a world with its own terrain look gives it that look.
  engine::Handle<engine::Terrain2D> menuTerrain;
  // The templates of the shared water-splash and smoke pools.
  engine::Handle<engine::Template> splashGo;
  engine::Handle<engine::Template> smokeGo;
  // The developer screenshot tool, copied once when the developer shortcuts are on.
  engine::Handle<engine::Template> takeScreenshotPrefab;
  // The name of the shader the default UI material draws with; empty keeps the engine's.
  std::string optimizedUIDefaultShader;
  engine::Handle<Cars::CarMaterialFactory> carMaterialFactory;
  // The cover over level loads; none: the game's own cover template.
  engine::Handle<Screens::LoadingCoverBinding> loadingCoverBinding;
  // The engine sound of cars without their own.
  engine::Handle<Cars::CarAudioDataSO> _defaultCarDriveAudio;
  engine::Handle<LeaderboardsAchievementsSO> _leaderboardsAchievementsSO;

  // The edition data, or nullptr when the reference or its data is not set.
  const GameType::DataForGameType* edition() const {
    const auto* ref = gameData.get();
    return ref == nullptr ? nullptr : ref->data.get();
  }

  Screens::Bindings::OfferwallButtonPositions* offerwallButtonPositions() const {
    return _offerwallButtonPositions.get();
  }
  Cars::CarAudioDataSO* defaultCarDriveAudio() const { return _defaultCarDriveAudio.get(); }
  LeaderboardsAchievementsSO* leaderboardsAchievementsSO() const { return _leaderboardsAchievementsSO.get(); }

  // Ends with the object.
  com::quillbeam::WrenLib::Functional::DisposableTracker& tracker() { return tracker_; }
  void onDestroy() override { tracker_.Dispose(); }
  // The developer shortcuts and tools, with the developer setting only.
  void awake() override {
    LevelEffects::TestingShortcuts::init();
    LevelEffects::TakeScreenshot::init(takeScreenshotPrefab.get());
    PerformanceTest::init();
    LoadingImage::show(loadingImage.get(), loadingImageSlot.get());
  }

  void fields(engine::FieldVisitor& v) override {
    v.field("_gameData", gameData);
    v.field("canvas", canvas);
    v.field("canvasCamera", canvasCamera);
    v.field("canvasForeground", canvasForeground);
    v.field("_mainCamera", mainCamera);
    v.field("background", background);
    v.field("gyroBackgroundParent", gyroBackgroundParent);
    v.field("backgroundAudio", backgroundAudio);
    v.field("audioBinding", audioBinding);
    v.field("loadingImageSlot", loadingImageSlot);
    v.field("loadingImage", loadingImage);
    v.field("rateUs", rateUs);
    v.field("screens", screens);
    v.field("additionalButtonsPanel", additionalButtonsPanel);
    v.field("_offerwallButtonPositions", _offerwallButtonPositions);
    v.field("menuTerrain", menuTerrain);
    v.field("splashGo", splashGo);
    v.field("smokeGo", smokeGo);
    v.field("takeScreenshotPrefab", takeScreenshotPrefab);
    v.field("optimizedUIDefaultShader", optimizedUIDefaultShader);
    v.field("carMaterialFactory", carMaterialFactory);
    v.field("loadingCoverBinding", loadingCoverBinding);
    v.field("_defaultCarDriveAudio", _defaultCarDriveAudio);
    v.field("_leaderboardsAchievementsSO", _leaderboardsAchievementsSO);
  }

 private:
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
};

}  // namespace Assets::Code
