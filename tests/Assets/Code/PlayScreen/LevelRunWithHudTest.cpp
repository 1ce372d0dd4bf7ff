// The Meadow demo level run headless with the real standard HUD and the real revive popup from their
// templates in the data tree, on an overlay canvas over the level: a finger on the HUD's go pedal drives
// the car to the finish; a finger on its back pedal drives it off the ground, the popup's watch button and
// a watched ad bring it back, and the run goes on. Each run ends with exactly one finished event. Level
// objects' world buttons are made on the run's HUD.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/Currency/CoinCollectedAnimation.hpp"
#include "Assets/Code/Currency/CurrencyModule.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/Level/WorldBindingLevelPart.hpp"
#include "Assets/Code/LevelScripts/AudioBinding.hpp"
#include "Assets/Code/LevelScripts/AudioPlayer.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedVoxLevel.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelSelectTypes.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreenTypes.hpp"
#include "Assets/Code/Screens/PlayUI/PlayUIRuntime.hpp"
#include "Assets/Code/Screens/PlayUI/RevivePopupBinding.hpp"
#include "Assets/Code/Screens/PlayUI/SeekingProjectilePlayUI.hpp"
#include "Assets/Code/Screens/PlayUI/TricksBinding.hpp"
#include "Assets/Code/Screens/PlayUI/WorldUIButton.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIDownUpForwarder.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/ui/Text.hpp"
#include "tests/Assets/Code/Screens/PlayUI/HudFixture.hpp"

namespace hud_test {
namespace {

namespace Ad = com::quillbeam::WrenGame::AdNetworks;
using PlayState = S::PlayScreen::PlayState;

// Ads always available; a started show ends when the test says so.
class ScriptedAds final : public Ad::RewardedAds {
 public:
  std::vector<std::string> shown;
  std::shared_ptr<W::Concurrent::Promise<bool>> watched;
  std::shared_ptr<W::Reactive::IRxVal<Ad::AdAvailability>> rewardedAdAvailable(
      const Ad::RewardedPlacement&) override {
    return W::Reactive::RxVal<Ad::AdAvailability>::cached(Ad::AdAvailability::Available);
  }
  W::Functional::Option<Ad::RewardedAdResult> showRewarded(const std::string& screen,
                                                           const Ad::RewardedPlacement& p) override {
    shown.push_back(screen + ":" + p.value());
    return W::Functional::Option<Ad::RewardedAdResult>(
        Ad::RewardedAdResult{W::Concurrent::Future<bool>::async(watched)});
  }
};

class LevelRunWithHud : public HudFixture {
 protected:
  LevelRunWithHud() : HudFixture(960, 540) {
    Assets::Code::registerLevelsTypes();
    S::registerPlayScreenTypes();
    S::LevelSelect::registerLevelSelectTypes();  // the world data's styles
    Assets::Code::Level::resetForTests();
    engine::SortingLayer::define({"Default", "Car"});
    eng.scenes().registerScene("Empty", [](engine::Scene&) {});
    // The canvas and the play screen live in the main scene, which outlives every level.
    canvasRect->sceneObject().surviveSceneLoads();
    if (auto* templates = eng.scenes().findObject("Templates")) templates->surviveSceneLoads();
    auto& screenObject = eng.createObject("Play Screen");
    screenObject.surviveSceneLoads();
    playScreen = &screenObject.addComponent<S::PlayScreen>();
    // The HUD under the revive popup, both over the whole canvas.
    playScreen->playUIParent = engine::Handle<engine::Transform>(&layer("HUD Parent"));
    playScreen->reviveParent = engine::Handle<engine::Transform>(&layer("Revive Parent"));
    eng.scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Additive);
    steps(2);
  }
  ~LevelRunWithHud() override {
    run.reset();
    revivePopup.reset();
    Assets::Code::Level::resetForTests();
    S::PlayScreen::resetForTests();
  }

