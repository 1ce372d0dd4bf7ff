#pragma once

// Loader: the first scene's one component, where the game starts. Before its first frame it makes the
// error overlay, sets the frame rate, makes the player's analytics sink and starts the framework; then
// its routine (on the library's routine host, so it outlives the first scene):
//   1. shows the bar and the first status line;
//   2. counts the session ("sessions-number"), records the boot-up ("last-session-data", now and every
//      30 s of real time), opens the timing scope "root" and loads the main scene additively (the bar
//      goes from sceneLoadStart to sceneLoadEnd, with a timing line at every 5 % of progress);
//   3. finds the main scene's Main; without its edition data start-up stops with
//      "Main#gameData is not set!", on the loader's screen;
//   4. runs the stage MiscInit, then the start-up stages and the main controller, then GC;
//   5. unloads the first scene and runs the finish action that the main controller left (it shows the
//      start screen).
// Every stage reports its start (status line, bar step, timing scope named after the stage) and its
// finish (the scope closes). Each closed scope writes the timing line
// "[Loader stopwatch] {step}: total={ms}ms {stage text}" at the stored level "Loader_timingLogLevel"
// (VERBOSE unless set), when the default logger lets that level through.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Assets/Code/Init/InitStageName.hpp"
#include "Assets/Code/Init/LoaderLogo.hpp"
#include "Assets/Code/Init/LoaderStyle.hpp"
#include "Assets/Code/Init/SessionNumber.hpp"
#include "Assets/Code/UI/LoadingImage.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/MouseCursor/ControllerMouseCursor.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Init {

std::span<const engine::EnumEntry> enumEntries(InitStageName);

class Loader final : public engine::Component {
 public:
  struct InitStageText final {
    InitStageName stage = InitStageName::MiscInit;
    std::string text;
    void fields(engine::FieldVisitor& v) {
      v.field("stage", stage);
      v.field("text", text);
    }
  };
  struct Texts final {
    std::vector<InitStageText> stageTexts;
    std::string startInitialization;
    std::string loadingMainScene;
    std::string loaded;
    void fields(engine::FieldVisitor& v) {
      v.field("stageTexts", stageTexts);
      v.field("startInitialization", startInitialization);
      v.field("loadingMainScene", loadingMainScene);
      v.field("loaded", loaded);
    }
  };
  struct InitData final {
    std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
  };

  // The main scene, by name or path.
  std::string mainScene;
  engine::Handle<engine::Transform> logoContainer;  // placed by the scene; no code reads it
  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::Canvas> canvas;
  // The bar's fill, styled with loaderStyle's bar style.
  engine::Handle<engine::Image> sliderFill;
  engine::Handle<engine::Text> status;
  engine::Handle<LoaderStyle> loaderStyle;
  engine::Handle<LoaderLogo> loaderLogo;
  // Switched off when the main scene starts to load (it brings its own).
  engine::Handle<engine::AudioListener> loaderAudioListener;
  Texts texts;
  // The part of the bar filled while the main scene loads.
  float sceneLoadStart = 0.2f;
  float sceneLoadEnd = 0.7f;
  // The loading picture and the slot that shows it from the first frame.
  engine::Handle<LoadingImage> loadingImage;
  engine::Handle<engine::RawImage> loadingImageSlot;
  // The gamepad's cursor (an object of its own, kept for the whole run): a gamepad alone reaches every menu
  // button. Without it a gamepad drives a run but presses no menu button.
  engine::Handle<com::quillbeam::WrenGame::Components::MouseCursor::ControllerMouseCursor>
      _controllerMouseCursor;

  static constexpr int REST_TOTAL_STEPS = static_cast<int>(kInitStageNames.size());

  // 0.05, 0.10 ... 0.95: the load progress at which a timing line is written.
  static const std::vector<float>& eventsOnProgress();
  static const std::shared_ptr<
      com::quillbeam::WrenLib::Data::PrefVal<com::quillbeam::WrenLib::Logger::Log::Level>>&
  timingLogLevel();
  static void registerTime(const std::string& stepName, com::quillbeam::WrenLib::Data::Duration stageDuration,
                           com::quillbeam::WrenLib::Functional::Option<std::string> stageText = {});

  // The session number of this run, once counted.
  static com::quillbeam::WrenLib::Functional::Option<SessionNumber> currentSession();
  // Where the run's gamepad cursor is (screen pixels from the bottom left), or nullptr before the loader
  // has started it: the menus' pointer.
  static std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::IRxVal<com::quillbeam::WrenLib::Data::ScreenPosition>>
  gamepadCursorPosition();

  void awake() override;
  void start() override;
  void fields(engine::FieldVisitor& v) override {
    v.field("mainScene", mainScene);
    v.field("logoContainer", logoContainer);
    v.field("slider", slider);
    v.field("canvas", canvas);
    v.field("sliderFill", sliderFill);
    v.field("status", status);
    v.field("loaderStyle", loaderStyle);
    v.field("loaderLogo", loaderLogo);
    v.field("loaderAudioListener", loaderAudioListener);
    v.field("_controllerMouseCursor", _controllerMouseCursor);
    v.field("texts", texts);
    v.field("sceneLoadStart", sceneLoadStart);
    v.field("sceneLoadEnd", sceneLoadEnd);
    v.field("loadingImage", loadingImage);
    v.field("loadingImageSlot", loadingImageSlot);
  }

  struct Run;

 private:
  void afterGeocoding();
};

// Registers the start-up's component types (the loader, Main) and the edition data types.
void registerStartupTypes();

}  // namespace Assets::Code::Init
