// The death event of a runner level reaching the run's HUD as the run holds it: the hero HUD's death
// (the hero dies now, the run hears of it after the HUD's delay), and an error with a car HUD.

#include "tests/Assets/Code/Screens/PlayUI/HudFixture.hpp"

#include "Assets/Code/Cars/CarTriggerStay.hpp"
#include "Assets/Code/Cars/TumbleHeroCar.hpp"
#include "Assets/Code/Screens/PlayUI/PlayUIRuntime.hpp"
#include "Assets/Code/Screens/PlayUI/TumblePlayUI.hpp"
#include "Assets/Code/Tumble/TumbleEvents.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/support/FakeLevelRun.hpp"

namespace tumble_death_hud_test {
namespace {

using namespace hud_test;
namespace T = Assets::Code::Tumble;

class RunnerDeathHudTest : public HudFixture {
 protected:
  RunnerDeathHudTest() {
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    W::Data::PrefVal<>::player()->boolean("runner-tutorial-completed", false)->setValue(true);
    auto& o = eng.createObject("Hero");
    o.setLayer(C::CarLayers::Body);
    auto& body = o.addComponent<engine::Rigidbody2D>();
    o.addComponent<engine::BoxCollider2D>().setSize({0.8f, 1.6f});
    auto& stay = o.addComponent<C::CarTriggerStay>();
    hero = &o.addComponent<T::TumbleHeroCar>();
    hero->_body = &body;
    hero->centerOfMass = &o.transform();
    hero->groundTrigger = &stay;
    hero->initHero();
    events = &eng.createObject("Pit").addComponent<T::TumbleEventDeath>();
  }
  ~RunnerDeathHudTest() override { Assets::Code::Screens::PlayScreen::resetForTests(); }

  // The run's HUD runtime of the given template, found by the runner objects as the run's.
  void runWith(const char* templatePath, bool heroHud) {
    auto* tmpl = engine::Resources::instance().load<engine::Template>(templatePath);
    ASSERT_NE(tmpl, nullptr);
    auto* copy = tmpl->instantiate(canvasRect->transform());
    S::StandardPlayUI::StandardPlayUIParameters p;
    p.baseParameters.car = hero;
    p.baseParameters.goEnabled = goEnabled;
    p.baseParameters.tiltEnabled = tiltEnabled;
    p.baseParameters.actionsEnabled = actionsEnabled;
    p.baseParameters.healthBindingState =
        W::Reactive::RxVal<S::StandardPlayUIBase::HealthBindingState>::cached(
            S::StandardPlayUIBase::HealthBindingState::Enabled);
    p.baseParameters.dialogFactory = factory.get();
    std::unique_ptr<S::PlayUI::Init> init;
    if (heroHud)
      init = std::make_unique<S::TumblePlayUI::InitHero>(*copy->getComponent<S::TumblePlayUI>(), p, *hero,
                                                         [this] { ++deaths; });
    else
      init = std::make_unique<S::StandardPlayUI::Init>(*copy->getComponent<S::StandardPlayUI>(), p);
    runtime = std::make_unique<S::PlayUIRuntime>(std::move(init));
    // What the run does with its HUD runtime: the hero HUD plays the death, another HUD cannot.
    run.carPtr = hero;
    run.heroHudHook = [this] {
      auto* heroHud = dynamic_cast<S::TumblePlayUI::InitHero*>(&runtime->init());
      if (heroHud != nullptr) heroHud->initiateDeath();
      return heroHud != nullptr;
    };
    run.install();
    frame();
  }

  T::TumbleHeroCar* hero = nullptr;
  T::TumbleEventDeath* events = nullptr;
  std::unique_ptr<S::PlayUIRuntime> runtime;
  levelrun_test::FakeLevelRun run;
  int deaths = 0;
};

TEST_F(RunnerDeathHudTest, TheDeathEventKillsTheHeroAndTheRunHearsOfItAfterTheDelay) {
  runWith("UI/HUD/TumbleHUD", true);
  events->onEvent();
  EXPECT_TRUE(hero->dead());
  steps(70);  // 1.4 s of the 1.5 s delay
  EXPECT_EQ(deaths, 0);
  steps(10);
  EXPECT_EQ(deaths, 1);
  steps(100);
  EXPECT_EQ(deaths, 1) << "once";
}

TEST_F(RunnerDeathHudTest, WithACarHudTheDeathEventOnlyLogs) {
  runWith("UI/HUD/StandardHUD", false);
  events->onEvent();
  steps(100);
  EXPECT_FALSE(hero->dead());
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "Wrong play UI type, should be InitHero"));
}

}  // namespace
}  // namespace tumble_death_hud_test