  void start(W::Functional::Option<Assets::Code::Currency::LevelCoinsData> coinData = {},
             const std::string& hudPath = "UI/HUD/StandardHUD") {
    auto* popupTemplate = engine::Resources::instance().load<engine::Template>("UI/HUD/RevivePopup");
    ASSERT_NE(popupTemplate, nullptr);
    popupBinding =
        popupTemplate->instantiate(*playScreen->reviveParent)->getComponent<S::RevivePopupBinding>();
    ASSERT_NE(popupBinding, nullptr);
    revivePopup = std::make_shared<S::RevivePopupBinding::Init>(*popupBinding, ads);
    revivePopup->setActive(false);

    S::PlayScreen::Init::Args args;
    auto* cam = eng.scenes().findObject("Main Camera");
    ASSERT_NE(cam, nullptr);
    args.mainCamera = engine::Handle<engine::Camera>(cam->getComponent<engine::Camera>());
    args.backing = engine::Handle<S::PlayScreen>(playScreen);
    args.revivePopupOpt = W::Functional::Option<std::shared_ptr<S::PlayUISeam::IRevivePopup>>(revivePopup);
    args.dialogFactory = [this] { return factory.get(); };
    args.levelCoinsDataOpt = coinData;
    screen = std::make_shared<S::PlayScreen::Init>(args);

    S::LevelInitParams p;
    p.eventStream = [this](S::Events::ScreenEventPtr e) { events.push_back(std::move(e)); };
    p.toPlay.label = "Meadow 1";
    p.carInitData = W::Functional::Option<C::BaseCar::CarInitData>(jeepLook());
    p.toPlay.world = Assets::Code::WorldId("Meadow");
    // The Meadow world's own run settings (camera, tilt tint).
    auto* world = engine::Resources::instance().load<engine::Template>("Worlds/Meadow");
    ASSERT_NE(world, nullptr);
    engine::DataReport report;
    auto* worldObject = world->instantiate(canvasRect->sceneObject().scene(), canvasRect, report);
    ASSERT_NE(worldObject, nullptr) << report.text();
    p.worldParams = worldObject->getComponent<Assets::Code::WorldBinding>()->commonParams();
    worldObject->destroyImmediate();
    p.playerAdvantage = W::Reactive::RxRef<Assets::Code::Models::LevelDifficulty::PlayerAdvantage>::a({9});
    p.levelInitParams.carPrefab = engine::Handle<engine::Template>(
        engine::Resources::instance().load<engine::Template>("Cars/DemoJeep"));
    auto* hudTemplate = engine::Resources::instance().load<engine::Template>(hudPath);
    ASSERT_NE(hudTemplate, nullptr);
    p.levelInitParams.playUI = engine::Handle<engine::Object>(hudTemplate);
    run = std::make_unique<S::LevelInit>(screen, std::move(p));
    realHud = dynamic_cast<S::PlayUIRuntime*>(&run->playUIInit());
    ASSERT_NE(realHud, nullptr) << "the run did not build the real standard HUD";
    hudObject = &realHud->init().backing->sceneObject();
  }

  engine::RectTransform& layer(const std::string& name) {
    auto& o = canvasRect->sceneObject().createChild(name);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.setAnchorMin({0, 0});
    rt.setAnchorMax({1, 1});
    rt.setSizeDelta({0, 0});
    return rt;
  }

  template <class P>
  int stepUntil(P done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return i;
      eng.tick(0.02f);
    }
    return -1;
  }
  void hold(int finger, const std::string& control) {
    input->simulated().touchBegin(finger, centre(named(control)));
  }
  void lift(int finger, const std::string& control) {
    input->simulated().touchEnd(finger, centre(named(control)));
  }
  const Assets::Code::Models::LevelCompletedVoxData& voxResult() {
    auto* vox = dynamic_cast<const S::Events::ScreenEventFinishedVoxLevel*>(events.at(0).get());
    if (vox == nullptr) throw std::logic_error("not a vox event");
    return vox->levelData;
  }
  void save(const std::string& what) {
    render->readScreen().savePng(fmt::format("{0}/{1}.png", testOut(), what));
  }

