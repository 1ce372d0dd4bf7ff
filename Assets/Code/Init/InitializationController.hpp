#pragma once

// InitializationController: the start-up stages between the loader and the main controller.
//
// `init` makes the routine (not started) that the loader runs once the main scene is loaded:
//   InitWrenGame  the framework object, for the run;
//   WrenAdsInit   the ads mode (`createOperationMode`) and the publisher API start; the stage ends in
//                 the frame the API future has completed (tested once a frame, without a time limit);
//   ModelsInit    the feature flags, the car model factory, the world definitions and all models;
// then the console page, the screen-event stream, the background music, the main controller's
// arguments and the main controller's routine, run to its end. Each stage is one frame or more.
//
// The ads mode: a stored developer override ("OperationModeoverrideOpt") when present, otherwise AllAds
// while the ad-free setting is off, OnlyRewardedAds while it is on and the edition keeps rewarded ads,
// NoAds while it is on otherwise; it follows later changes of the override and of the setting.

#include <memory>

#include "Assets/Code/Init/SessionNumber.hpp"
#include "Assets/Code/Init/StageReporting.hpp"
#include "Assets/Code/Main/Main.hpp"
#include "Assets/Code/Models/GamePrefs.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/OperationMode.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/CurrentScreenInfo.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalyticsSettings.hpp"
#include "Assets/Plugins/Vendor/WrenGame/WrenGame.hpp"
#include "Assets/Plugins/modules/screen-controller/ScreenController.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/ITiming.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace Assets::Code::Init {

class InitializationController {
 public:
  using OperationMode = com::quillbeam::WrenGame::AdNetworks::OperationMode;
  using RxBool = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>;
  using FinishAction = ::Act<>;
  using ScreenDataFn = ::Fn<com::quillbeam::WrenGame::Analytics::CurrentScreenInfo>;

  InitializationController() = delete;

  // The loader's hand-over, in the routine's order.
  struct Args final {
    com::quillbeam::WrenLib::Functional::IDisposableTracker* tracker = nullptr;
    StageReporting stageReporting;
    engine::Handle<Main> main;
    std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
    com::quillbeam::WrenGame::Analytics::WrenAnalyticsSettings* analyticsSettings = nullptr;
    std::shared_ptr<com::quillbeam::WrenLib::Components::ITiming> timing;
    std::shared_ptr<com::quillbeam::WrenLib::Logger::ILog> log;
    engine::Handle<engine::Camera> canvasCamera;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<bool>> cmcInScreens;
    Assets::modules::screen_controller::IgnoreBackClicks ignoreBackClicks;
    std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Promise<FinishAction>> onInitializationFinishedP;
    std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Promise<ScreenDataFn>> screenDataP;
    SessionNumber sessionNumber;
    std::shared_ptr<Models::GamePrefs> gamePrefs;
  };

  // The routine, not yet started.
  static engine::Steps init(Args args);

  // The framework object of the run, built in the timing scope "initWrenGame": landscape, the screen
  // never sleeping.
  static std::unique_ptr<com::quillbeam::WrenGame::WrenGame> initWrenGame(
      std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics,
      com::quillbeam::WrenGame::Analytics::WrenAnalyticsSettings& analyticsSettings,
      std::shared_ptr<com::quillbeam::WrenLib::Components::ITiming> timing);

  // The ads mode from the setting, the edition's rewarded-ads flag and the override stored in
  // `storage`; the console's page "OperationMode override" is added at its next opening.
  static std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<OperationMode>> createOperationMode(
      const RxBool& adsDisabled, bool rewardedAdsAlwaysEnabled,
      com::quillbeam::WrenLib::Data::PrefValStorage& storage,
      com::quillbeam::WrenLib::Components::DebugConsole::DConsole* console);

  // The dialog factory over the main scene's foreground canvas and the edition's dialog template.
  // Throws std::invalid_argument when either is not set.
  static std::shared_ptr<Screens::Factories::DialogFactory> createDialogFactory(
      Main& main, const GameType::DataForGameType& gameData);

  // The ad-free setting: off unless set; always on in a build without the ad mediation.
  static RxBool adsDisabled(bool buildHasMediation);
};

}  // namespace Assets::Code::Init
