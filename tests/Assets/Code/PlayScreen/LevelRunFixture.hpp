#pragma once
// The level-run fixture: the Meadow demo level loaded headless, a play screen in the main scene, a HUD
// and a revive popup standing for the HUD code's, and one run of the demo jeep on demand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/Currency/CurrencyModuleInit.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/LevelBlockBinding.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/Level/WorldBindingLevelPart.hpp"
#include "Assets/Code/Models/PremiumCurrencyModel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedEpisode.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedRcLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedTumbleLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedVoxLevel.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreenTypes.hpp"
#include "Assets/Code/Terrain/BlockLevelBackgroundTerrains.hpp"
#include "Assets/Code/Tumble/GemRewardBinding.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Plugins/modules/code-events/Events/CameraEvents.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayerBase.hpp"
#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/terrain/Terrain2D.hpp"
#include "tests/Assets/Code/DemoJeepLook.hpp"
#include "tests/support/HeadlessEngine.hpp"
#include "tests/support/LevelRunSetUp.hpp"

namespace level_run_test {

namespace S = Assets::Code::Screens;
namespace Seam = S::PlayUISeam;
namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;
namespace C = com::quillbeam::WrenLib::Concurrent;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;
using DM = Assets::Code::Cars::BaseCar::DriveMode;
using PlayState = S::PlayScreen::PlayState;

// --- a HUD and a revive popup standing for the HUD code's --------------------------------------------------

class TestPlayUITemplate final : public engine::Component, public Seam::IPlayUITemplate {
 public:
  // Kept as a plain number so that it can be read from the template's JSON. It is cast without a
  // range check, so it has to be the number of a real kind.
  std::int32_t kind = 0;
  engine::Handle<engine::Template> hero;  // the car of bonus levels, when set
  Seam::PlayUIKind playUIKind() const override { return static_cast<Seam::PlayUIKind>(kind); }
  engine::Handle<engine::Template> bonusLevelCarTemplate() const override { return hero; }
  // These names must match the keys that hudOfKind() writes, or the values stay at their defaults.
  void fields(engine::FieldVisitor& v) override {
    v.field("kind", kind);
    v.field("hero", hero);
  }
};

// Takes the place of the player: it supplies the input and notes what the run tells it, so tests
// can read the finish times, the pauses and the disposal afterwards.
class TestPlayUI final : public Seam::IPlayUIRuntime {
 public:
  // Accelerating from the start lets a run go forward without any action by the test. Tests change
  // this field to drive in another way.
  Assets::Code::Cars::CarInput input{DM::AccelerateForward, 0};
  std::vector<float> completed;
  int pauses = 0;
  bool disposed = false;
  // Tests push into these subjects to act as the home and restart buttons.
  std::shared_ptr<R::Subject<Seam::Unit>> homeS = R::Subject<Seam::Unit>::a(),
                                          restartS = R::Subject<Seam::Unit>::a();

  Assets::Code::Cars::CarInput carInput() override { return input; }
  // Already completed when asked for, so the run does not wait for a countdown.
  C::Future<Seam::Unit> raceStarted() override { return C::Future<Seam::Unit>::successful(Seam::Unit{}); }
  bool handleBack() override { return false; }
  void completedLevel(float t) override { completed.push_back(t); }
  void pause() override { ++pauses; }
  Seam::PauseState pauseState() const override { return Seam::PauseState::PLAYING; }
  R::IRxObservable<Seam::Unit>& home() override { return *homeS; }
  R::IRxObservable<Seam::Unit>& restart() override { return *restartS; }
  void dispose() override { disposed = true; }
};

// The rewarded-ad service: availability set by the test; a started show ends when the test says so.
class ScriptedRewardedAds final : public Ads::RewardedAds {
 public:
  // One shared value for all placements, so setting it changes what every holder of the reference
  // sees.
  std::shared_ptr<R::RxRef<Ads::AdAvailability>> availability =
      R::RxRef<Ads::AdAvailability>::a(Ads::AdAvailability::Available);
  // When false, a show is refused although the ad may be listed as available. This lets tests tell
  // the two cases apart.
  bool canStart = true;
  std::vector<std::string> shown;
  std::shared_ptr<C::Promise<bool>> watched;

  std::shared_ptr<R::IRxVal<Ads::AdAvailability>> rewardedAdAvailable(
      const Ads::RewardedPlacement&) override {
    return availability;
  }
  F::Option<Ads::RewardedAdResult> showRewarded(const std::string& screen,
                                                const Ads::RewardedPlacement& p) override {
    // Noted before the refusal below, so the list holds attempted shows as well as those that
    // started. The entry is the screen, a colon and the placement.
    shown.push_back(screen + ":" + p.value());
    if (!canStart) return {};
    return F::Option<Ads::RewardedAdResult>(Ads::RewardedAdResult{C::Future<bool>::async(watched)});
  }
};

// The popup's answers as the revive popup gives them: only with the ad available; watch shows the ad.
class TestRevivePopup final : public Seam::IRevivePopup {
 public:
  explicit TestRevivePopup(std::shared_ptr<ScriptedRewardedAds> ads) : ads(std::move(ads)) {}
  std::shared_ptr<ScriptedRewardedAds> ads;
  std::shared_ptr<C::Promise<bool>> answer;
  int opened = 0;