  S::PlayScreen* playScreen = nullptr;
  ScriptedAds ads;
  S::RevivePopupBinding* popupBinding = nullptr;
  std::shared_ptr<S::RevivePopupBinding::Init> revivePopup;
  std::shared_ptr<S::PlayScreen::Init> screen;
  std::unique_ptr<S::LevelInit> run;
  S::PlayUIRuntime* realHud = nullptr;
  std::vector<S::Events::ScreenEventPtr> events;
};

TEST_F(LevelRunWithHud, TheGoPedalHeldDrivesTheCarToTheFinishWithOneFinishedEvent) {
  start();
  EXPECT_EQ(hudObject->transform().parent(), playScreen->playUIParent.get());
  const float startX = run->car()->body()->transform().position().x;
  hold(1, "Go Zone/Go");
  for (int i = 0; i < 60; ++i) eng.tick(0.02f);
  EXPECT_EQ(realHud->carInput().driveMode, DM::AccelerateForward);
  EXPECT_GT(run->car()->body()->position().x, startX + 1) << "the go pedal drove the car";
  save("level_run_real_hud");
  ASSERT_GT(stepUntil([&] { return run->playState() != PlayState::PLAYING; }), 0)
      << "the car never reached the finish; body at x=" << run->car()->body()->position().x;
  EXPECT_EQ(run->playState(), PlayState::FINISHED);
  lift(1, "Go Zone/Go");
  stepUntil([&] { return !events.empty(); }, 100);
  for (int i = 0; i < 50; ++i) eng.tick(0.02f);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(voxResult().levelCompleteData.commonData->state,
            Assets::Code::Models::LevelCompleteState::FinishedWon);

  // Disposal ends the HUD with the run and loads the empty scene; the canvas stays.
  run->Dispose();
  steps(2);
  EXPECT_EQ(eng.scenes().findObject("Level"), nullptr);
  EXPECT_EQ(canvasRect->sceneObject().getComponentInChildren<S::StandardPlayUI>(), nullptr);
}

// The demo edition's coin data: every coin the car picks up floats one "+1" up from where it was, and the
// floating texts go back to their pool when they have faded, to be used again.
TEST_F(LevelRunWithHud, EachCoinPickedUpFloatsOnePlusOneFromItsPlace) {
  Assets::Code::Currency::CurrencyModule::registerType();
  auto* economy =
      engine::Resources::instance().load<Assets::Code::Currency::CurrencyModule>("Editions/DemoEconomy");
  ASSERT_NE(economy, nullptr);
  start(W::Functional::Option<Assets::Code::Currency::LevelCoinsData>(economy->levelCoinsData()));
  ASSERT_TRUE(run->wallet().coinCollectedAnimationPoolOpt());
  std::vector<engine::Vector3> coins;
  for (auto* t : eng.scenes().findComponentsOfType<engine::Transform>(true))
    if (t->sceneObject().compareTag("coin")) coins.push_back(t->position());
  ASSERT_EQ(coins.size(), 3u);

  // Each activation of a "+N" object: where it started and what it said.
  std::vector<std::pair<engine::Vector3, std::string>> shown;
  std::vector<engine::SceneObject*> wasActive;
  auto watch = [&] {
    for (auto* a : eng.scenes().findComponentsOfType<Assets::Code::Currency::CoinCollectedAnimation>(true)) {
      engine::SceneObject* o = &a->sceneObject();
      const bool active = o->activeSelf();
      const bool before = std::find(wasActive.begin(), wasActive.end(), o) != wasActive.end();
      if (active && !before) {
        wasActive.push_back(o);
        shown.emplace_back(o->transform().position(), a->_text ? a->_text->text() : std::string());
      } else if (!active && before) {
        std::erase(wasActive, o);
      }
    }
  };
  hold(1, "Go Zone/Go");
  bool saved = false;
  const auto coinsRx = run->wallet().counter(S::PlayScreen::Collectible::COINS);
  for (int i = 0; i < 3000 && run->playState() == PlayState::PLAYING; ++i) {
    eng.tick(0.02f);
    watch();
    if (!saved && !shown.empty() && coinsRx->value() == 1) {
      for (int k = 0; k < 12; ++k) eng.tick(0.02f), watch();
      save("level_run_coin_plus_one");
      saved = true;
    }
  }
  ASSERT_EQ(coinsRx->value(), 3u);
  ASSERT_EQ(shown.size(), 3u) << "one \"+1\" for each coin";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].second, "+1");
    // It started where a coin was (it may have risen a little within the frame it was noticed in).
    const bool atACoin = std::any_of(coins.begin(), coins.end(), [&](const engine::Vector3& c) {
      return std::abs(c.x - shown[i].first.x) < 1e-3f && shown[i].first.y >= c.y - 1e-3f &&
             shown[i].first.y < c.y + 1.0f;
    });
    EXPECT_TRUE(atACoin) << "\"+1\" " << i << " at " << shown[i].first.x << ", " << shown[i].first.y;
  }
  // A second later every one has faded and is back in the pool.
  for (int i = 0; i < 60; ++i) eng.tick(0.02f);
  watch();
  EXPECT_TRUE(wasActive.empty());
  EXPECT_GE(run->wallet().coinCollectedAnimationPoolOpt()->freeCount(), 1u);
  EXPECT_LE(run->wallet().coinCollectedAnimationPoolOpt()->freeCount(), 3u);
  lift(1, "Go Zone/Go");
}

