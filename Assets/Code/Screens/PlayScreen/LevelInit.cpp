#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Code/Cars/TumbleHeroCar.hpp"
#include "Assets/Code/Level/LevelBlockChain.hpp"
#include "Assets/Code/Level/WorldBindingLevelPart.hpp"
#include "Assets/Code/LevelEffects/FinishPlaceCounter.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEventHomeClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventRestartClicked.hpp"
#include "Assets/Code/Screens/PlayScreen/FinishPlace.hpp"
#include "Assets/Code/Terrain/BlockLevelBackgroundTerrains.hpp"
#include "Assets/Code/Tumble/GemRewardBinding.hpp"
#include "Assets/Code/Water/WaterSplash.hpp"
#include "Assets/Code/code_events_vox/CarHpEvents.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundInfo.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayerBase.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Template.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/platform/Platform.hpp"

namespace Assets::Code::Screens {

namespace {
namespace R = com::quillbeam::WrenLib::Reactive;
namespace L = com::quillbeam::WrenLib::Logger;
namespace DebugConsole = com::quillbeam::WrenLib::Components::DebugConsole;
using Assets::modules::module_sounds::SoundEffectPlayerBase;
using Assets::modules::module_sounds::SoundInfo;
using PlayUISeam::PlayUIKind;

void playThemeSound(const engine::Handle<SoundInfo>& sound) {
  if (auto* s = sound.get()) s->play(1, 0);
}
// The car's engine sound plays through the theme's car mixer group (a group already chosen stays).
template <class A>
using CarOption = com::quillbeam::WrenLib::Functional::Option<A>;
CarOption<Cars::BaseCar::CarInitData> withThemeCarAudioGroup(
    const CarOption<Cars::BaseCar::CarInitData>& data, const WorldBindingLevelPart* theme) {
  if (data.isNone() || theme == nullptr || !theme->carAudioGroup) return data;
  auto d = data.get();
  if (d.specificInitData.isNone() || d.specificInitData.get().audio) return data;
  auto specific = d.specificInitData.get();
  specific.audio = theme->carAudioGroup;
  d.specificInitData = CarOption<Cars::BaseCar::PlayerCarSpecificInitData>(specific);
  return CarOption<Cars::BaseCar::CarInitData>(d);
}
std::string cannotInitialize(const std::string& sceneName) {
  return fmt::format("Can't initialize level. [scene name={0}]", sceneName);
}
}  // namespace

bool& LevelInit::developerShortcutsEnabled() {
  static bool enabled = false;
  return enabled;
}

// =============================================================================================================
// construction
// =============================================================================================================

LevelInit::LevelInit(std::shared_ptr<PlayScreen::Init> backingScreen, LevelInitParams params)
    : ForwardedScreen<PlayScreen::Init>(std::move(backingScreen)),
      levelParams(std::move(params)),
      camera_(backing->mainCamera, levelParams.worldParams, backing->backing),
      controls_(backing->canvasCamera),
      wallet_(*backing, tracker, alive_),
      outcome_(*this),
      levelPlayTime_(R::RxRef<float>::a(0)) {
  try {
    build();
  } catch (...) {
    // Nothing of a run that could not be built stays behind: no subscription, no car, no HUD copy.
    *alive_ = false;
    removeConsoleEntry();
    if (playUIInit_) playUIInit_->dispose();
    tracker.Dispose();
    if (auto* h = hudCopy_.get()) h->destroyImmediate();
    if (auto* c = carRoot_.get()) c->destroyImmediate();
    if (auto* screen = backing->backing.get()) {
      if (fixedToken_ != 0) screen->removeOnFixedUpdate(fixedToken_);
      if (updateToken_ != 0) screen->removeOnUpdate(updateToken_);
    }
    throw;
  }
}

LevelInit::~LevelInit() {
  if (disposed_) return;
  // Dropped without a visit's end: its subscriptions and hooks end with it, the scenes stay as they are.
  *alive_ = false;
  outcome_.releaseTime();
  removeConsoleEntry();
  tracker.Dispose();
  if (auto* screen = backing->backing.get()) {
    screen->removeOnFixedUpdate(fixedToken_);
    screen->removeOnUpdate(updateToken_);
  }
  if (PlayScreen::instance().isSome() && PlayScreen::instance().get() == this)
    PlayScreen::setInstance(nullptr);
  restoreVolumeFunction();
}

engine::Engine& LevelInit::eng() const {
  // The play screen outlives every run; should it be gone, the engine that is running serves.
  if (auto* screen = backing->backing.get()) return screen->engine();
  if (auto* e = engine::Engine::current()) return *e;
  throw std::logic_error("The level run has no engine");
}

engine::Vector3 LevelInit::carBodyPosition() const {
  auto* c = car();
  if (c == nullptr || c->body() == nullptr) return carLastPos_;
  return c->body()->transform().position();
}

// The run's steps in their order: camera streams, coin pool, the level, the HUD copy, the car, the HUD, the
// placement, the camera's start, pickups and sounds, the scenes, the hooks, the registration.
void LevelInit::build() {
  auto& e = eng();
  camera_.followCameraEvents(tracker);
  wallet_.setUpCoinCollectedAnimations();

  // The driven distance is a level maker's read-out: shown in the editor only.
  if (auto* screen = backing->backing.get())
    if (auto* text = screen->distanceText.get()) text->setActive(engine::Platform::isEditor());
  const WorldCommonParams& world = levelParams.worldParams;
  if (auto* cam = backing->mainCamera.get()) cam->farClipPlane = world._cameraFarClip;

  // The level: checked before anything reads it, so that a bad scene fails with its own message.
  engine::SceneObject* levelObject = e.scenes().findObject("/Level");
  Level* levelComponent = levelObject ? levelObject->getComponent<Level>() : nullptr;
  const std::string sceneName = e.scenes().activeScene() ? e.scenes().activeScene()->name() : std::string();
  if (levelComponent == nullptr)
    throw std::runtime_error(cannotInitialize(sceneName) +
                             fmt::format("[levelComponent={0}][startPos={1}]", "None", "None"));
  level = engine::Handle<Level>(levelComponent);
  if (auto* cam = backing->mainCamera.get())
    if (levelParams.backgroundScale) level->cameraScaleMode().apply(*cam, *levelParams.backgroundScale);
  // The theme's splash kinds replace the last run's.
  WaterSplash::initWorld(level->worldBindingLp() ? level->worldBindingLp()->splashParticles
                                                 : std::vector<SplashParticleData>{});
  outcome_.setFinishDelay(level->useFinishDelayProp());
  if (levelParams.levelInitParams.maybePlayerHp.isSome())
    health_ = std::make_unique<HealthManager>(levelParams.levelInitParams.maybePlayerHp.get(),
                                              [this] { return eng().time().time(); });

  copyHudTemplate();
  spawnCar(sceneName);
  modeSetUp();
  const float drivingStarts = e.time().time();

  playUIInit_->home().subscribe(tracker, [this](const PlayUISeam::Unit&) {
    if (levelParams.eventStream) levelParams.eventStream(Events::ScreenEventHomeClicked::instance());
  });
  playUIInit_->restart().subscribe(tracker, [this](const PlayUISeam::Unit&) {
    if (levelParams.eventStream)
      levelParams.eventStream(std::make_shared<Events::ScreenEventRestartClicked>(
          levelParams.toPlay.firstTimeExperience,
          Assets::modules::screen_controller::IScreenExts::analyticsScreenName(*this)));
  });

  placement_.placeAtStart(e, *level, levelParams.levelInitParams, *carRoot_, *car_, world._carZ,
                          levelParams.toPlay.label);

  realStartTime_ = e.time().realtimeSinceStartup();
  startedDrivingTime_ = drivingStarts;
  currentTime_ = startedDrivingTime_;
  startFrame_ = e.time().frameCount();
  carLastPos_ = carBodyPosition();

  camera_.placeAtStart(placement_.startPoint(), *car_);
  // Level objects' own buttons go on this run's HUD.
  if (auto* cam = backing->mainCamera.get()) playUIInit_->runStarted(*cam);

  // Finish and pickups.
  car_->finishTrigger()->subscribe(tracker,
                                   [this](const engine::Handle<engine::Collider2D>&) { outcome_.finish(); });
  car_->carTrigger()->subscribe(tracker, [this](const engine::Handle<engine::Collider2D>& c) {
    wallet_.onCarTrigger(c.get(), level.get());
  });
  wallet_.setUpCoinCounter();
  camera_.restartImpactTest();
  // Hit sounds by what the car bumps into, drive loops by what its wheels roll on.
  if (auto* theme = level->worldBindingLp()) {
    runSounds_ = std::make_unique<RunSounds>(*theme);
    const RunSounds* sounds = runSounds_.get();
    car_->collisionEnters()->subscribe(tracker,
                                       [sounds](const Cars::CarCollision& hit) { sounds->onCollision(hit); });
    runSounds_->attachDriveSounds(*car_, tracker);
  }
  if (auto* theme = level->worldBindingLp())
    if (auto* dirt = theme->screenDirtOpt())
      screenDirt_ = std::make_unique<ScreenDirtData::Init>(*dirt, *car_);

  prepareScenes();
  addHooks();
  PlayScreen::setInstance(this);
  installVolumeFunction();
  PlayScreen::runInitializedCallbacks(*this);
}

// The car, one copy in the active scene without parent: a bonus level under the brand HUD is driven with
// that HUD's runner hero, whatever car was chosen.
void LevelInit::spawnCar(const std::string& sceneName) {
  auto& e = eng();
  auto* carTemplate = levelParams.levelInitParams.carPrefab.get();
  if (hudKind_ == PlayUIKind::Tumble && levelParams.toPlay.level.isLeft())
    if (auto* kindOf = hudCopy_ ? hudCopy_->getComponent<PlayUISeam::IPlayUITemplate>() : nullptr)
      if (auto hero = kindOf->bonusLevelCarTemplate(); hero.get() != nullptr) carTemplate = hero.get();
  if (carTemplate == nullptr || e.scenes().activeScene() == nullptr)
    throw std::runtime_error(cannotInitialize(sceneName) + "[car=None]");
  engine::SceneObject* carObject = carTemplate->instantiate(*e.scenes().activeScene());
  if (carObject == nullptr) throw std::runtime_error(cannotInitialize(sceneName) + "[car=None]");
  carRoot_ = engine::Handle<engine::SceneObject>(carObject);
  auto* carComponent = carObject->getComponent<Cars::BaseCar>();
  if (carComponent == nullptr || carComponent->body() == nullptr)
    throw std::runtime_error(cannotInitialize(sceneName) + "[car=None]");
  car_ = engine::Handle<Cars::BaseCar>(carComponent);
}

// The finish's z, interpolation on every body of every loaded scene, and the HUD's pause on an app pause.
void LevelInit::prepareScenes() {
  auto& e = eng();
  if (auto* finishObject = e.scenes().findObject("Level/Finish")) {
    auto p = finishObject->transform().localPosition();
    finishObject->transform().setLocalPosition({p.x, p.y, 0.1f});
  }
  for (auto* body : e.scenes().findComponentsOfType<engine::Rigidbody2D>(true))
    body->setInterpolation(engine::RigidbodyInterpolation2D::Interpolate);

  com::quillbeam::WrenLib::Concurrent::ASync::onAppPause()->subscribe(tracker, [this](const bool& paused) {
    if (paused && !outcome_.timeStoppedForRevive() && playUIInit_) playUIInit_->pause();
  });
}

// The debug console's "Finish" and the play screen's step and frame hooks, for as long as the run lives.
void LevelInit::addHooks() {
  consoleToken_ = DebugConsole::DConsole::instance().addOnShow([this](DebugConsole::DConsole& console) {
    consoleCommands_.push_back(
        console.registrarFor("PlayScreen").register_("Finish", [this] { outcome_.consoleFinish(); }));
  });
  if (auto* screen = backing->backing.get()) {
    // A hook left behind by an ended run does nothing (the run may be gone by then).
    fixedToken_ = screen->addOnFixedUpdate([this, alive = alive_] {
      if (*alive) onFixedUpdate();
    });
    updateToken_ = screen->addOnUpdate([this, alive = alive_] {
      if (*alive) onUpdate();
    });
  }
}

// While the run lives, sound effects take their volume from the theme's distance rule.
void LevelInit::installVolumeFunction() {
  savedVolumeFromPosition_ = SoundEffectPlayerBase::volumeFromPosition();
  volumeInstalled_ = true;
  if (auto* theme = level->worldBindingLp(); theme != nullptr && theme->useSoundEffectPlayerDistance) {
    const engine::AnimationCurve curve = theme->soundDistanceCurve;
    const float maxDistance = theme->soundMaxDistance;
    SoundEffectPlayerBase::volumeFromPosition() = [curve, maxDistance](const engine::Vector3& p) {
      return Assets::modules::module_sounds::ContinuousSoundInfo::calculateVolume(p, curve, maxDistance);
    };
  } else {
    SoundEffectPlayerBase::volumeFromPosition() = &SoundEffectPlayerBase::fullVolume;
  }
}

// =============================================================================================================
// the HUD
// =============================================================================================================

// The HUD template copy, under the play screen's HUD parent. Made before the car: a bonus level's HUD names
// the car it is driven with.
void LevelInit::copyHudTemplate() {
  const NormalLevelInitParams& normal = levelParams.levelInitParams;
  auto& e = eng();
  engine::Object* hudTemplate = normal.playUI.get();
  engine::Transform* parent = backing->backing ? backing->backing->playUIParent.get() : nullptr;
  engine::SceneObject* copy = nullptr;
  if (auto* t = dynamic_cast<engine::Template*>(hudTemplate)) {
    copy = parent ? t->instantiate(*parent) : t->instantiate(*e.scenes().activeScene());
  } else if (auto* o = dynamic_cast<engine::SceneObject*>(hudTemplate)) {
    copy = engine::instantiate(*o, parent);
    if (copy) copy->setActive(true);
  }
  if (copy == nullptr) throw std::runtime_error("Unhandled PlayUI initialization: None");
  hudCopy_ = engine::Handle<engine::SceneObject>(copy);
  auto* kindOf = copy->getComponent<PlayUISeam::IPlayUITemplate>();
  if (kindOf == nullptr) throw std::runtime_error("Unhandled PlayUI initialization: " + copy->name());
  hudKind_ = kindOf->playUIKind();
}

// The gems (brand HUD), the car's own initialisation and the HUD of the template's kind.
void LevelInit::modeSetUp() {
  if (hudKind_ == PlayUIKind::Tumble)
    wallet_.countGems(levelParams.toPlay.level, levelParams.toPlay.world.value);
  // Car initialisation: the runner hero has its own; every other car is the real player's.
  if (auto* hero = dynamic_cast<Tumble::TumbleHeroCar*>(car()))
    hero->initHero();
  else
    car_->init(true, withThemeCarAudioGroup(levelParams.carInitData, level->worldBindingLp()));
  chooseHud(hudParameters());

  // The start sound waits for the race to start; a run that ends first never hears it.
  auto alive = alive_;
  engine::Handle<Level> lv = level;
  playUIInit_->raceStarted().onComplete([alive, lv](const PlayUISeam::Unit&) {
    if (!*alive || !lv) return;
    if (auto* theme = lv->worldBindingLp()) playThemeSound(theme->startSound);
  });
}

PlayUISeam::StandardPlayUIParameters LevelInit::hudParameters() {
  const NormalLevelInitParams& normal = levelParams.levelInitParams;
  PlayUISeam::StandardPlayUIParameters p;
  p.templateCopy = hudCopy_;
  p.car = car();
  p.goEnabled = controls_.goRx();
  p.tiltEnabled = controls_.tiltRx();
  p.actionsEnabled = controls_.actionsRx();
  p.healthBindingEnabled = controls_.healthRx();
  p.enableControls = [this](ButtonState s) {
    controls_.setControlsState(s, s, s, HealthBindingState::SameAsGoButton);
  };
  p.levelId = levelParams.toPlay.level;
  p.hasWeaponData = levelParams.toPlay.withWeapons;
  p.weaponModels = normal.weaponModels;
  p.weaponSelectSound = backing->weaponSelectSound;
  p.level = level.get();
  if (health_) p.hpOpt = Option<std::shared_ptr<R::IRxVal<std::uint32_t>>>(health_->currentHealth());
  p.dialogFactory = backing->dialogFactory ? backing->dialogFactory() : nullptr;
  p.onDeath = [this] { outcome_.die(); };
  if (auto& style = levelParams.worldParams._tricksGraphicStyleOpt; style.alive())
    p.tricksGraphicStyleOpt = Option<engine::Handle<com::quillbeam::WrenLib::Utilities::GraphicStyle>>(style);
  p.tiltControlsColorsBeingUsed = levelParams.worldParams._useTiltControlsColor;
  p.tiltControlsColor = levelParams.worldParams._tiltControlsColor;
  p.mainCamera = backing->mainCamera.get();
  // The race place, where the level has one: counted against the level's opponents, reported on finishing.
  p.finishCounterInit = [this](Option<engine::Handle<engine::Component>> display) {
    if (levelParams.finishPlaceData.isNone() || !level) return;
    Option<engine::Handle<LevelEffects::FinishPlaceCounter>> counter;
    if (display.isSome())
      if (auto* c = dynamic_cast<LevelEffects::FinishPlaceCounter*>(display.get().get()))
        counter = Option<engine::Handle<LevelEffects::FinishPlaceCounter>>(
            engine::Handle<LevelEffects::FinishPlaceCounter>(*c));
    FinishPlace::create(
        tracker, level->sceneObject(), counter,
        levelParams.finishPlaceData.get().minimumPlaceToWinTheLevelOpt, outcome_.playStateRx(),
        [this](const Models::FinishData& d) { outcome_.setFinishedPlace(Option<Models::FinishData>(d)); });
  };
  return p;
}

// The HUD choice, in the order of the kinds; a kind whose needs are not met falls back to the standard HUD.
void LevelInit::chooseHud(const PlayUISeam::StandardPlayUIParameters& p) {
  std::unique_ptr<PlayUISeam::IPlayUIRuntime> hud;
  auto tryKind = [&](PlayUIKind k) {
    if (auto& b = PlayUISeam::PlayUIBuilders::of(k)) hud = b(p);
  };
  switch (hudKind_) {
    case PlayUIKind::Tumble:
      // The runner hero only answers the jump button: it gets its own HUD on a bonus level and on an
      // edition's normal (episode) level alike, never the standard one it cannot be driven with.
      if (dynamic_cast<Tumble::TumbleHeroCar*>(car()) != nullptr)
        tryKind(PlayUIKind::Tumble);
      else if (levelParams.toPlay.withWeapons)
        tryKind(PlayUIKind::Tumble);
      else
        engine::Log::error("Init is none.");
      break;
    case PlayUIKind::Jump:
    case PlayUIKind::SeekingProjectile:
    case PlayUIKind::ORB:
      tryKind(hudKind_);
      break;
    case PlayUIKind::Standard:
      break;
  }
  if (!hud) tryKind(PlayUIKind::Standard);
  if (!hud) throw std::runtime_error("Unhandled PlayUI initialization: " + hudCopy_->name());
  playUIInit_ = std::move(hud);
}

bool LevelInit::handleBack() {
  if (backing->revivePopupOpt.isSome() && backing->revivePopupOpt.get()->handleBack()) return true;
  return playUIInit_->handleBack();
}

// =============================================================================================================
// disposal
// =============================================================================================================

void LevelInit::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  endAction();
}