  // Without an available ad there is no popup: the result is empty and opened does not go up.
  // Otherwise the future stays open until watch() or decline() answers it.
  F::Option<C::Future<bool>> showPopup() override {
    if (!Ads::AdAvailabilityExt::isAvailable(
            ads->rewardedAdAvailable(Assets::Code::Ads::RewardedPlacements::REVIVE)->value()))
      return {};
    ++opened;
    return F::Option<C::Future<bool>>(C::Future<bool>::async(answer));
  }
  bool handleBack() override { return false; }
  // Call it only after showPopup() has given a future, since it completes that popup's answer. If
  // the ad cannot start, the answer is true at once and the player is revived without it;
  // otherwise the answer is whether the video was watched.
  void watch() {
    auto result = ads->showRewarded("revive-popup", Assets::Code::Ads::RewardedPlacements::REVIVE);
    // The callback holds its own pointer to this promise, so it completes the right popup even if
    // answer has been replaced by the time the ad ends.
    auto a = answer;
    if (result.isNone()) {
      a->complete(true);
      return;
    }
    result.get().videoWatched.onComplete([a](const bool& w) { a->complete(w); });
  }
  void decline() { answer->complete(false); }
};

inline std::filesystem::path assets() {
  return wren::sourcePath("Assets");
}

// The demo jeep's look: the body in orange and blue, round wheels with yellow hubs.
inline Assets::Code::Cars::BaseCar::CarInitData jeepLook() {
  return game_test::demoJeepLook();
}

// The folder comes from WREN_TEST_OUT, or is "test-out" under the working directory. It is created
// when missing, so callers can write to the returned path directly.
inline std::string testOut(const std::string& file) {
  const char* out = std::getenv("WREN_TEST_OUT");
  std::filesystem::path p = out ? out : "test-out";
  std::filesystem::create_directories(p);
  return (p / file).string();
}

// Tests set the members below first and then call start(); those that start a second run have to
// end the first one themselves.
class LevelRun : public wren_test::HeadlessEngineTest {
 protected:
  LevelRun() : HeadlessEngineTest(wren_test::HeadlessOptions().withInput().withRender().screen(960, 540)) {}

  void SetUp() override {
    // The name given here is the component type that the JSON in hudOfKind() refers to, so the two
    // must stay the same.
    test_support::prepareLevelRun<TestPlayUITemplate>(eng(), "TestPlayUITemplate");
    eng().scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Single);
    const auto rig = test_support::addPlayScreen(eng(), true);
    playScreen = rig.playScreen;
    canvasCamera = rig.canvasCamera;

    // Takes the hud pointer itself, so that building a standard HUD for a run can fill it in. It
    // stays null until then.
    test_support::buildStandardHudsInto(hud);
    hudTemplate = hudOfKind(Seam::PlayUIKind::Standard);
    frames(2, 0.02f);
  }
  // The run goes first, while the level, the screen and the events list its callback writes to
  // still exist. Left to the destructor, events would be destroyed before run, since it is
  // declared later.
  void TearDown() override {
    run.reset();
    test_support::endLevelRun();
  }

  // `hero`: the data path of the car the HUD names for bonus levels, when not empty.
  static std::shared_ptr<engine::Template> hudOfKind(Seam::PlayUIKind kind, const std::string& hero = {}) {
    auto root = nlohmann::json::parse(
        R"({"id": 1, "name": "HUD", "components": [{"type": "TestPlayUITemplate", "id": 2}]})");
    // The enum is written as its number, which is how the kind field reads it back.
    root["components"][0]["kind"] = static_cast<int>(kind);
    // The key is added only for a bonus car, as {"asset": path}. Without it the hero handle stays
    // unset.
    if (!hero.empty()) root["components"][0]["hero"] = {{"asset", hero}};
    return std::make_shared<engine::Template>("HUD", "test HUD", root);
  }

  engine::Camera* mainCamera() {
    auto* o = eng().scenes().findObject("Main Camera");
    return o ? o->getComponent<engine::Camera>() : nullptr;
  }