// The seeking-projectile HUD on a car without the homing-shot parts: what is missing is logged and the run
// drives with the plain standard HUD of the same template.
TEST_F(LevelRunWithHud, ASeekingHudOnACarWithoutItsPartsRunsAsTheStandardHud) {
  engine::LogCapture log;
  start({}, "UI/HUD/SeekingProjectileHUD");
  EXPECT_NE(dynamic_cast<S::StandardPlayUI::Init*>(&realHud->init()), nullptr);
  EXPECT_EQ(dynamic_cast<S::SeekingProjectilePlayUI::Init*>(&realHud->init()), nullptr);
  EXPECT_GE(log.count(engine::LogKind::Error), 2u);
  hold(1, "Go Zone/Go");
  for (int i = 0; i < 30; ++i) eng.tick(0.02f);
  EXPECT_EQ(realHud->carInput().driveMode, DM::AccelerateForward);
  lift(1, "Go Zone/Go");
}

TEST_F(LevelRunWithHud, ADeathIsRevivedThroughThePopupAndAWatchedAdAndTheRunGoesOn) {
  start();
  hold(2, "Back Button");
  ASSERT_GT(stepUntil([&] { return run->playState() != PlayState::PLAYING; }), 0);
  lift(2, "Back Button");
  EXPECT_EQ(run->playState(), PlayState::REVIVING);
  EXPECT_TRUE(revivePopup->isActive());
  EXPECT_TRUE(popupBinding->sceneObject().activeInHierarchy());
  // Time stands still; the popup opens on unscaled time.
  for (int i = 0; i < 30; ++i) eng.tick(0.05f);
  save("level_run_real_revive_popup");

  auto& watch = popupBinding->watchAdButton->sceneObject();
  input->simulated().touchBegin(3, centre(watch));
  eng.tick(0.05f);
  input->simulated().touchEnd(3, centre(watch));
  eng.tick(0.05f);
  ASSERT_EQ(ads.shown.size(), 1u);
  EXPECT_EQ(ads.shown[0], "revive-popup:Revive");
  EXPECT_EQ(run->playState(), PlayState::REVIVING);  // until the ad is over
  ads.watched->complete(true);
  EXPECT_EQ(run->playState(), PlayState::PLAYING);
  EXPECT_EQ(run->outcome().revivesUsed(), 1u);
  EXPECT_FALSE(revivePopup->isActive());
  EXPECT_FLOAT_EQ(eng.time().timeScale(), 1.0f);

  // The popup closes over a second; then a finger on the go pedal drives the revived car on.
  for (int i = 0; i < 25; ++i) eng.tick(0.05f);
  EXPECT_FALSE(popupBinding->sceneObject().activeInHierarchy());
  const float revivedX = run->car()->body()->position().x;
  hold(1, "Go Zone/Go");
  for (int i = 0; i < 30; ++i) eng.tick(0.02f);
  EXPECT_EQ(realHud->carInput().driveMode, DM::AccelerateForward);
  EXPECT_GT(run->car()->body()->position().x, revivedX);
  ASSERT_GT(stepUntil([&] { return run->playState() != PlayState::PLAYING; }), 0);
  EXPECT_EQ(run->playState(), PlayState::FINISHED);
  lift(1, "Go Zone/Go");
  stepUntil([&] { return !events.empty(); }, 100);
  for (int i = 0; i < 50; ++i) eng.tick(0.02f);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(voxResult().levelCompleteData.commonData->state,
            Assets::Code::Models::LevelCompleteState::FinishedWon);
}

