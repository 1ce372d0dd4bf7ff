// The brand HUD in a bonus level: the runner hero's one jump control with every standard control off,
// the one-time runner tutorial stored across runs, and the hero's death handed to the run after its
// delay of game time (held by a pause, dropped when the run ends first).

#include "tests/Assets/Code/Screens/PlayUI/HudFixture.hpp"

#include "Assets/Code/Cars/CarTriggerStay.hpp"
#include "Assets/Code/Cars/TumbleHeroCar.hpp"
#include "Assets/Code/Screens/PlayUI/TumblePlayUI.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/support/RunnerHero.hpp"

namespace hud_test {
namespace {

namespace T = Assets::Code::Tumble;

class RunnerHeroHudTest : public HudFixture {
 protected:
  RunnerHeroHudTest() {
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    test_support::addRunnerGround(eng);
    hero = &test_support::buildRunnerHero(eng);
    hero->jumpForce = 10;
    run = &hero->sceneObject().addComponent<RunStandIn>();
    run->car = engine::Handle<C::BaseCar>(hero);
    storage = W::Data::PrefVal<>::player();
  }

  void buildHeroHud() {
    if (heroHud) heroHud.reset();
    if (hudObject) hudObject->destroyImmediate();
    auto* tmpl = engine::Resources::instance().load<engine::Template>("UI/HUD/TumbleHUD");
    ASSERT_NE(tmpl, nullptr);
    hudObject = tmpl->instantiate(canvasRect->transform());
    tumble = hudObject->getComponent<S::TumblePlayUI>();
    ASSERT_NE(tumble, nullptr);
    auto p = hudParameters(S::StandardPlayUIBase::HealthBindingState::Enabled);
    p.baseParameters.car = hero;
    heroHud = std::make_unique<S::TumblePlayUI::InitHero>(
        *tumble, p, *hero, [this] { ++deaths; }, storage);
    run->hud = heroHud.get();
    frame();
  }
  engine::SceneObject& jump() { return tumble->jumpClick->sceneObject(); }

  T::TumbleHeroCar* hero = nullptr;
  S::TumblePlayUI* tumble = nullptr;
  std::unique_ptr<S::TumblePlayUI::InitHero> heroHud;
  Assets::Code::Models::Storage storage;
  int deaths = 0;
};

TEST_F(RunnerHeroHudTest, OnlyTheJumpAndTheTutorialOnceAcrossRuns) {
  buildHeroHud();
  EXPECT_EQ(heroHud->goActive->value(), BS::Disabled);
  EXPECT_EQ(heroHud->tiltActive->value(), BS::Disabled);
  EXPECT_EQ(heroHud->actionsActive->value(), BS::Disabled);
  EXPECT_FALSE(named("Go Zone/Go").activeSelf());
  EXPECT_TRUE(tumble->_runnerTutorial->activeSelf()) << "first hero run: the hint";
  steps(30);
  EXPECT_NEAR(hero->body()->position().x, 0, 0.05f) << "the hero stands still";
  touchDown(1, jump());
  EXPECT_EQ(hero->jumpState(), T::TumbleHeroCar::JumpState::Single);
  touchUp(1, jump());
  EXPECT_FALSE(tumble->_runnerTutorial->activeSelf());
  EXPECT_TRUE(storage->boolean("runner-tutorial-completed", false)->value());
  steps(40);
  EXPECT_GT(hero->body()->position().x, 1) << "running";

  buildHeroHud();  // the next hero run
  EXPECT_FALSE(tumble->_runnerTutorial->activeSelf());
  EXPECT_FALSE(*hero->stayInPlace());
}

TEST_F(RunnerHeroHudTest, DeathReachesTheRunAfterItsDelayOfGameTime) {
  storage->boolean("runner-tutorial-completed", false)->setValue(true);
  buildHeroHud();
  EXPECT_EQ(tumble->deathDelay.millis(), 1500);
  heroHud->initiateDeath();
  EXPECT_TRUE(hero->dead());
  steps(50);
  heroHud->pause();
  for (int i = 0; i < 40; ++i) eng.tick(0.05f);
  EXPECT_EQ(deaths, 0) << "a pause holds the delay";
  heroHud->resume(false);
  steps(20);  // 1.4 s of game time in all
  EXPECT_EQ(deaths, 0);
  steps(10);
  EXPECT_EQ(deaths, 1);
  // A run that ends during the delay never hears of the death.
  heroHud->initiateDeath();
  heroHud->Dispose();
  steps(100);
  EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace hud_test