void LevelInit::endAction() {
  *alive_ = false;
  outcome_.end();
  if (auto log = L::Log::d(); L::ILogExts::isDebug(*log))
    L::ILogExts::debug(*log, "Unsubscribing from handlers: " + screenText());
  if (auto* screen = backing->backing.get()) {
    screen->removeOnFixedUpdate(fixedToken_);
    screen->removeOnUpdate(updateToken_);
  }
  removeConsoleEntry();
  tracker.Dispose();
  wallet_.dispose();
  screenDirt_.reset();
  if (playUIInit_) playUIInit_->dispose();
  if (auto* h = hudCopy_.get()) h->destroy();
  // Whatever mix the level moved to, the menus get the world's own back, at once.
  if (auto snapshot = levelParams.worldParams.defaultAMSnapshot(); snapshot.isSome())
    snapshot.get()->transitionTo(0.0f);
  // The level goes with the empty scene; a missing empty scene is logged and the rest of the end still runs.
  try {
    if (engine::Engine::current() != nullptr || backing->backing)
      eng().scenes().loadScene(backing->emptySceneName, engine::LoadSceneMode::Single);
  } catch (const std::exception& e) {
    engine::Log::error(std::string("The level run could not load the empty scene: ") + e.what());
  }
  if (PlayScreen::instance().isSome() && PlayScreen::instance().get() == this)
    PlayScreen::setInstance(nullptr);
  restoreVolumeFunction();
}

