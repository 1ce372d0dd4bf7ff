#pragma once

// Main: the main scene's one object of references that start-up hands on: the edition data, the
// canvases and cameras, the menu background and the background music's audio source. Start-up finds
// it in the loaded main scene; it lives for the whole run, and what start-up subscribes lives with it.

#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/LevelScripts/AudioBinding.hpp"
#include "Assets/Code/LoadingImage.hpp"
#include "Assets/Code/LevelEffects/TakeScreenshot.hpp"
#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"
#include "Assets/Code/PerformanceTest.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Code/Screens/RateUs/RateUs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RawImage.hpp"

namespace Assets::Code {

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

  // The edition data, or nullptr when the reference or its data is not set.
  const GameType::DataForGameType* edition() const {
    const auto* ref = gameData.get();
    return ref == nullptr ? nullptr : ref->data.get();
  }

  // Ends with the object.
  com::quillbeam::WrenLib::Functional::DisposableTracker& tracker() { return tracker_; }
  void onDestroy() override { tracker_.Dispose(); }
  // The developer shortcuts and tools, with the developer setting only.
  void awake() override {
    LevelEffects::TestingShortcuts::init();
    LevelEffects::TakeScreenshot::init();
    PerformanceTest::init();
    LoadingImage::show(loadingImage.get(), loadingImageSlot.get());
  }

  void fields(engine::FieldVisitor& v) override {
    v.field("gameData", gameData);
    v.field("canvas", canvas);
    v.field("canvasCamera", canvasCamera);
    v.field("canvasForeground", canvasForeground);
    v.field("mainCamera", mainCamera);
    v.field("background", background);
    v.field("gyroBackgroundParent", gyroBackgroundParent);
    v.field("backgroundAudio", backgroundAudio);
    v.field("audioBinding", audioBinding);
    v.field("loadingImageSlot", loadingImageSlot);
    v.field("loadingImage", loadingImage);
    v.field("rateUs", rateUs);
  }

 private:
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
};

}  // namespace Assets::Code