// A level object's world button waits for the run's camera and HUD, gets its button on the real HUD when
// the run starts, and a button made after the run ended waits for the next one.
TEST_F(LevelRunWithHud, WorldButtonsAreMadeOnTheRunsHudAndWaitOnceItEnds) {
  S::WorldUIButton::RunReady::resetForTests();
  auto& holder = eng.createObject("Templates");
  holder.setActive(false);
  auto& b = holder.createChild("World Button");
  auto& rt = b.addComponent<engine::RectTransform>();
  rt.setSizeDelta({160, 160});
  b.addComponent<engine::Image>();
  b.addComponent<W::Components::ui::UIDownUpForwarder>();
  engine::Template buttonTemplate("World Button", "test", engine::writeObjectTree(b));
  auto lever = [&](const char* name) -> S::WorldUIButton& {
    auto& o = eng.createObject(name);
    o.setActive(false);
    o.transform().setPosition({-6, 1, 0});
    auto& w = o.addComponent<S::WorldUIButton>();
    w.prefab = engine::Handle<engine::Template>(&buttonTemplate);
    o.setActive(true);
    return w;
  };
  auto& before = lever("Lever");
  frame();
  EXPECT_FALSE(before.initialized);
  start();
  frame();
  EXPECT_TRUE(before.initialized);
  ASSERT_TRUE(static_cast<bool>(before.uiDownUpForwarder));
  EXPECT_TRUE(before.uiDownUpForwarder->sceneObject().transform().isChildOf(hudObject->transform()));
  run->Dispose();
  auto& after = lever("Lever 2");
  frame();
  EXPECT_FALSE(after.initialized);
  S::WorldUIButton::RunReady::resetForTests();
}