void LevelInit::restoreVolumeFunction() {
  if (!volumeInstalled_) return;
  volumeInstalled_ = false;
  SoundEffectPlayerBase::volumeFromPosition() = savedVolumeFromPosition_;
}

void LevelInit::removeConsoleEntry() {
  if (consoleToken_ != 0) DebugConsole::DConsole::instance().removeOnShow(consoleToken_);
  consoleToken_ = 0;
  for (auto& c : consoleCommands_) c->unsubscribe();
  consoleCommands_.clear();
}

void LevelInit::onLeave() {
  camera_.stopTurn();
  if (auto* cam = backing->mainCamera.get()) {
    if (levelParams.backgroundScale) Level::CameraScaleMode::resetValues(*cam, *levelParams.backgroundScale);
    cam->transform().setLocalRotation(engine::Quaternion::identity());
  }
  ForwardedScreen<PlayScreen::Init>::onLeave();
}

bool LevelInit::backWasPressed() const {
  // A controller's back button leaves the run like the back key.
  return ForwardedScreen<PlayScreen::Init>::backWasPressed() ||
         com::quillbeam::WrenGame::Components::Controller::InputController::instance()
             .playerActions->back.wasPressed();
}

// =============================================================================================================
// physics step
// =============================================================================================================

void LevelInit::onFixedUpdate() {
  auto* c = car();
  if (c == nullptr || c->body() == nullptr) return;
  auto& e = eng();
  // The HUD's input sampled once for this step.
  const Cars::CarInput drive = controls_.driveInput(playUIInit_->carInput());
  c->updatePhysics(drive.driveMode, drive.tilt);

  if (playState() == PlayState::PLAYING) currentTime_ = e.time().time();

  // Engine sound: on while driving, unless the wheels are locked.
  const auto* wheels = dynamic_cast<const Cars::BaseCarWithWheels*>(c);
  const bool soundOn = c->driveModeForSounds != Cars::BaseCar::DriveMode::Nothing &&
                       (wheels == nullptr || !wheels->wheelPositionsLocked());
  if (c->maybePlayerCar().isSome())
    if (auto* audio = c->maybeCarAudioPlayer()) audio->everyFrame(soundOn);

  const bool hero = dynamic_cast<Tumble::TumbleHeroCar*>(c) != nullptr;
  if (camera_.impactStep(c->body()->velocity(), hero) && camera_.impactSoundEnabled() && level)
    if (auto* theme = level->worldBindingLp()) playThemeSound(theme->carShakeSound);

  const engine::Vector3 p = carBodyPosition();
  const float dx = p.x - carLastPos_.x, dy = p.y - carLastPos_.y, dz = p.z - carLastPos_.z;
  distance_ += std::sqrt(dx * dx + dy * dy + dz * dz);
  carLastPos_ = p;
}

