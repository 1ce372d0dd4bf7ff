#pragma once
// LevelInit (PlayScreen::Init::LevelInit): one level run, from a loaded level scene to the one finished
// event that ends it. It spawns and places the car, builds the HUD, drives the car once per physics step
// from the HUD's input, follows it with the camera every frame, and ends in a finish, a loss, or a revive
// offered for a rewarded ad. It owns every subscription of the run in its tracker; disposing it ends them
// all, loads the empty scene in place of the level and clears PlayScreen::instance.
//
// Sections of LevelInit.cpp: construction; disposal; physics step; frame; camera; finish, death and
// revive; result; collectibles; level-script operations.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Currency/CoinCollectedAnimation.hpp"
#include "Assets/Code/Currency/LevelCurrencyCounterView.hpp"
#include "Assets/Code/Level/CarPathProgressManager.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Models/LevelCompletedCommonData.hpp"
#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Code/Screens/Core/ForwardedScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/PlayScreen/HealthManager.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInitParams.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreenInit.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayUISeam.hpp"
#include "Assets/Code/Screens/PlayScreen/RunRules.hpp"
#include "Assets/Code/Screens/PlayScreen/RunSounds.hpp"
#include "Assets/Code/Water/ScreenDirtData.hpp"
#include "Assets/Code/code_events_vox/PlayScreenSeam.hpp"
#include "Assets/Plugins/modules/camera-chase/CameraChaseController.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayerBase.hpp"
#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Pools/SceneObjectPool.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code::Screens {