// The play screen as the game makes it, from its template: the coin sound of worlds without their own is
// what a picked-up coin plays, and in the editor the distance read-out is shown and follows the run.
TEST_F(LevelRunWithHud, ThePlayScreenTemplatesCoinSoundPlaysAndTheEditorShowsTheDistance) {
  auto* screenTemplate = engine::Resources::instance().load<engine::Template>("Screens/PlayScreen");
  ASSERT_NE(screenTemplate, nullptr);
  engine::DataReport report;
  auto* screenObject = screenTemplate->instantiate(canvasRect->sceneObject().scene(), canvasRect, report);
  ASSERT_NE(screenObject, nullptr) << report.text();
  playScreen = screenObject->getComponent<S::PlayScreen>();
  ASSERT_NE(playScreen, nullptr);
  ASSERT_NE(playScreen->coinAudio.clip.get(), nullptr);
  EXPECT_GT(playScreen->coinAudio.volume, 0.0f);
  auto* distance = playScreen->distanceText.get();
  ASSERT_NE(distance, nullptr);
  EXPECT_FALSE(distance->activeSelf()) << "hidden until a run in the editor shows it";
  auto* distanceText = distance->getComponentInChildren<engine::Text>(true);
  ASSERT_NE(distanceText, nullptr);

  // The game's shared one-shot player.
  auto& bindingObject = canvasRect->sceneObject().createChild("Audio Binding");
  auto& binding = bindingObject.addComponent<Assets::Code::LevelScripts::AudioBinding>();
  binding.audioSource =
      engine::Handle<engine::AudioSource>(&bindingObject.addComponent<engine::AudioSource>());
  auto player = std::make_shared<Assets::Code::LevelScripts::AudioPlayer>(
      engine::Handle<Assets::Code::LevelScripts::AudioBinding>(&binding));
  Assets::Code::LevelScripts::AudioPlayer::init(player);

  struct EditorFlag {
    EditorFlag() { engine::Platform::set({false, true}); }
    ~EditorFlag() { engine::Platform::resetForTests(); }
  } editor;
  Assets::Code::Currency::CurrencyModule::registerType();
  auto* economy =
      engine::Resources::instance().load<Assets::Code::Currency::CurrencyModule>("Editions/DemoEconomy");
  ASSERT_NE(economy, nullptr);
  start(W::Functional::Option<Assets::Code::Currency::LevelCoinsData>(economy->levelCoinsData()));
  EXPECT_TRUE(distance->activeSelf());
  // The demo theme brings a coin sound of its own; without it the play screen's is the one.
  auto* levelObject = eng.scenes().findObject("/Level");
  ASSERT_NE(levelObject, nullptr);
  auto* theme = levelObject->getComponent<Assets::Code::Level>()->worldBindingLp();
  ASSERT_NE(theme, nullptr);
  struct NoThemeCoinSound {
    Assets::Code::WorldBindingLevelPart& theme;
    engine::Handle<Assets::modules::module_sounds::SoundInfo> kept = theme.customCoinSound;
    ~NoThemeCoinSound() { theme.customCoinSound = kept; }
  } noThemeSound{*theme};
  theme->customCoinSound = {};

  hold(1, "Go Zone/Go");
  const auto coins = run->wallet().counter(S::PlayScreen::Collectible::COINS);
  ASSERT_GE(stepUntil([&] { return coins->value() >= 1; }), 0) << "no coin picked up";
  auto coinPlaying = [&] {
    for (auto* b : eng.scenes().findComponentsOfType<Assets::Code::LevelScripts::AudioBinding>(true))
      if (b != &binding && b->audioSource && b->audioSource->clip() == playScreen->coinAudio.clip.get())
        return true;
    return false;
  };
  EXPECT_GE(player->createdCount(), 1u);
  EXPECT_TRUE(coinPlaying()) << "the coin did not play the play screen's coin sound";

  for (int i = 0; i < 10; ++i) eng.tick(0.02f);
  EXPECT_GT(run->distance(), 1.0f);
  EXPECT_EQ(distanceText->text(), fmt::format("{0:.2f} m", run->distance()));
  save("level_run_editor_distance");
  // The right mouse button held keeps the camera where it is while the car drives on.
  auto& camera = eng.scenes().findObject("Main Camera")->transform();
  input->simulated().mouseButtonDown(1);
  eng.tick(0.02f);
  const auto held = camera.position();
  const float carX = run->car()->body()->position().x;
  for (int i = 0; i < 10; ++i) eng.tick(0.02f);
  EXPECT_GT(run->car()->body()->position().x, carX);
  EXPECT_EQ(camera.position(), held);
  input->simulated().mouseButtonUp(1);
  for (int i = 0; i < 5; ++i) eng.tick(0.02f);
  EXPECT_NE(camera.position(), held);
  lift(1, "Go Zone/Go");
  Assets::Code::LevelScripts::AudioPlayer::init(nullptr);
}

// The trick display of the standard HUD and of the race and weapon HUDs made from it: the car tossed up and
// turning nose over tail in the air makes a flip, front with the tilt-forward button, then back with the
// tilt-back one, and the HUD pops that flip's flourish (in the world's trick style), which hides again later.
class HudFlips : public LevelRunWithHud, public ::testing::WithParamInterface<const char*> {};

