#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"

#include "Assets/Code/Currency/CurrencyModuleInit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Code/Cars/TumbleHeroCar.hpp"
#include "Assets/Code/Level/LevelBlockChain.hpp"
#include "Assets/Code/Level/WorldBindingLevelPart.hpp"
#include "Assets/Code/LevelEffects/FinishPlaceCounter.hpp"
#include "Assets/Code/LevelScripts/AudioPlayer.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedEpisode.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedRcLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedTumbleLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedVoxLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventHomeClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventRestartClicked.hpp"
#include "Assets/Code/Screens/PlayScreen/FinishPlace.hpp"
#include "Assets/Code/Terrain/BlockLevelBackgroundTerrains.hpp"
#include "Assets/Code/Tumble/GemRewardBinding.hpp"
#include "Assets/Code/Water/WaterSplash.hpp"
#include "Assets/Code/code_events_vox/CarHpEvents.hpp"
#include "Assets/Code/code_events_vox/CarRunAccess.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Plugins/modules/code-events/Events/CameraEvents.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundInfo.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayerBase.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Saturating.hpp"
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
#include "engine/ui/Text.hpp"
#include "fmt/format.h"

namespace Assets::Code::Screens {

namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;
namespace L = com::quillbeam::WrenLib::Logger;
namespace CE = Assets::modules::code_events::Events;
namespace Chase = Assets::modules::camera_chase;
namespace DebugConsole = com::quillbeam::WrenLib::Components::DebugConsole;
using PlayUISeam::PlayUIKind;

// What level scripts reach of the run's car through the code-event seam.
class LevelInit::CarTarget final : public Assets::modules::code_events_vox::ICarTarget {
 public:
  explicit CarTarget(LevelInit& run) : run_(run) {}
  std::string carName() const override {
    return run_.car() ? run_.car()->sceneObject().name() : std::string();
  }
  void setLost(bool lost) override {
    if (auto* c = run_.car()) c->lost = lost;
  }
  bool speedBoost(float speedMultiplier, float boostDuration) override {
    auto* c = dynamic_cast<Cars::Car*>(run_.car());
    if (c == nullptr) return false;
    c->speedBoost(speedMultiplier, boostDuration);
    return true;
  }

