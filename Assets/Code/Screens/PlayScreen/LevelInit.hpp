#pragma once
// LevelInit (PlayScreen::Init::LevelInit): one level run, from a loaded level scene to the one finished
// event that ends it. It owns the run's members, each with one job: the placement of the car (RunPlacement),
// the camera (RunCamera), the controls (RunControls), the wallet of coins and gems (RunWallet) and the
// outcome (RunOutcome: finish, death, revive and the result record). LevelInit spawns the car, builds the
// HUD, and drives its members once per physics step and once per frame. It implements the facets level
// scripts use (LevelRun::ILevelRun) and registers itself with PlayScreen::instance while it lives. It owns
// every subscription of the run in its tracker; disposing it ends them all, loads the empty scene in place of
// the level and clears PlayScreen::instance.
//
// Sections of LevelInit.cpp: construction; the HUD; disposal; physics step; frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Currency/CoinCollectedAnimation.hpp"
#include "Assets/Code/Currency/LevelCurrencyCounterView.hpp"
#include "Assets/Code/Level/CarPathProgressManager.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/LevelRun/ILevelRun.hpp"
#include "Assets/Code/Models/LevelCompletedCommonData.hpp"
#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Code/Screens/Core/ForwardedScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/PlayScreen/HealthManager.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInitParams.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreenInit.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayUISeam.hpp"
#include "Assets/Code/Screens/PlayScreen/RunCamera.hpp"
#include "Assets/Code/Screens/PlayScreen/RunControls.hpp"
#include "Assets/Code/Screens/PlayScreen/RunOutcome.hpp"
#include "Assets/Code/Screens/PlayScreen/RunPlacement.hpp"
#include "Assets/Code/Screens/PlayScreen/RunRules.hpp"
#include "Assets/Code/Screens/PlayScreen/RunSounds.hpp"
#include "Assets/Code/Screens/PlayScreen/RunWallet.hpp"
#include "Assets/Code/Water/ScreenDirtData.hpp"
#include "Assets/Plugins/modules/camera-chase/CameraChaseController.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayerBase.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::Code::Screens {

class LevelInit final : public ForwardedScreen<PlayScreen::Init>,
                        public GameUsableScreen,
                        public LevelRun::ILevelRun {
 public:
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;
  using PlayState = PlayScreen::PlayState;
  using ButtonState = PlayUISeam::ButtonState;
  using HealthBindingState = PlayUISeam::HealthBindingState;

  static constexpr float MIN_CAMERA_Y = RunRules::MIN_CAMERA_Y;
  static constexpr float DEATH_Y = RunRules::DEATH_Y;

  // Builds the run in the active level scene. Throws std::runtime_error "Can't initialize level. ..." when
  // the scene has no "/Level" with a Level component or no start position, and when the HUD template is of no
  // known kind; nothing of the run stays behind then.
  LevelInit(std::shared_ptr<PlayScreen::Init> backing, LevelInitParams levelParams);
  ~LevelInit() override;
  LevelInit(const LevelInit&) = delete;
  LevelInit& operator=(const LevelInit&) = delete;

  // --- screen
  // ------------------------------------------------------------------------------------------------
  std::string nameSuffix() const override { return levelParams.toPlay.label; }
  // The level as the player asked for it.
  const LevelRun::LevelToPlay& levelToPlay() const { return levelParams.toPlay; }
  bool handleBack() override;
  void onLeave() override;
  bool backWasPressed() const override;
  Option<IScreenWithCoinsView*> asScreenWithCoinsView() override { return {}; }
  void Dispose() override;

  // --- the members and the facets level scripts use
  // ----------------------------------------------------------
  Cars::BaseCar* car() const override { return car_.get(); }
  RunCamera& camera() override { return camera_; }
  RunControls& controls() override { return controls_; }
  RunWallet& wallet() override { return wallet_; }
  RunOutcome& outcome() override { return outcome_; }
  LevelRun::IRunHealth* health() override { return health_.get(); }
  const RunPlacement& placement() const { return placement_; }

  // --- state
  // ---------------------------------------------------------------------------------------------------
  PlayState playState() const { return outcome_.playState(); }
  float levelPlayTime() const { return levelPlayTime_->value(); }
  PlayUISeam::IPlayUIRuntime& playUIInit() const { return *playUIInit_; }
  float distance() const { return distance_; }
  HealthManager* healthManager() const { return health_.get(); }
  // The run's hit and drive sounds (none without a world theme).
  const RunSounds* runSounds() const { return runSounds_.get(); }

  // --- the physics-step and frame handlers
  // ------------------------------------------------------------------
  void onFixedUpdate();
  void onUpdate();

  // The developer shortcuts (A, F, G) are served only while this is on.
  static bool& developerShortcutsEnabled();

 private:
  friend class RunOutcome;

  void build();
  void spawnCar(const std::string& sceneName);
  void modeSetUp();
  PlayUISeam::StandardPlayUIParameters hudParameters();
  void chooseHud(const PlayUISeam::StandardPlayUIParameters& p);
  void copyHudTemplate();
  void prepareScenes();
  void installVolumeFunction();
  void addHooks();
  void endAction();
  void removeConsoleEntry();
  void restoreVolumeFunction();
  bool developerShortcut(Cars::BaseCar& car);
  engine::Engine& eng() const;
  engine::Vector3 carBodyPosition() const;

  // Declared first, so that what it tracks is there to end whatever else is built.
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  // Set while the run lives: answers that arrive after disposal (a revive ad, a late finish) do nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  LevelInitParams levelParams;
  RunCamera camera_;
  RunControls controls_;
  RunWallet wallet_;
  RunOutcome outcome_;
  RunPlacement placement_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<float>> levelPlayTime_;

  engine::Handle<Level> level;
  engine::Handle<Cars::BaseCar> car_;
  engine::Handle<engine::SceneObject> carRoot_;
  engine::Handle<engine::SceneObject> hudCopy_;
  std::unique_ptr<PlayUISeam::IPlayUIRuntime> playUIInit_;
  PlayUISeam::PlayUIKind hudKind_ = PlayUISeam::PlayUIKind::Standard;
  std::unique_ptr<HealthManager> health_;
  std::unique_ptr<RunSounds> runSounds_;
  std::unique_ptr<ScreenDirtData::Init> screenDirt_;  // the theme's mud splatter on this run's car

  int startFrame_ = 0;
  float realStartTime_ = 0;
  float startedDrivingTime_ = 0;
  float currentTime_ = 0;
  float distance_ = 0;
  engine::Vector3 carLastPos_;
  std::uint64_t fixedToken_ = 0, updateToken_ = 0;
  std::uint64_t consoleToken_ = 0;
  Assets::modules::module_sounds::SoundEffectPlayerBase::VolumeFromPosition savedVolumeFromPosition_;
  bool volumeInstalled_ = false;
  std::vector<std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription>> consoleCommands_;
  bool disposed_ = false;
};

}  // namespace Assets::Code::Screens