TEST_P(HudFlips, FlipsInTheAirPlayTheHudsFlipFlourishes) {
  const std::string hud = GetParam();
  start({}, "UI/HUD/" + hud);
  auto* car = dynamic_cast<C::BaseCarWithWheels*>(run->car());
  ASSERT_NE(car, nullptr);
  auto* tricks = hudObject->getComponentInChildren<S::TricksBinding>(true);
  ASSERT_NE(tricks, nullptr) << hud << " has no trick display";
  ASSERT_TRUE(tricks->container && tricks->backFlipAnim && tricks->frontFlipAnim);
  EXPECT_TRUE(tricks->container->activeInHierarchy()) << "the Meadow world styles its trick messages";
  for (auto* e : {tricks->backFlipAnim.get(), tricks->frontFlipAnim.get()}) {
    ASSERT_TRUE(e->textGraphic && e->iconAnim);
    EXPECT_FALSE(e->textGraphic->sceneObject().activeSelf());
    EXPECT_FALSE(e->iconAnim->sceneObject().activeSelf());
  }
  // A little way on from the level's start, clear of its left edge.
  hold(1, "Go Zone/Go");
  for (int i = 0; i < 20; ++i) eng.tick(0.02f);
  lift(1, "Go Zone/Go");
  struct Flip {
    const char* name;
    float spin;  // degrees a second, anticlockwise
    const char* tilt;
    S::BackflipEffectBinding* effect;
    S::BackflipEffectBinding* other;
    const std::shared_ptr<W::Reactive::RxRef<int>>& count;
  };
  for (const Flip& f : {Flip{"front", -720, "UI Position/Tilt/Tilt Forward", tricks->frontFlipAnim.get(),
                             tricks->backFlipAnim.get(), car->frontflips()},
                        Flip{"back", 540, "UI Position/Tilt/Tilt Back", tricks->backFlipAnim.get(),
                             tricks->frontFlipAnim.get(), car->backflips()}}) {
    SCOPED_TRACE(f.name);
    auto& text = f.effect->textGraphic->sceneObject();
    auto& icon = f.effect->iconAnim->sceneObject();
    // At rest on its wheels (the front flip lands with speed towards the finish).
    for (auto* b : {car->body(), car->leftWheel(), car->rightWheel()})
      if (b != nullptr) b->setVelocity({0, 0});
    for (int i = 0; i < 40; ++i) eng.tick(0.02f);
    ASSERT_EQ(f.count->value(), 0);
    // Up it goes, turning, with the tilt button of that way held.
    for (auto* b : {car->body(), car->leftWheel(), car->rightWheel()})
      if (b != nullptr) b->setVelocity({b->velocity().x, 17.0f});
    car->body()->setAngularVelocity(f.spin);
    hold(2, f.tilt);
    ASSERT_GE(stepUntil([&] { return f.count->value() > 0; }, 200), 0)
        << "no flip; the body is at " << car->body()->rotation() << " degrees";
    // Done turning: it comes down on its wheels.
    lift(2, f.tilt);
    car->body()->setAngularVelocity(0);
    eng.tick(0.02f);
    EXPECT_TRUE(text.activeInHierarchy()) << "the flourish's text did not pop in";
    EXPECT_FALSE(f.other->textGraphic->sceneObject().activeSelf());
    for (int i = 0; i < 25; ++i) eng.tick(0.02f);
    EXPECT_TRUE(icon.activeInHierarchy()) << "the badge follows the text";
    save(hud == "StandardHUD" ? fmt::format("level_run_{0}_flip", f.name)
                              : fmt::format("level_run_{0}_{1}_flip", hud, f.name));
    // 2.5 s after the last flip (the car may turn once more before it lands) the flourish is gone.
    int sinceLastFlip = 0;
    for (int flips = f.count->value(); sinceLastFlip < 130; ++sinceLastFlip) {
      eng.tick(0.02f);
      if (f.count->value() != flips) flips = f.count->value(), sinceLastFlip = 0;
    }
    ASSERT_EQ(run->playState(), PlayState::PLAYING);
    EXPECT_EQ(f.count->value(), 1);
    EXPECT_FALSE(text.activeSelf()) << "the flourish hides again";
    EXPECT_FALSE(icon.activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(LevelRunWithHud, HudFlips, ::testing::Values("StandardHUD", "RaceHUD", "ORBHUD"));

}  // namespace
}  // namespace hud_test