class LevelInit final : public ForwardedScreen<PlayScreen::Init>,
                        public GameUsableScreen,
                        public Assets::modules::code_events_vox::IPlayScreen {
 public:
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;
  template <class A>
  using RxRef = com::quillbeam::WrenLib::Reactive::RxRef<A>;
  using PlayState = PlayScreen::PlayState;
  using ButtonState = PlayUISeam::ButtonState;
  using HealthBindingState = PlayUISeam::HealthBindingState;
  using HealthManager = Screens::HealthManager;

  static constexpr float MIN_CAMERA_Y = RunRules::MIN_CAMERA_Y;
  static constexpr float DEATH_Y = RunRules::DEATH_Y;
  static constexpr float REVIVE_CAMERA_TWEEN_DURATION = 1;

  struct FinishCommonData {
    Option<float> coinMultiplier;
    bool finished = false;
  };
  struct CameraOffsetData {
    engine::Vector3 offset;
    float duration = 0;
  };
  // The death-line updater of a level joined from blocks: called every frame with the car's x.
  using UpdateLevelBottomY = std::function<void(float carX)>;
  struct CalculateStartAndRevivePositionsResult {
    engine::Handle<engine::Transform> startPosition;
    Option<std::vector<engine::Vector2>> revivePositions;
    Option<UpdateLevelBottomY> updateBottomY;
  };
  // What the mode set-up gives the run.
  struct SpecificLevelInitData {
    Cars::BaseCar* car = nullptr;
    PlayUISeam::IPlayUIRuntime* playUI = nullptr;
    std::function<void(FinishCommonData)> finishAct;
    float startedDrivingTime = 0;
  };
  using CoinCollectedAnimationPool =
      com::quillbeam::WrenLib::Pools::SceneObjectPool<engine::Handle<Currency::CoinCollectedAnimation>>;

  // Builds the run in the active level scene. Throws std::runtime_error "Can't initialize level. ..." when
  // the scene has no "/Level" with a Level component or no start position, and when the HUD template is of no
  // known kind; nothing of the run stays behind then.
  LevelInit(std::shared_ptr<PlayScreen::Init> backing, LevelInitParams levelParams);
  ~LevelInit() override;
  LevelInit(const LevelInit&) = delete;
  LevelInit& operator=(const LevelInit&) = delete;

  // --- screen
  // ------------------------------------------------------------------------------------------------
  std::string nameSuffix() const override { return nameSuffix_; }
  bool handleBack() override;
  void onLeave() override;
  bool backWasPressed() const override;
  Option<IScreenWithCoinsView*> asScreenWithCoinsView() override { return {}; }
  void Dispose() override;

  // --- state
  // ---------------------------------------------------------------------------------------------------
  PlayState playState() const { return _playState->value(); }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<PlayState>> playStateRx() const {
    return _playState;
  }
  float levelPlayTime() const { return _levelPlayTime->value(); }
  Cars::BaseCar* car() const { return car_.get(); }
  PlayUISeam::IPlayUIRuntime& playUIInit() const { return *playUIInit_; }
  std::uint32_t revivesUsed() const { return revivesUsed_; }
  ButtonState goEnabled() const { return _goEnabled->value(); }
  ButtonState tiltEnabled() const { return _tiltEnabled->value(); }
  ButtonState actionsEnabled() const { return _actionsEnabled->value(); }
  float distance() const { return distance_; }
  const Option<CarPathProgressManager>& revivePointsManagerOpt() const { return revivePointsManagerOpt_; }
  bool timeStoppedForRevive() const { return stopTimeRevive_->active(); }
  engine::Vector3 currentCameraPos() const { return currentCameraPos_; }

  // --- the physics-step and frame handlers
  // ------------------------------------------------------------------
  void onFixedUpdate();
  void onUpdate();

  // --- operations for level scripts
  // ----------------------------------------------------------------------------
  void setAutoMovement(PlayScreen::AutoMovement movement) {
    autoMovementOpt_ = Option<PlayScreen::AutoMovement>(movement);
  }
  void setControlsState(ButtonState go, ButtonState tilt, ButtonState actions, HealthBindingState health);
  void setControlsActive(bool go, bool tilt, bool actions, HealthBindingState health);
  void gotForce() override { pauseShake = 5; }
  void setChase(Assets::modules::camera_chase::CameraChaseController::Target target, float duration,
                float zoom);
  void resetChase(float duration);
  void finish();
  void onDeath();
  void continueGame(engine::Vector3 position);
  // The debug console's "Finish": ends the run as finished, without the coin multiplier.
  void consoleFinish();
  std::shared_ptr<RxRef<std::uint32_t>> getCollectibleRx(PlayScreen::Collectible c) const;
  // A floating "+value" at the world position, where the edition has coin data; otherwise nothing.
  void tryShowCoinCollectedAnimation(std::uint32_t value, engine::Vector3 position);
  // The "+N" animations of this run (none without coin data).
  const std::shared_ptr<CoinCollectedAnimationPool>& coinCollectedAnimationPoolOpt() const {
    return coinCollectedAnimationPool_;
  }
  // The gems this run picked up, for brand HUDs (none otherwise).
  const Option<std::shared_ptr<RxRef<std::uint32_t>>>& gemReward() const { return gemReward_; }
  // The run's hit and drive sounds (none without a world theme).
  const RunSounds* runSounds() const { return runSounds_.get(); }
  Assets::modules::code_events_vox::ICarTarget* carInstance() override;
  // The level's stored player advantage, for scripts that adapt to it.
  const Models::LevelDifficulty::AdvantageRef& playerAdvantage() const { return levelParams.playerAdvantage; }

  // --- fields level scripts write directly
  // -------------------------------------------------------------------
  bool moveCamera = true;
  Option<float> customCameraZoom, customCameraZoomSpeed, customCameraMoveSpeed;
  float customShakeSeconds = 0, customShakeMagnitude = 0;
  CameraOffsetData customCameraOffset;
  bool shakeSoundEnabled = true;
  bool autoMovementOn = false;
  int pauseShake = 0;
  float shakeSeconds = 0;
  Option<HealthManager*> healthOpt() const {
    return health_ ? Option<HealthManager*>(health_.get()) : Option<HealthManager*>();
  }
  // The race place once the race-place counter reports it.
  Option<Models::FinishData> finishedPlace;

  // The developer shortcuts (A, F, G) are served only while this is on.
  static bool& developerShortcutsEnabled();

 private:
  class CarTarget;
  void build();
  SpecificLevelInitData modeSetUp();
  void copyHudTemplate();
  CalculateStartAndRevivePositionsResult calculateStartAndRevivePositions();
  void placeAtStart();
  void setUpCoinCollectedAnimations();
  void setUpPremiumCounter();
  void endAction();
  void removeConsoleEntry();
  void restoreVolumeFunction();
  void moveCameraStep(float dt);
  // The editor's distance read-out ("12.34 m").
  void showDistance();
  void lose();
  void finishAction(FinishCommonData data);
  void levelEnded(Events::ScreenEventPtr event);
  std::shared_ptr<const Models::LevelCompletedCommonData> createCompletedCommonData(bool levelFinished);
  void onCarTrigger(engine::Collider2D* collider);
  // The coin counter and the coins' way to the player, set up once per run.
  void setUpCoinCounter();
  engine::Engine& eng() const;
  engine::Vector3 carBodyPosition() const;

  // Declared first, so that what it tracks is there to end whatever else is built.
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  Assets::modules::camera_chase::CameraChaseController chaseController;
  std::shared_ptr<com::quillbeam::WrenLib::Components::TimeScaleMultiplier> stopTimeRevive_;
  std::shared_ptr<RxRef<PlayState>> _playState;
  std::shared_ptr<RxRef<ButtonState>> _goEnabled, _tiltEnabled, _actionsEnabled;
  std::shared_ptr<RxRef<HealthBindingState>> _healthBindingEnabled;
  std::shared_ptr<RxRef<std::uint32_t>> healthCollected, ammoCollected, coinsCollected;
  std::shared_ptr<RxRef<float>> _levelPlayTime;
  std::uint32_t revivesUsed_ = 0;
  Option<PlayScreen::AutoMovement> autoMovementOpt_;

  LevelInitParams levelParams;
  std::string nameSuffix_;
  engine::Handle<Level> level;
  engine::Handle<Cars::BaseCar> car_;
  engine::Handle<engine::SceneObject> carRoot_;
  engine::Handle<engine::SceneObject> hudCopy_;
  std::unique_ptr<PlayUISeam::IPlayUIRuntime> playUIInit_;
  PlayUISeam::PlayUIKind hudKind_ = PlayUISeam::PlayUIKind::Standard;
  Option<std::shared_ptr<RxRef<std::uint32_t>>> gemReward_;
  std::unique_ptr<HealthManager> health_;
  // The coins this run collected, counted on screen from the first one (where the edition has coins).
  std::unique_ptr<Currency::LevelCurrencyCounterView::Init> coinsCounter_;
  std::unique_ptr<Currency::LevelCurrencyCounterView::Init> premiumCounter_;
  std::shared_ptr<CoinCollectedAnimationPool> coinCollectedAnimationPool_;
  std::unique_ptr<RunSounds> runSounds_;
  std::unique_ptr<ScreenDirtData::Init> screenDirt_;  // the theme's mud splatter on this run's car
  std::function<void(FinishCommonData)> finishAct_;
  std::unique_ptr<CarTarget> carTarget_;
  Option<CarPathProgressManager> revivePointsManagerOpt_;
  UpdateLevelBottomY updateBottomY_;
  // Each body of the car and its place relative to the main body at the start, for the revive.
  std::vector<std::pair<engine::Handle<engine::Rigidbody2D>, engine::Vector3>> bodyRestOffsets_;

  int startFrame = 0;
  float realStartTime = 0;
  float finishDelaySeconds = 0.5f;
  float startedDrivingTime = 0;
  float currentTime = 0;
  float distance_ = 0;
  engine::Vector2 prevVelocity{0, 0};
  engine::Vector3 carLastPos;
  engine::Vector3 startPoint_;
  engine::Vector3 currentCameraPos_, currentCameraOffset_, cameraOffsetVelocity_;
  // Scaled game time at which the delayed finish action runs, while the finish delay runs.
  Option<float> finishActionAt_;
  // Set while the run lives: answers that arrive after disposal (a revive ad, a late finish) do nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::uint64_t fixedToken_ = 0, updateToken_ = 0;
  std::uint64_t consoleToken_ = 0;
  Assets::modules::module_sounds::SoundEffectPlayerBase::VolumeFromPosition savedVolumeFromPosition_;
  bool volumeInstalled_ = false;
  std::vector<std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription>> consoleCommands_;
  bool disposed_ = false;
};

}  // namespace Assets::Code::Screens