 private:
  LevelInit& run_;
};

namespace {
using Assets::modules::module_sounds::SoundEffectPlayerBase;
using Assets::modules::module_sounds::SoundInfo;
void playThemeSound(const engine::Handle<SoundInfo>& sound, bool allScenes) {
  if (auto* s = sound.get()) {
    if (allScenes)
      s->play(SoundInfo::PlayIn::allScenes(), 1, 0, {});
    else
      s->play(1, 0);
  }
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
      stopTimeRevive_(com::quillbeam::WrenLib::Components::TimeScaleMultiplier::a(0, false)),
      _playState(RxRef<PlayState>::a(PlayState::PLAYING)),
      _goEnabled(RxRef<ButtonState>::a(ButtonState::Enabled)),
      _tiltEnabled(RxRef<ButtonState>::a(ButtonState::Enabled)),
      _actionsEnabled(RxRef<ButtonState>::a(ButtonState::Enabled)),
      _healthBindingEnabled(RxRef<HealthBindingState>::a(HealthBindingState::SameAsGoButton)),
      healthCollected(RxRef<std::uint32_t>::a(0)),
      ammoCollected(RxRef<std::uint32_t>::a(0)),
      coinsCollected(RxRef<std::uint32_t>::a(0)),
      _levelPlayTime(RxRef<float>::a(0)),
      levelParams(std::move(params)) {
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
  stopTimeRevive_->setActive(false);
  removeConsoleEntry();
  tracker.Dispose();
  if (auto* screen = backing->backing.get()) {
    screen->removeOnFixedUpdate(fixedToken_);
    screen->removeOnUpdate(updateToken_);
  }
  if (PlayScreen::instance().isSome() && PlayScreen::instance().get() == this)
    PlayScreen::setInstance(nullptr);
  if (Assets::modules::code_events_vox::PlayScreenSeam::instance() == this)
    Assets::modules::code_events_vox::PlayScreenSeam::instance() = nullptr;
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
  if (c == nullptr || c->body() == nullptr) return carLastPos;
  return c->body()->transform().position();
}

void LevelInit::build() {
  auto& e = eng();
  // Seven camera subscriptions on the code-event streams.
  Chase::CameraChaseEvent::onEvent_().subscribe(tracker, [this](Chase::CameraChaseEvent* const& ev) {
    setChase(Chase::CameraChaseController::Target(ev->_transformToChase), ev->_duration, ev->_zoom);
  });
  Chase::CameraResetChaseEvent::onEvent_().subscribe(
      tracker, [this](Chase::CameraResetChaseEvent* const& ev) { resetChase(ev->_duration); });
  CE::MoveCameraOffsetOverTime::onEvent_()->subscribe(tracker,
                                                      [this](CE::MoveCameraOffsetOverTime* const& ev) {
                                                        customCameraOffset = {ev->offset(), ev->duration()};
                                                      });
  CE::ResetCameraZoomEvent::onEvent_()->subscribe(
      tracker, [this](CE::ResetCameraZoomEvent* const&) { customCameraZoom = {}; });
  CE::SetCameraZoomEvent::onEvent_()->subscribe(
      tracker, [this](CE::SetCameraZoomEvent* const& ev) { customCameraZoom = Option<float>(ev->_zoom); });
  CE::ResetCameraMoveSpeedEvent::onEvent_()->subscribe(
      tracker, [this](CE::ResetCameraMoveSpeedEvent* const&) { customCameraMoveSpeed = {}; });
  CE::SetCameraMoveSpeedEvent::onEvent_()->subscribe(tracker, [this](CE::SetCameraMoveSpeedEvent* const& ev) {
    customCameraMoveSpeed = Option<float>(ev->_speed);
  });
  setUpCoinCollectedAnimations();

  nameSuffix_ = levelParams.levelLabel;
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
    throw std::runtime_error(fmt::format("Can't initialize level. [scene name={0}]", sceneName) +
                             fmt::format("[levelComponent={0}][startPos={1}]", "None", "None"));
  level = engine::Handle<Level>(levelComponent);
  if (auto* cam = backing->mainCamera.get())
    if (levelParams.backgroundScale) level->cameraScaleMode().apply(*cam, *levelParams.backgroundScale);
  // The theme's splash kinds replace the last run's.
  WaterSplash::initWorld(level->worldBindingLp() ? level->worldBindingLp()->splashParticles
                                                 : std::vector<SplashParticleData>{});
  finishDelaySeconds = level->useFinishDelayProp();
  if (levelParams.levelInitParams.maybePlayerHp.isSome())
    health_ = std::make_unique<HealthManager>(levelParams.levelInitParams.maybePlayerHp.get(),
                                              [this] { return eng().time().time(); });

  copyHudTemplate();
  // The car, one copy in the active scene without parent: a bonus level under the brand HUD is driven with
  // that HUD's runner hero, whatever car was chosen.
  auto* carTemplate = levelParams.levelInitParams.carPrefab.get();
  if (hudKind_ == PlayUIKind::Tumble && levelParams.levelInitParams.levelId.isLeft())
    if (auto* kindOf = hudCopy_ ? hudCopy_->getComponent<PlayUISeam::IPlayUITemplate>() : nullptr)
      if (auto hero = kindOf->bonusLevelCarTemplate(); hero.get() != nullptr) carTemplate = hero.get();
  if (carTemplate == nullptr || e.scenes().activeScene() == nullptr)
    throw std::runtime_error(fmt::format("Can't initialize level. [scene name={0}]", sceneName) +
                             "[car=None]");
  engine::SceneObject* carObject = carTemplate->instantiate(*e.scenes().activeScene());
  if (carObject == nullptr)
    throw std::runtime_error(fmt::format("Can't initialize level. [scene name={0}]", sceneName) +
                             "[car=None]");
  carRoot_ = engine::Handle<engine::SceneObject>(carObject);
  auto* carComponent = carObject->getComponent<Cars::BaseCar>();
  if (carComponent == nullptr || carComponent->body() == nullptr)
    throw std::runtime_error(fmt::format("Can't initialize level. [scene name={0}]", sceneName) +
                             "[car=None]");
  car_ = engine::Handle<Cars::BaseCar>(carComponent);
  carTarget_ = std::make_unique<CarTarget>(*this);

  const SpecificLevelInitData specific = modeSetUp();
  finishAct_ = specific.finishAct;

  playUIInit_->home().subscribe(tracker, [this](const PlayUISeam::Unit&) {
    if (levelParams.eventStream) levelParams.eventStream(Events::ScreenEventHomeClicked::instance());
  });
  playUIInit_->restart().subscribe(tracker, [this](const PlayUISeam::Unit&) {
    if (levelParams.eventStream)
      levelParams.eventStream(std::make_shared<Events::ScreenEventRestartClicked>(
          levelParams.isFirstTimeExperience,
          Assets::modules::screen_controller::IScreenExts::analyticsScreenName(*this)));
  });

  placeAtStart();

  realStartTime = e.time().realtimeSinceStartup();
  startedDrivingTime = specific.startedDrivingTime;
  currentTime = startedDrivingTime;
  startFrame = e.time().frameCount();
  carLastPos = carBodyPosition();

  // Camera start placement: at the start position, at the initial zoom.
  {
    const engine::Vector3 p = startPoint_;
    currentCameraPos_ = {p.x, p.y, world._initialCameraZoom};
    if (auto* cam = backing->mainCamera.get()) cam->transform().setPosition(currentCameraPos_);
    // The runner hero's camera starts at its own offset; the camera object follows from the first frame.
    if (auto* hero = dynamic_cast<Tumble::TumbleHeroCar*>(car()))
      currentCameraPos_ = currentCameraPos_ + hero->cameraOffset();
  }
  // Level objects' own buttons go on this run's HUD.
  if (auto* cam = backing->mainCamera.get()) playUIInit_->runStarted(*cam);

  // Finish and pickups.
  car_->finishTrigger()->subscribe(tracker, [this](const engine::Handle<engine::Collider2D>&) { finish(); });
  car_->carTrigger()->subscribe(
      tracker, [this](const engine::Handle<engine::Collider2D>& c) { onCarTrigger(c.get()); });
  setUpCoinCounter();
  prevVelocity = {0, 0};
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

  if (auto* finishObject = e.scenes().findObject("Level/Finish")) {
    auto p = finishObject->transform().localPosition();
    finishObject->transform().setLocalPosition({p.x, p.y, 0.1f});
  }
  for (auto* body : e.scenes().findComponentsOfType<engine::Rigidbody2D>(true))
    body->setInterpolation(engine::RigidbodyInterpolation2D::Interpolate);

  com::quillbeam::WrenLib::Concurrent::ASync::onAppPause()->subscribe(tracker, [this](const bool& paused) {
    if (paused && !stopTimeRevive_->active() && playUIInit_) playUIInit_->pause();
  });

  // The debug console's "Finish", registered each time the console is shown, for as long as the run lives.
  consoleToken_ = DebugConsole::DConsole::instance().addOnShow([this](DebugConsole::DConsole& console) {
    consoleCommands_.push_back(
        console.registrarFor("PlayScreen").register_("Finish", [this] { consoleFinish(); }));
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

  PlayScreen::setInstance(this);
  Assets::modules::code_events_vox::PlayScreenSeam::instance() = this;
  // While the run lives, sound effects take their volume from the theme's distance rule.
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
  PlayScreen::runInitializedCallbacks(*this);
  Assets::modules::code_events_vox::PlayScreenSeam::notifyInitialized(*this);
}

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

LevelInit::SpecificLevelInitData LevelInit::modeSetUp() {
  const NormalLevelInitParams& normal = levelParams.levelInitParams;
  // Gems are counted only by the brand HUD.
  if (hudKind_ == PlayUIKind::Tumble) {
    gemReward_ = Option<std::shared_ptr<RxRef<std::uint32_t>>>(RxRef<std::uint32_t>::a(0));
    // Each gem picked up goes to the player's gems at once and to this run's count.
    if (auto* premium = backing->premiumCurrencyModuleOpt) {
      auto gems = gemReward_.get();
      Tumble::GemRewardBinding::initEnabledGems(
          tracker, normal.levelId, levelParams.worldId.value, [premium, gems, alive = alive_] {
            if (!*alive) return;
            premium->model.setValue(engine::saturatingAdd(premium->model.value(), 1));
            gems->setValue(engine::saturatingAdd(gems->value(), 1u));
          });
    }
    setUpPremiumCounter();
  }

  // Car initialisation: the runner hero has its own; every other car is the real player's.
  if (auto* hero = dynamic_cast<Tumble::TumbleHeroCar*>(car()))
    hero->initHero();
  else
    car_->init(true, withThemeCarAudioGroup(levelParams.carInitData, level->worldBindingLp()));

  PlayUISeam::StandardPlayUIParameters p;
  p.templateCopy = hudCopy_;
  p.car = car();
  p.goEnabled = _goEnabled;
  p.tiltEnabled = _tiltEnabled;
  p.actionsEnabled = _actionsEnabled;
  p.healthBindingEnabled = _healthBindingEnabled;
  p.enableControls = [this](ButtonState s) { setControlsState(s, s, s, HealthBindingState::SameAsGoButton); };
  p.levelId = normal.levelId;
  p.hasWeaponData = normal.hasWeaponData;
  p.weaponModels = normal.weaponModels;
  p.weaponSelectSound = backing->weaponSelectSound;
  p.level = level.get();
  if (health_) p.hpOpt = Option<std::shared_ptr<R::IRxVal<std::uint32_t>>>(health_->currentHealth());
  p.dialogFactory = backing->dialogFactory ? backing->dialogFactory() : nullptr;
  p.onDeath = [this] { onDeath(); };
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
        levelParams.finishPlaceData.get().minimumPlaceToWinTheLevelOpt, _playState,
        [this](const Models::FinishData& d) { finishedPlace = Option<Models::FinishData>(d); });
  };

  // The HUD choice, in the order of the kinds; a kind whose needs are not met falls back to the standard HUD.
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
      else if (normal.hasWeaponData)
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

  // The start sound waits for the race to start; a run that ends first never hears it.
  auto alive = alive_;
  engine::Handle<Level> lv = level;
  playUIInit_->raceStarted().onComplete([alive, lv](const PlayUISeam::Unit&) {
    if (!*alive || !lv) return;
    if (auto* theme = lv->worldBindingLp()) playThemeSound(theme->startSound, false);
  });
  return SpecificLevelInitData{car(), playUIInit_.get(), [this](FinishCommonData d) { finishAction(d); },
                               eng().time().time()};
}

LevelInit::CalculateStartAndRevivePositionsResult LevelInit::calculateStartAndRevivePositions() {
  const NormalLevelInitParams& normal = levelParams.levelInitParams;
  auto& e = eng();
  CalculateStartAndRevivePositionsResult result;
  engine::Handle<engine::Transform>& startPosition = result.startPosition;
  Option<std::vector<engine::Vector2>>& revivePoints = result.revivePositions;
  if (normal.blockLevelLoadDataOpt.isSome()) {
    const auto& layout = normal.blockLevelLoadDataOpt.get();
    std::vector<LevelBlockChain::Entry> entries;
    for (const auto& part : layout.levelData) entries.push_back({part.scenePath.path, part.offset});
    auto placed = LevelBlockChain::chain(
        entries, layout.supportsEnemyBikers,
        [&](const std::string& path) -> LevelBlockBinding* {
          auto* r = LevelBlockChain::sceneRootWith(
              e.scenes().findScene(path), path,
              [](engine::SceneObject& o) { return o.getComponent<LevelBlockBinding>() != nullptr; });
          return r ? r->getComponent<LevelBlockBinding>() : nullptr;
        },
        [&](const std::string& path) -> Level* {
          auto* r = LevelBlockChain::sceneRootWith(
              e.scenes().findScene(path), path,
              [](engine::SceneObject& o) { return o.getComponent<Level>() != nullptr; });
          return r ? r->getComponent<Level>() : nullptr;
        });
    if (!placed.blocks.empty()) {
      startPosition = placed.blocks.front()->spawnPos;
      // The background hills follow the joined blocks, built once from the start.
      if (auto* backgrounds = level->sceneObject().getComponentInChildren<BlockLevelBackgroundTerrains>(true);
          backgrounds != nullptr && startPosition) {
        std::vector<engine::Vector3> points;
        for (const auto& q : placed.backgroundPath) points.push_back({q.x, q.y, 0});
        const engine::Vector3 s = startPosition->position();
        backgrounds->regenerateBackgrounds(points, {s.x, s.y}, true);
      }
      if (!placed.revivePoints.empty())
        revivePoints = Option<std::vector<engine::Vector2>>(placed.revivePoints);
      auto blocks = placed.blocks;
      auto index = std::make_shared<std::size_t>(0);
      engine::Handle<Level> lv = level;
      result.updateBottomY = Option<UpdateLevelBottomY>([blocks, index, lv](float carX) {
        if (blocks.empty() || !lv) return;
        *index = LevelBlockChain::blockIndexAt(blocks, *index, carX);
        if (auto* b = blocks[*index].get())
          if (b->startPos) lv->bottomLineY = b->startPos->position().y + b->deathOffset;
      });
    }
  } else {
    if (auto* t = level->transform().find("Start Position");
        t != nullptr && t->parent() == &level->transform())
      startPosition = engine::Handle<engine::Transform>(t);
    revivePoints = level->getRevivePoints();
  }
  return result;
}

void LevelInit::placeAtStart() {
  auto& e = eng();
  CalculateStartAndRevivePositionsResult positions = calculateStartAndRevivePositions();
  const engine::Handle<engine::Transform> startPosition = positions.startPosition;
  const Option<std::vector<engine::Vector2>>& revivePoints = positions.revivePositions;
  if (positions.updateBottomY.isSome()) updateBottomY_ = positions.updateBottomY.get();
  if (!startPosition) {
    const std::string sceneName = e.scenes().activeScene() ? e.scenes().activeScene()->name() : std::string();
    throw std::runtime_error(
        fmt::format("Can't initialize level. [scene name={0}]", sceneName) +
        fmt::format("[levelComponent={0}][startPos={1}]", level->sceneObject().name(), "None"));
  }
  // The car's root goes where the start is, so that its bodies and joints move together.
  const engine::Vector3 start = startPosition->position();
  startPoint_ = start;
  carRoot_->transform().setPosition({start.x, start.y, levelParams.worldParams._carZ});

  if (revivePoints.isSome()) {
    auto input = CarPathProgressManager::ValidatedInput::create(revivePoints.get());
    if (input.isLeft())
      engine::Log::error(fmt::format("{0} at {1}", input.leftValue().get(), nameSuffix_));
    else
      revivePointsManagerOpt_ =
          Option<CarPathProgressManager>(CarPathProgressManager(input.rightValue().get()));
  }
  startPosition->sceneObject().setActive(false);
  const engine::Vector3 body = car_->body()->transform().position();
  for (auto* b : carRoot_->getComponentsInChildren<engine::Rigidbody2D>(true))
    bodyRestOffsets_.emplace_back(engine::Handle<engine::Rigidbody2D>(b), b->transform().position() - body);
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
  finishActionAt_ = {};
  // A run left while its revive offer is open must not leave the game's time stopped.
  stopTimeRevive_->setActive(false);
  if (auto* popup = backing->revivePopupOpt.isSome() ? backing->revivePopupOpt.get().get() : nullptr)
    if (playState() == PlayState::REVIVING) popup->close();
  if (auto log = L::Log::d(); L::ILogExts::isDebug(*log))
    L::ILogExts::debug(*log, "Unsubscribing from handlers: " + screenText());
  if (auto* screen = backing->backing.get()) {
    screen->removeOnFixedUpdate(fixedToken_);
    screen->removeOnUpdate(updateToken_);
  }
  removeConsoleEntry();
  tracker.Dispose();
  coinsCounter_.reset();
  premiumCounter_.reset();
  screenDirt_.reset();
  if (coinCollectedAnimationPool_)
    coinCollectedAnimationPool_->dispose([](const engine::Handle<Currency::CoinCollectedAnimation>& a) {
      if (auto* c = a.get()) c->sceneObject().destroy();
    });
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
  if (Assets::modules::code_events_vox::PlayScreenSeam::instance() == this)
    Assets::modules::code_events_vox::PlayScreenSeam::instance() = nullptr;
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
  // A turn still running would turn the camera again after it is put back straight.
  Assets::modules::code_events_vox::CarRunAccess::stopCameraTurn();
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
  RunRules::DriveInputs in;
  in.input = playUIInit_->carInput();
  in.autoMovementOpt = autoMovementOpt_;
  in.autoMovementOn = autoMovementOn;
  in.go = _goEnabled->value();
  in.tilt = _tiltEnabled->value();
  const Cars::CarInput drive = RunRules::carInputFor(in);
  c->updatePhysics(drive.driveMode, drive.tilt);

  if (playState() == PlayState::PLAYING) currentTime = e.time().time();

  // Engine sound: on while driving, unless the wheels are locked.
  const auto* wheels = dynamic_cast<const Cars::BaseCarWithWheels*>(c);
  const bool soundOn = c->driveModeForSounds != Cars::BaseCar::DriveMode::Nothing &&
                       (wheels == nullptr || !wheels->wheelPositionsLocked());
  if (c->maybePlayerCar().isSome())
    if (auto* audio = c->maybeCarAudioPlayer()) audio->everyFrame(soundOn);

  const engine::Vector2 velocity = c->body()->velocity();
  const bool hero = dynamic_cast<Tumble::TumbleHeroCar*>(c) != nullptr;
  const float threshold = backing->backing ? backing->backing->cameraShakeThreshold : 10.0f;
  if (RunRules::impactShakes(prevVelocity, velocity, threshold, pauseShake, hero)) {
    shakeSeconds = 0.5f;
    if (shakeSoundEnabled && level)
      if (auto* theme = level->worldBindingLp()) playThemeSound(theme->carShakeSound, false);
  }
  prevVelocity = velocity;
  --pauseShake;

  const engine::Vector3 p = carBodyPosition();
  const float dx = p.x - carLastPos.x, dy = p.y - carLastPos.y, dz = p.z - carLastPos.z;
  distance_ += std::sqrt(dx * dx + dy * dy + dz * dz);
  carLastPos = p;
}

// =============================================================================================================
// frame
// =============================================================================================================

void LevelInit::onUpdate() {
  auto& e = eng();
  auto* c = car();
  if (c == nullptr) return;
  const float dt = playState() == PlayState::REVIVING ? e.time().unscaledDeltaTime() : e.time().deltaTime();

  // The finish delay runs on scaled time and ends with the run.
  if (finishActionAt_.isSome() && e.time().time() >= finishActionAt_.get()) {
    finishActionAt_ = {};
    // The finished event may end this run, and free it, before it returns: nothing more this frame.
    finishAction({Option<float>(1.0f), true});
    return;
  }

  if (developerShortcutsEnabled()) {
    if (auto* input = e.module<engine::InputModule>()) {
      if (input->input().getKeyDown(engine::KeyCode::A)) autoMovementOn = !autoMovementOn;
      if (input->input().getKeyDown(engine::KeyCode::F)) {
        finish();
        return;
      }
      if (input->input().getKeyDown(engine::KeyCode::G)) {
        c->lost = true;
        return;
      }
    }
  }

  _levelPlayTime->setValue(std::max(currentTime - startedDrivingTime, 0.0f));
  const float carY = carBodyPosition().y;
  if (updateBottomY_) updateBottomY_(carBodyPosition().x);
  moveCameraStep(dt);

  if (playState() == PlayState::PLAYING && RunRules::carDied(carY, level ? level->bottomLineY : 0, c->lost)) {
    const float deathLine = (level ? level->bottomLineY : 0) + DEATH_Y;
    if (auto log = L::Log::d(); L::ILogExts::isDebug(*log))
      L::ILogExts::debug(*log, fmt::format("Player died, {0}={1}, ", "carBelowDeathLine",
                                           carY < deathLine ? "True" : "False") +
                                   fmt::format("car position = {0}, {1} = {2} car lost = {3}", carY,
                                               "deathLine", deathLine, c->lost ? "True" : "False"));
    onDeath();
  }
}

// =============================================================================================================
// camera
// =============================================================================================================

namespace {
engine::Vector3 onUnitSphere() {
  auto& r = engine::Random::global();
  const float z = r.range(-1.0f, 1.0f);
  const float a = r.range(0.0f, 6.2831853f);
  const float s = std::sqrt(std::max(0.0f, 1 - z * z));
  return {s * std::cos(a), s * std::sin(a), z};
}
}  // namespace

void LevelInit::moveCameraStep(float dt) {
  auto* cam = backing->mainCamera.get();
  auto* c = car();
  if (cam == nullptr || c == nullptr || c->body() == nullptr) return;
  const WorldCommonParams& world = levelParams.worldParams;
  auto* hero = dynamic_cast<Tumble::TumbleHeroCar*>(c);

  RunRules::CameraTargetInputs in;
  in.carPosition = carBodyPosition();
  in.carVelocity = c->body()->velocity();
  in.initialCameraZoom = world._initialCameraZoom;
  in.cameraSpeedZoom = world._cameraSpeedZoom;
  in.zoomMode = world._cameraSpeedZoomMode;
  in.customCameraZoom = customCameraZoom;
  in.bottomLineY = level ? level->bottomLineY : 0;
  in.offset = hero != nullptr ? hero->cameraOffset() : world._cameraOffset;
  in.runnerHero = hero != nullptr;
  if (level && level->cameraTracker._isSome) {
    const auto& b = level->cameraTracker._value;
    in.band = Option<RunRules::CameraBand>(RunRules::CameraBand{b.yMin, b.yMax, b.yOffset, b.xOffset});
  }
  engine::Vector3 target = RunRules::cameraTarget(in);

  if (world._enableCameraShake && hero == nullptr) {
    const float magnitude = backing->backing ? backing->backing->cameraShakeMagnitude : 0.2f;
    if (shakeSeconds > 0) {
      shakeSeconds -= dt;
      target = target + onUnitSphere() * magnitude;
    }
    if (customShakeSeconds > 0) {
      customShakeSeconds -= dt;
      target = target + onUnitSphere() * customShakeMagnitude;
    }
  }

  // The runner hero's camera does not climb until the hero is well above it.
  if (hero != nullptr)
    target.y = RunRules::heroCeilingY(target.y, currentCameraPos_.y, hero->cameraCeilingBound());

  if (engine::Platform::isEditor()) {
    showDistance();
    // The right mouse button held keeps the camera still, so the level maker can look around the car.
    auto* input = eng().module<engine::InputModule>();
    if (input != nullptr && input->input().getMouseButton(1)) return;
  }

  if (!moveCamera) return;
  RunRules::CameraRates rates;
  rates.move = customCameraMoveSpeed.isSome() ? customCameraMoveSpeed.get() : world._cameraMoveChangeSpeed;
  rates.zoom = customCameraZoomSpeed.isSome() ? customCameraZoomSpeed.get() : world._cameraZoomChangeSpeed;
  rates.vertical = hero != nullptr && customCameraMoveSpeed.isNone()
                       ? hero->cameraYaxisLerpSpeed() * std::abs(target.y - currentCameraPos_.y)
                       : rates.move;
  currentCameraPos_ = RunRules::cameraEase(currentCameraPos_, target, rates, dt);
  currentCameraOffset_ = RunRules::smoothDamp(currentCameraOffset_, customCameraOffset.offset,
                                              cameraOffsetVelocity_, customCameraOffset.duration, dt);
  engine::Vector3 position = currentCameraPos_ + currentCameraOffset_;
  if (chaseController.state() != Chase::CameraChaseController::ChaseState::None)
    position = chaseController.getCameraPos(cam->transform().position(), position, dt);
  cam->transform().setPosition(position);
}

void LevelInit::showDistance() {
  auto* screen = backing->backing.get();
  auto* o = screen ? screen->distanceText.get() : nullptr;
  if (o == nullptr) return;
  auto* text = o->getComponentInChildren<engine::Text>(true);
  if (text == nullptr) return;
  auto shown = fmt::format("{0:.2f} m", distance_);
  if (text->text() != shown) text->setText(std::move(shown));
}

void LevelInit::setChase(Chase::CameraChaseController::Target target, float duration, float zoom) {
  chaseController.chase(std::move(target), duration, zoom);
}

void LevelInit::resetChase(float duration) {
  if (auto* cam = backing->mainCamera.get())
    chaseController.resetChase(duration, cam->transform().position());
}

// =============================================================================================================
// finish, death and revive
// =============================================================================================================

void LevelInit::finish() {
  if (playState() != PlayState::PLAYING) return;
  _playState->setValue(PlayState::FINISHED);
  // In all scenes, so that it outlives the level scene.
  if (level && level->playLevelFinishSound)
    if (auto* theme = level->worldBindingLp()) playThemeSound(theme->finishSound, true);
  playUIInit_->completedLevel(levelPlayTime());
  finishActionAt_ = Option<float>(eng().time().time() + finishDelaySeconds);
}

void LevelInit::onDeath() {
  // Only a playing car dies: a death during the finish delay or after the end would end the run twice.
  if (playState() != PlayState::PLAYING) return;
  _playState->setValue(PlayState::REVIVING);
  customCameraMoveSpeed = {};
  customCameraZoom = {};
  customCameraZoomSpeed = {};
  if (auto* cc = backing->canvasCamera.get()) cc->setEnabled(true);
  moveCamera = true;

  auto* c = car();
  Option<com::quillbeam::WrenLib::Concurrent::Future<bool>> offer;
  if (backing->revivePopupOpt.isSome() && c != nullptr && c->canRevive() && revivePointsManagerOpt_.isSome())
    offer = backing->revivePopupOpt.get()->showPopup();
  if (offer.isNone()) {
    lose();
    return;
  }
  const engine::Vector3 died = carBodyPosition();
  const engine::Vector2 point = revivePointsManagerOpt_.get().getClosestSegmentEnd(
      {died.x, died.y}, level && level->reviveInPreviousSegment());
  c->body()->sceneObject().setActive(false);
  setChase(Chase::CameraChaseController::Target(engine::Vector3{point.x, point.y, 0}),
           REVIVE_CAMERA_TWEEN_DURATION, levelParams.worldParams._initialCameraZoom);
  stopTimeRevive_->setActive(true);
  auto alive = alive_;
  auto stop = stopTimeRevive_;
  offer.get().onComplete([this, alive, stop, point](const bool& revive) {
    if (!*alive) {
      stop->setActive(false);
      return;
    }
    if (revive) {
      ++revivesUsed_;
      continueGame({point.x, point.y, 0});
    } else {
      lose();
    }
    stop->setActive(false);
  });
}

void LevelInit::continueGame(engine::Vector3 position) {
  if (playState() != PlayState::REVIVING) return;
  _playState->setValue(PlayState::PLAYING);
  chaseController.resetChase(0.2f, {position.x, position.y, levelParams.worldParams._initialCameraZoom});
  auto* c = car();
  if (c == nullptr || c->body() == nullptr) return;
  if (health_) health_->reset();
  c->resetState();
  // The whole car is put back upright at the point, each body at its place relative to the main body at the
  // start, so that the wheels come back on their joints. After the car's own reset, which puts wheel bodies
  // at their holders' origins (the car's root when the wheels are not nested under holders).
  for (const auto& [b, offset] : bodyRestOffsets_) {
    if (!b) continue;
    b->transform().setRotation(engine::Quaternion::identity());
    b->transform().setPosition(position + offset);
  }
  c->body()->sceneObject().setActive(true);
  setControlsActive(true, true, true, HealthBindingState::SameAsGoButton);
  if (auto* w = dynamic_cast<Cars::BaseCarWithWheels*>(c)) w->lockWheelPositions(false);
  for (auto* r : carRoot_->getComponentsInChildren<Assets::modules::code_events_vox::IOnCarRevive>(true))
    r->onRevive();
  prevVelocity = {0, 0};
  carLastPos = carBodyPosition();
}

void LevelInit::lose() {
  const PlayState s = playState();
  if (s != PlayState::PLAYING && s != PlayState::REVIVING) return;
  _playState->setValue(PlayState::LOST);
  finishAction({Option<float>(), false});
}

void LevelInit::consoleFinish() {
  finishActionAt_ = {};
  finishAction({Option<float>(), true});
}

bool LevelInit::handleBack() {
  if (backing->revivePopupOpt.isSome() && backing->revivePopupOpt.get()->handleBack()) return true;
  return playUIInit_->handleBack();
}

// =============================================================================================================
// result
// =============================================================================================================

void LevelInit::finishAction(FinishCommonData data) {
  // The run ends once: a second ending (a console finish after the end) does nothing.
  if (playState() == PlayState::ENDED) return;
  auto common = createCompletedCommonData(data.finished);
  const Models::LevelCompletedNormalData normal{common, levelParams.isFirstTimeExperience};
  const Models::LevelCompletedVoxData vox{normal, data.coinMultiplier};
  const bool runner = playUIInit_->isRunnerHeroHud();
  Events::ScreenEventPtr event;
  if (hudKind_ == PlayUIKind::ORB) {
    event = std::make_shared<Events::ScreenEventFinishedEpisode>(vox);
  } else if (finishedPlace.isSome()) {
    const Models::LevelCompletedRcData race{vox, finishedPlace.get()};
    if (gemReward_.isSome())
      event = std::make_shared<Events::ScreenEventFinishedTumbleLevel>(
          Models::LevelCompletedTumbleData{race, gemReward_.get()->value(), runner});
    else
      event = std::make_shared<Events::ScreenEventFinishedRcLevel>(race);
  } else if (gemReward_.isSome()) {
    const Models::LevelCompletedRcData race{vox, Models::FinishData{6, false}};
    event = std::make_shared<Events::ScreenEventFinishedTumbleLevel>(
        Models::LevelCompletedTumbleData{race, gemReward_.get()->value(), runner});
  } else {
    event = std::make_shared<Events::ScreenEventFinishedVoxLevel>(vox);
  }
  levelEnded(std::move(event));
}

void LevelInit::levelEnded(Events::ScreenEventPtr event) {
  _playState->setValue(PlayState::ENDED);
  finishedPlace = {};
  if (backing != nullptr) {
    if (auto* cc = backing->canvasCamera.get()) cc->setEnabled(true);
  }
  distance_ = 0;
  // Last: the event may end this run (and its play screen) before it returns.
  if (levelParams.eventStream) levelParams.eventStream(std::move(event));
}

std::shared_ptr<const Models::LevelCompletedCommonData> LevelInit::createCompletedCommonData(
    bool levelFinished) {
  auto& e = eng();
  const float real = e.time().realtimeSinceStartup() - realStartTime;
  const int frames = e.time().frameCount() - startFrame;
  const std::uint32_t cap = level ? level->playerAdvantageCap() : 7;
  auto advantage = levelParams.playerAdvantage;
  if (!advantage) advantage = R::RxRef<Models::LevelDifficulty::PlayerAdvantage>::a({0});
  if (advantage->value().value > cap) advantage->setValue({cap});
  const Models::LevelDifficulty difficulty(cap, advantage);
  const auto& coins = backing->levelCoinsDataOpt;
  const bool coinsOnLoss = coins.isSome() && coins.get()._giveCoinsOnLevelLost;
  Models::CoinsReward reward;
  if (level)
    reward.options = {level->coinsRewardOptions().addCoinsForDistance(),
                      level->coinsRewardOptions().additionalCoins()};
  if (coins.isSome() && coins.get()._coinsCollectOptions ==
                            Currency::LevelCoinsData::CoinsCollectOptions::CollectedForLevelReward)
    reward.coinsCollectedInLevelOpt = Option<std::uint32_t>(coinsCollected->value());
  Models::LevelCompleteState state = Models::LevelCompleteState::FinishedWon;
  if (!levelFinished)
    state = Models::LevelCompleteState::Failed;
  else if (finishedPlace.isSome() && !finishedPlace.get().isWinner)
    state = Models::LevelCompleteState::FinishedLost;
  // Real seconds of 0 (a run ended in the frame it was built) give a rate of 0, not a division by zero.
  const float fps = real > 0 ? static_cast<float>(frames) / real : 0.0f;
  return std::make_shared<const Models::LevelCompletedCommonData>(levelPlayTime(), fps, distance_,
                                                                  car() ? car()->maxSpeed() : 0.0f,
                                                                  difficulty, coinsOnLoss, reward, state);
}

// =============================================================================================================
// collectibles
// =============================================================================================================

void LevelInit::onCarTrigger(engine::Collider2D* collider) {
  if (collider == nullptr) return;
  engine::SceneObject& o = collider->sceneObject();
  if (!o.activeSelf() || !o.compareTag("coin")) return;
  tryShowCoinCollectedAnimation(1, o.transform().position());
  o.setActive(false);
  coinsCollected->setValue(engine::saturatingAdd(coinsCollected->value(), 1u));
  auto* theme = level ? level->worldBindingLp() : nullptr;
  if (theme != nullptr && theme->customCoinSound) {
    playThemeSound(theme->customCoinSound, false);
  } else if (auto* screen = backing->backing.get(); screen != nullptr && screen->coinAudio.clip) {
    LevelScripts::AudioPlayer::play(screen->coinAudio.clip.get(), screen->coinAudio.volume);
  }
}

void LevelInit::setUpCoinCounter() {
  auto* module = backing->coinsModuleOpt;
  if (backing->levelCoinsDataOpt.isNone() || module == nullptr) return;
  const Currency::LevelCoinsData data = backing->levelCoinsDataOpt.get();
  // Each new coin goes to the player at once, where the edition says so.
  if (data._coinsCollectOptions ==
      Currency::LevelCoinsData::CoinsCollectOptions::InstantlyAddedToPlayerCoins) {
    auto previous = std::make_shared<std::uint32_t>(0);
    coinsCollected->subscribe(tracker, [previous, module](const std::uint32_t& n) {
      const std::int64_t gained = static_cast<std::int64_t>(n) - *previous;
      *previous = n;
      if (gained == 0) return;
      module->model.setValue(std::max(0, engine::saturatingAdd(module->model.value(), gained)));
    });
  }
  std::shared_ptr<R::IRxVal<std::uint32_t>> shown = coinsCollected;
  if (data._coinsCounterOptions == Currency::LevelCoinsData::CoinsCounterOptions::ShowAllPlayersCoins)
    shown = R::RxValOps::map(module->model.rx(), [](const std::int32_t& coins) {
      return static_cast<std::uint32_t>(std::max<std::int32_t>(coins, 0));
    });
  engine::Template* prefab = data._currencyCounterPrefab.get();
  if (prefab == nullptr) return;
  auto sprite = module->currencySprite;
  auto make = [this, prefab, shown, sprite] {
    if (coinsCounter_) return;
    auto* screen = backing->backing.get();
    if (screen == nullptr) return;
    auto* o = prefab->instantiate(screen->sceneObject().transform());
    // Placed by its anchors in the play screen as it is now.
    if (auto* r = o != nullptr ? dynamic_cast<engine::RectTransform*>(&o->transform()) : nullptr)
      r->setAnchoredPosition(r->anchoredPosition());
    auto* view = o != nullptr ? o->getComponent<Currency::LevelCurrencyCounterView>() : nullptr;
    if (view == nullptr) {
      engine::Log::error("the level coin counter template has no LevelCurrencyCounterView");
      if (o != nullptr) o->destroy();
      return;
    }
    coinsCounter_ = std::make_unique<Currency::LevelCurrencyCounterView::Init>(
        engine::Handle<Currency::LevelCurrencyCounterView>(*view), shown, sprite);
  };
  if (data._alwaysShowCoinsCounter || shown->value() != 0) {
    make();
    return;
  }
  shown->subscribe(tracker, [make, alive = alive_](const std::uint32_t& n) {
    if (*alive && n != 0) make();
  });
}

void LevelInit::setUpCoinCollectedAnimations() {
  if (backing->levelCoinsDataOpt.isNone()) return;
  engine::Template* prefab = backing->levelCoinsDataOpt.get()._coinCollectedAnimationPrefab.get();
  if (prefab == nullptr) return;
  engine::Handle<engine::Template> source(prefab);
  // Copies live in the level scene and go with it; free ones are destroyed when the run ends.
  auto create = [source]() -> engine::Handle<Currency::CoinCollectedAnimation> {
    engine::Engine* en = engine::Engine::current();
    engine::Scene* scene = en ? en->scenes().activeScene() : nullptr;
    engine::SceneObject* o = source && scene ? source->instantiate(*scene) : nullptr;
    auto* a = o ? o->getComponent<Currency::CoinCollectedAnimation>() : nullptr;
    if (a == nullptr) {
      if (o != nullptr) o->destroy();
      throw std::runtime_error("the coin collected animation template has no CoinCollectedAnimation");
    }
    return engine::Handle<Currency::CoinCollectedAnimation>(*a);
  };
  coinCollectedAnimationPool_ = CoinCollectedAnimationPool::a(
      CoinCollectedAnimationPool::Init::noReparenting("coin collected animation", create, {}, {}, false));
}

void LevelInit::setUpPremiumCounter() {
  auto* module = backing->premiumCurrencyModuleOpt;
  if (backing->levelPremiumCurrencyDataOpt.isNone() || module == nullptr || gemReward_.isNone()) return;
  engine::Template* prefab = backing->levelPremiumCurrencyDataOpt.get()._currencyCounterPrefab.get();
  if (prefab == nullptr) return;
  std::shared_ptr<R::IRxVal<std::uint32_t>> gems = gemReward_.get();
  auto sprite = module->currencySprite;
  auto make = [this, prefab, gems, sprite] {
    if (premiumCounter_) return;
    auto* screen = backing->backing.get();
    auto* o = screen ? prefab->instantiate(screen->sceneObject().transform()) : nullptr;
    auto* view = o != nullptr ? o->getComponent<Currency::LevelCurrencyCounterView>() : nullptr;
    if (view == nullptr) {
      engine::Log::error("the level premium counter template has no LevelCurrencyCounterView");
      if (o != nullptr) o->destroy();
      return;
    }
    premiumCounter_ = std::make_unique<Currency::LevelCurrencyCounterView::Init>(
        engine::Handle<Currency::LevelCurrencyCounterView>(*view), gems, sprite);
  };
  // Made the first time the run has a gem.
  gems->subscribe(tracker, [make, alive = alive_](const std::uint32_t& n) {
    if (*alive && n != 0) make();
  });
}

void LevelInit::tryShowCoinCollectedAnimation(std::uint32_t value, engine::Vector3 position) {
  if (!coinCollectedAnimationPool_) return;
  engine::Handle<Currency::CoinCollectedAnimation> animation;
  try {
    animation = coinCollectedAnimationPool_->borrow();
  } catch (const std::exception& ex) {
    engine::Log::error(ex.what());
    return;
  }
  namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;
  auto manager = FT::TweenManagerExts::managed(animation->showAnimation(position, value, 1).build(),
                                               FT::TweenTime::OnUpdate);
  auto pool = std::weak_ptr<CoinCollectedAnimationPool>(coinCollectedAnimationPool_);
  tracker.track(manager);
  manager->addOnEndCallback([pool, animation](const FT::TweenManager::Event&) {
    if (auto p = pool.lock(); p && animation) p->release(animation);
  });
  manager->play(true);
}

std::shared_ptr<LevelInit::RxRef<std::uint32_t>> LevelInit::getCollectibleRx(
    PlayScreen::Collectible c) const {
  switch (c) {
    case PlayScreen::Collectible::HEALTH:
      return healthCollected;
    case PlayScreen::Collectible::AMMO:
      return ammoCollected;
    case PlayScreen::Collectible::COINS:
      return coinsCollected;
  }
  throw std::out_of_range("collectible");
}

// =============================================================================================================
// level-script operations
// =============================================================================================================

void LevelInit::setControlsState(ButtonState go, ButtonState tilt, ButtonState actions,
                                 HealthBindingState health) {
  _goEnabled->setValue(go);
  _tiltEnabled->setValue(tilt);
  _actionsEnabled->setValue(actions);
  _healthBindingEnabled->setValue(health);
}

void LevelInit::setControlsActive(bool go, bool tilt, bool actions, HealthBindingState health) {
  auto s = [](bool b) { return b ? ButtonState::Enabled : ButtonState::Disabled; };
  setControlsState(s(go), s(tilt), s(actions), health);
}

Assets::modules::code_events_vox::ICarTarget* LevelInit::carInstance() {
  return car() ? carTarget_.get() : nullptr;
}

}  // namespace Assets::Code::Screens