  // One run of the demo level with the demo jeep; `popup` offers revives when given.
  void start(std::shared_ptr<TestRevivePopup> popup = nullptr,
             F::Option<Assets::Code::Currency::LevelCoinsData> coinData = {},
             Assets::Code::Currency::VirtualCurrencyModule::Init* coins = nullptr) {
    // The members are read here, at the start, so premiumData, premium, blockLayout, levelId and
    // the others must be set before this call.
    S::PlayScreen::Init::Args args;
    args.levelCoinsDataOpt = coinData;
    args.coinsModuleOpt = coins;
    args.levelPremiumCurrencyDataOpt = premiumData;
    args.premiumCurrencyModuleOpt = premium;
    args.mainCamera = engine::Handle<engine::Camera>(mainCamera());
    args.backing = engine::Handle<S::PlayScreen>(playScreen);
    // Left empty without a popup, which is how a test gets a run that offers no revives.
    if (popup) args.revivePopupOpt = F::Option<std::shared_ptr<Seam::IRevivePopup>>(popup);
    args.canvasCamera = engine::Handle<engine::Camera>(canvasCamera);
    screen = std::make_shared<S::PlayScreen::Init>(args);

    S::LevelInitParams p;
    // The callback holds a pointer to the fixture and appends in the order of arrival, so
    // events[0] is the first event of all runs in the test.
    p.eventStream = [this](S::Events::ScreenEventPtr e) { events.push_back(std::move(e)); };
    p.toPlay.label = "Meadow 1";
    p.carInitData = F::Option<Assets::Code::Cars::BaseCar::CarInitData>(jeepLook());
    p.toPlay.world = Assets::Code::WorldId("Meadow");
    // The starting advantage is 9, and the same reference is kept in the fixture so a test can see
    // how the run changes it.
    p.playerAdvantage = R::RxRef<Assets::Code::Models::LevelDifficulty::PlayerAdvantage>::a({9});
    advantage = p.playerAdvantage;
    p.levelInitParams.carPrefab =
        engine::Handle<engine::Template>(engine::Resources::instance().load<engine::Template>(carPath));
    // Without a levelId the default level of the parameters stays in place.
    if (levelId.isSome()) p.toPlay.level = levelId.get();
    // The handle is made from a bare pointer, so hudTemplate must keep its template alive for as
    // long as the run uses it.
    p.levelInitParams.playUI = engine::Handle<engine::Object>(hudTemplate.get());
    p.levelInitParams.blockLevelLoadDataOpt = blockLayout;
    p.worldParams = worldParams;
    // The new run is built completely before the old one is replaced, so two would exist side by
    // side if the old one was not reset first. If the constructor throws, run keeps what it held
    // before.
    run = std::make_unique<S::LevelInit>(screen, std::move(p));
  }

  // Fixed steps until the predicate holds or the limit passes; the number of frames it took.
  template <class P>
  int stepUntil(P done, int limit = 3000, float dt = 0.02f) {
    // The predicate is asked before each frame, so one that already holds gives 0 and steps
    // nothing. The default limit is 3000 frames of 0.02, or 60 seconds of game time; when it runs
    // out the result is -1.
    for (int i = 0; i < limit; ++i) {
      if (done()) return i;
      frame(dt);
    }
    return -1;
  }

  // A missing event or one of another kind throws, which fails the test with a message instead of
  // reading wrong data. The reference points into the event, so it is good as long as the events
  // list keeps that event.
  const Assets::Code::Models::LevelCompletedVoxData& voxResult(std::size_t i = 0) {
    auto* vox = dynamic_cast<const S::Events::ScreenEventFinishedVoxLevel*>(events.at(i).get());
    if (vox == nullptr) throw std::logic_error("not a vox event");
    return vox->levelData;
  }

  S::PlayScreen* playScreen = nullptr;
  engine::Camera* canvasCamera = nullptr;
  std::shared_ptr<engine::Template> hudTemplate;
  std::shared_ptr<S::PlayScreen::Init> screen;
  std::unique_ptr<S::LevelInit> run;
  // Not owned, and to be read only after start() has built a HUD.
  TestPlayUI* hud = nullptr;
  std::vector<S::Events::ScreenEventPtr> events;
  Assets::Code::Models::LevelDifficulty::AdvantageRef advantage;
  F::Option<Assets::Code::Models::WorldModel::BlockLevelData> blockLayout;
  // The chosen car and the level, when a test wants other than the demo jeep on a normal level.
  std::string carPath = "Cars/DemoJeep";
  F::Option<Assets::Code::LevelRun::LevelToPlay::Level> levelId;
  // The world's shared settings the run reads (defaults: none set).
  Assets::Code::WorldCommonParams worldParams;
  // The edition's gems, for brand runs.
  F::Option<Assets::Code::Currency::LevelPremiumCurrencyData> premiumData;
  // Not owned: a test that sets it must keep the module alive until the run has been destroyed.
  Assets::Code::Currency::VirtualCurrencyModule::Init* premium = nullptr;
};

}  // namespace level_run_test