// =============================================================================================================
// frame
// =============================================================================================================

// The developer keys: A toggles forced full speed, F finishes, G loses the car. True when the frame ends.
bool LevelInit::developerShortcut(Cars::BaseCar& c) {
  auto* input = eng().module<engine::InputModule>();
  if (input == nullptr) return false;
  if (input->input().getKeyDown(engine::KeyCode::A)) controls_.toggleDeveloperAutoMovement();
  if (input->input().getKeyDown(engine::KeyCode::F)) {
    outcome_.finish();
    return true;
  }
  if (input->input().getKeyDown(engine::KeyCode::G)) {
    c.lost = true;
    return true;
  }
  return false;
}

void LevelInit::onUpdate() {
  auto& e = eng();
  auto* c = car();
  if (c == nullptr) return;
  const float dt = playState() == PlayState::REVIVING ? e.time().unscaledDeltaTime() : e.time().deltaTime();

  // The finish delay runs on scaled time and ends with the run; the finished event may end this run, and
  // free it, before it returns: nothing more this frame.
  if (outcome_.finishDelayEnded(e.time().time())) return;
  if (developerShortcutsEnabled() && developerShortcut(*c)) return;

  levelPlayTime_->setValue(std::max(currentTime_ - startedDrivingTime_, 0.0f));
  const float carY = carBodyPosition().y;
  placement_.followCar(carBodyPosition().x);
  camera_.frame(*c, level.get(), distance_, dt);

  if (playState() == PlayState::PLAYING && RunRules::carDied(carY, level ? level->bottomLineY : 0, c->lost)) {
    const float deathLine = (level ? level->bottomLineY : 0) + DEATH_Y;
    if (auto log = L::Log::d(); L::ILogExts::isDebug(*log))
      L::ILogExts::debug(*log, fmt::format("Player died, {0}={1}, ", "carBelowDeathLine",
                                           carY < deathLine ? "True" : "False") +
                                   fmt::format("car position = {0}, {1} = {2} car lost = {3}", carY,
                                               "deathLine", deathLine, c->lost ? "True" : "False"));
    outcome_.die();
  }
}

}  // namespace Assets::Code::Screens
