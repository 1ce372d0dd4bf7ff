#pragma once
// ScreensInitPart: the screens part of the main controller, one for the whole run. It owns the screen
// controller, the assembled screens and the selected level (the selected world and car are shared with
// the main controller through its arguments), takes the screen events off the game's one event stream,
// loads levels and starts their runs, and records the results of runs.
//
//   construction and init   .cpp "Construction and wiring"
//   event taking, dispatch  .cpp "Screen events"          (at most one event per frame, none while blocked)
//   level loading and start .cpp "Level loading"          (load state MENU -> LOADING -> PLAYING -> MENU)
//   results of a run        .cpp "Results"
//
// The edition derives from it (ScreensInitPartVOX) and extends the virtual operations.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Init/LevelInitParams.hpp"
#include "Assets/Code/Init/ScreensBinding.hpp"
#include "Assets/Code/Init/ScreensInitPartArgs.hpp"
#include "Assets/Code/Init/ScreensPartSeams.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/RaceEventData.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/CurrentScreenInfo.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "engine/core/SceneManager.hpp"

namespace Assets::Code::Init {

class ScreensInitPart {
 public:
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;
  using Screen = ScreensPart::Screen;
  using Level = Models::WorldModel::Level;
  using LevelToPlay = LevelRun::LevelToPlay;
  using EventPtr = Screens::Events::ScreenEventPtr;

  enum class LoadState : std::uint8_t { MENU = 0, LOADING = 1, PLAYING = 2 };

  struct InitArgs {
    // Kept equal to whether the gamepad cursor may be used in menus.
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<bool>> cmcInScreens;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<float>> cameraBackgroundScale;
    // True while a level run exists and plays (not paused); none: never.
    Option<ScreensPart::Rx<bool>> runIsPlaying;
    // Completed with what the active screen is, for the loader's reports.
    Option<std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Promise<
        Fn<com::quillbeam::WrenGame::Analytics::CurrentScreenInfo>>>>
        screenDataP;
  };

  ScreensInitPart(ScreensInitPartArgs args, std::vector<ScreensBinding::Lazy<Screen>> additionalScreens);
  ScreensInitPart(const ScreensInitPart&) = delete;
  ScreensInitPart& operator=(const ScreensInitPart&) = delete;
  virtual ~ScreensInitPart();

  // Builds the screens and the screen controller and wires every menu stream; once, right after
  // construction.
  virtual void init(InitArgs initArgs);

  // Construction and wiring.
  virtual Option<std::shared_ptr<ScreensPart::IShopDialog>> createShopDialog() { return {}; }
  virtual void runOnEveryScreen(const Screen&) {}
  virtual void screenChanged(const Screen& screen);
  virtual Option<std::shared_ptr<ScreensPart::ILevelUpModule>> levelUpModule() { return {}; }
  // Coins of a finished episode go here (none in the common part).
  virtual Option<Act<std::int32_t>> maybeCoinsModuleOpt() { return {}; }
  void selectACar(const ScreensPart::CarPtr& car);

  // Screen events.
  virtual bool handleScreenEvent(const EventPtr& event);
  virtual Screen onStartClickChangeScreen();
  virtual Screen onWorldSelectClickChangeScreen();
  void onNormalGameModeChosen();
  void showQuitPopup();

  // Level loading.
  virtual void nextLevel(Models::LevelId current);
  virtual void loadSelectedLevelNormal(bool restarted, const std::string& screenName,
                                       bool firstTimeExperience);
  void tryLoadLevel(Models::LevelId level);
  // The current choice of world, level and car as the level to play, made when it is asked for.
  LevelToPlay levelToPlay(bool firstTimeExperience) const;
  // True when accepted (load state MENU).
  bool loadLevel(const LevelToPlay& toPlay, const ScreensPart::WorldPtr& world,
                 NormalLevelInitParams specificParams);
  void afterLevelLoad(const LevelInitParams& levelParams);
  // The last '/'-separated part, without a trailing ".stage".
  static std::string scenePathToName(const std::string& path);

  // Results.
  void onVoxLevelCompleted(const Models::LevelCompletedVoxData& data);
  bool onRcLevelCompleted(const Models::LevelCompletedRcData& data);
  bool onTumbleLevelCompleted(const Models::LevelCompletedTumbleData& data);
  bool onEpisodeCompleted(const Models::LevelCompletedVoxData& data);
  void onNormalModeLevelCompleted();
  RaceEventData getRaceEventAnalyticsData() const;
  void showInterstitial(const std::string& placement);

  // Views.
  const ScreensInitPartArgs& args() const { return args_; }
  ScreensPart::GameScreenController& sc() { return *sc_; }
  const std::shared_ptr<ScreensPart::GameScreenController>& scPtr() const { return sc_; }
  ScreensBinding::Init& screens() { return *screens_; }
  LoadState loadState() const { return loadState_; }
  const Level& selectedLevel() const { return selectedLevel_; }
  void setSelectedLevel(Level level) { selectedLevel_ = std::move(level); }
  ScreensPart::WorldPtr selectedWorld() const;
  com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker() { return tracker_; }

 protected:
  const ScreensInitPartArgs args_;
  const std::vector<ScreensBinding::Lazy<Screen>> additionalScreens_;

 private:
  struct LoadRequest;

  void takeEvent(const EventPtr& event);
  void nextFrame(Act<> action);
  void everyFrame(Fn<bool> step);
  void wireMenu();
  void nextLevelRule(Models::LevelId n);
  std::string activeScreenName() const;
  WorldLevelData worldData(const Models::WorldModel& world) const;
  // True when accepted (load state MENU).
  bool startLoad(const std::shared_ptr<LoadRequest>& request);
  void startSceneLoad(const std::shared_ptr<LoadRequest>& request);
  void onLevelStarted(const std::shared_ptr<LoadRequest>& request);
  void abandonLoad(const std::shared_ptr<LoadRequest>& request, const std::string& why);
  Screen worldSelectOrSeason();

  com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
  // Work scheduled for a later frame runs only while the part lives.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::shared_ptr<ScreensPart::GameScreenController> sc_;
  std::unique_ptr<ScreensBinding::Init> screens_;
  Level selectedLevel_ = Level::Right(Models::LevelId(0));
  LoadState loadState_ = LoadState::MENU;
  std::int32_t lastScreenEventFrame_ = INT32_MIN;
  ScreensPart::Rx<bool> blockScreenEvents_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<float>> cameraBackgroundScale_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<bool>> cmcInScreens_;
  // Per-screen subscriptions of the world-bound screens, renewed at each rebuild.
  com::quillbeam::WrenLib::Functional::DisposableTracker levelSelectTracker_, levelFinishedTracker_;
};

std::string toString(ScreensInitPart::LoadState s);

}  // namespace Assets::Code::Init
