// Level-run code events and hit-point hooks, against a double of the level run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/LevelEvents/LevelRunAccess.hpp"
#include "Assets/Code/LevelEvents/LevelRunEvents.hpp"
#include "Assets/Plugins/modules/code-events/CodeEventsTypes.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/TimedTriggers.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/SimpleRef.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace {

namespace LE = Assets::Code::LevelEvents;
namespace E = Assets::Code::events;
namespace MS = Assets::MiniScripts;
namespace PCE = Assets::MiniScripts::PlayerCarEffects;
namespace Ev = Assets::modules::code_events::Events;
namespace R = com::quillbeam::WrenLib::Reactive;
namespace F = com::quillbeam::WrenLib::Functional;
using Adv = Assets::Code::Models::LevelDifficulty::PlayerAdvantage;
using BS = LE::ILevelRun::ButtonState;
using HBS = LE::ILevelRun::HealthBindingState;

struct FakeRun final : LE::ILevelRun {
  Assets::Code::Models::LevelDifficulty::AdvantageRef advantage =
      std::make_shared<com::quillbeam::WrenLib::Data::SimpleRef<Adv>>(Adv{0});
  Counter health = R::RxRef<std::uint32_t>::a(0), ammo = R::RxRef<std::uint32_t>::a(0),
          coins = R::RxRef<std::uint32_t>::a(0);
  std::shared_ptr<R::RxRef<std::uint32_t>> hp = R::RxRef<std::uint32_t>::a(3);
  bool withHealth = true;
  std::vector<std::pair<std::uint32_t, engine::Vector3>> coinAnimations;
  std::vector<std::string> controls;
  std::vector<float> gravity;

  Assets::Code::Models::LevelDifficulty::AdvantageRef playerAdvantage() override { return advantage; }
  Counter getCollectibleRx(Collectible c) override {
    return c == Collectible::HEALTH ? health : c == Collectible::AMMO ? ammo : coins;
  }
  void tryShowCoinCollectedAnimation(std::uint32_t n, engine::Vector3 at) override {
    coinAnimations.emplace_back(n, at);
  }
  void setControlsActive(bool g, bool t, bool a, HealthBindingState h) override {
    controls.push_back("active " + std::to_string(g) + std::to_string(t) + std::to_string(a) + " " +
                       std::to_string(static_cast<int>(h)));
  }
  void setControlsState(ButtonState g, ButtonState t, ButtonState a, HealthBindingState h) override {
    controls.push_back("state " + std::to_string(static_cast<int>(g)) + std::to_string(static_cast<int>(t)) +
                       std::to_string(static_cast<int>(a)) + " " + std::to_string(static_cast<int>(h)));
  }
  F::Option<Health> currentHealth() override {
    return withHealth ? F::Option<Health>(hp) : F::Option<Health>();
  }
  bool hasCar() override { return true; }
  void setCarGravityScale(float g) override { gravity.push_back(g); }
  engine::Handle<engine::Rigidbody2D> carMainBody() override { return {}; }
};

class Count final : public Ev::CodeEvent {
 public:
  int* n = nullptr;
  void onEvent() override { ++*n; }
};

class LevelRunEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Assets::modules::code_events::registerCodeEventsTypes();
    LE::LevelRunAccess::resetForTests();
  }
  void TearDown() override { LE::LevelRunAccess::resetForTests(); }
  engine::Handle<Ev::CodeEvent> counting(int& n) {
    auto& c = eng.createObject("count").addComponent<Count>();
    c.n = &n;
    return engine::Handle<Ev::CodeEvent>(&c);
  }
  // An editor event that runs a counting code event.
  engine::EditorEvent countingEditorEvent(int& n) {
    auto& r = eng.createObject("runnable")
                  .addComponent<Assets::modules::code_events::Triggers::StageEventRunnable>();
    r.codeEvents = {counting(n)};
    engine::EditorEvent e;
    e.listeners.push_back({engine::Handle<engine::Object>(&r), "runEvents", {}});
    return e;
  }
  engine::Engine eng;
  std::shared_ptr<FakeRun> run = std::make_shared<FakeRun>();
};

TEST_F(LevelRunEventsTest, FilterComparesTheAdvantageAtTheMomentOfTheEvent) {
  LE::LevelRunAccess::installForTests(nullptr);  // no run yet
  int n = 0;
  auto& f = eng.createObject("filter").addComponent<E::CodeEventFilter>();
  f._events = {counting(n)};
  f._operator = E::CodeEventFilter::Operator::Greater;
  f._numberToCompareAgainstPlayerAdvantage = 2;
  run->advantage->setValue(Adv{3});
  f.onEvent();  // remembered until the run starts
  EXPECT_EQ(n, 0);
  LE::LevelRunAccess::installForTests(run);
  LE::LevelRunAccess::notifyInitializedForTests();
  EXPECT_EQ(n, 1);
  // (advantage, runs)
  for (auto [adv, runs] : std::vector<std::pair<std::uint32_t, int>>{{2, 0}, {5, 1}, {0, 0}, {3, 1}}) {
    run->advantage->setValue(Adv{adv});
    n = 0;
    f.onEvent();
    EXPECT_EQ(n, runs) << "advantage " << adv;
  }
}

TEST_F(LevelRunEventsTest, FilterFiredBeforeTheRunIsDroppedWhenItsObjectIsDestroyed) {
  LE::LevelRunAccess::installForTests(nullptr);
  int n = 0;
  auto& f = eng.createObject("filter").addComponent<E::CodeEventFilter>();
  f._events = {counting(n)};
  f._operator = E::CodeEventFilter::Operator::GreaterOrEqual;
  f.onEvent();
  f.sceneObject().destroyImmediate();
  LE::LevelRunAccess::installForTests(run);
  LE::LevelRunAccess::notifyInitializedForTests();
  EXPECT_EQ(n, 0);
}

TEST_F(LevelRunEventsTest, CollectiblesAddFloorAtZeroAndCoinsShowTheirAnimation) {
  LE::LevelRunAccess::installForTests(run);
  struct Row {
    E::CodeEventGetCollectible::Collectible c;
    std::uint32_t start;
    std::int32_t add;
    std::uint32_t after;
    std::size_t animations;
  };
  using C = E::CodeEventGetCollectible::Collectible;
  for (const Row& row : {Row{C::AMMO, 3, -5, 0, 0}, Row{C::HEALTH, 1, 2, 3, 0}, Row{C::COINS, 4, 10, 14, 1},
                         Row{C::COINS, 4, -1, 3, 1}}) {
    run->coinAnimations.clear();
    auto& o = eng.createObject("pickup");
    o.transform().setPosition({7, 1, 0});
    auto& e = o.addComponent<E::CodeEventGetCollectible>();
    e.collectible = row.c;
    e.valueToAdd = row.add;
    e.awake();  // bound after its fields are set, as when loaded
    run->getCollectibleRx(row.c)->setValue(row.start);
    e.onEvent();
    EXPECT_EQ(run->getCollectibleRx(row.c)->value(), row.after);
    ASSERT_EQ(run->coinAnimations.size(), row.animations);
    if (row.animations) {
      EXPECT_EQ(run->coinAnimations[0].first, static_cast<std::uint32_t>(std::max(row.add, 0)));
      EXPECT_FLOAT_EQ(run->coinAnimations[0].second.x, 7);
    }
  }
  // Before any run there is no counter: nothing happens.
  LE::LevelRunAccess::installForTests(nullptr);
  auto& early = eng.createObject("early").addComponent<E::CodeEventGetCollectible>();
  early.onEvent();
}

TEST_F(LevelRunEventsTest, ControlsAndGravityReachTheRunAndNothingWithoutOne) {
  auto& active = eng.createObject("a").addComponent<E::CodeEventSetControlsActive>();
  active.goEnabled = true;
  active.actionsEnabled = true;
  auto& state = eng.createObject("s").addComponent<E::CodeEventSetControlsState>();
  state.go = BS::DisabledWithVisuals;
  state.tilt = BS::Enabled;
  auto& g = eng.createObject("g").addComponent<E::CodeEventCarGravityScale>();
  g.gravityScale = 0.25f;
  LE::LevelRunAccess::installForTests(nullptr);
  active.onEvent();
  state.onEvent();
  g.onEvent();
  LE::LevelRunAccess::installForTests(run);
  active.onEvent();
  state.onEvent();
  g.onEvent();
  EXPECT_EQ(run->controls, (std::vector<std::string>{"active 101 2", "state 120 2"}));
  EXPECT_EQ(run->gravity, std::vector<float>{0.25f});
}

TEST_F(LevelRunEventsTest, CooldownAndHpFilterRestartTheCooldownEvenWhenNothingRuns) {
  LE::LevelRunAccess::installForTests(run);
  int n = 0;
  auto& e = eng.createObject("e").addComponent<MS::StageEventWithCooldownAndHp>();
  e.evt = countingEditorEvent(n);
  e.notOnHp = {0};
  // (clock, hp, runs): at 0 hp nothing runs but the cooldown restarts, so 2.0 is still cooling down.
  struct Call {
    float at;
    std::uint32_t hp;
    int runs;
  };
  for (const Call& c : {Call{1.6f, 0, 0}, Call{2.0f, 3, 0}, Call{3.2f, 3, 1}, Call{3.4f, 3, 0}}) {
    while (eng.time().time() < c.at - 0.001f) eng.tick(0.02f);
    run->hp->setValue(c.hp);
    n = 0;
    e.onEvent();
    EXPECT_EQ(n, c.runs) << "at " << c.at;
  }
  // Without the player's hit points nothing runs.
  run->withHealth = false;
  while (eng.time().time() < 6) eng.tick(0.02f);
  n = 0;
  e.onEvent();
  EXPECT_EQ(n, 0);
}

TEST_F(LevelRunEventsTest, GainAndLossHooksCompareWithThePreviousReport) {
  struct Row {
    std::string what;
    bool gain;
    std::vector<std::int32_t> notOnHp;
    std::vector<std::uint32_t> reports;
    int runs;
  };
  const std::vector<Row> rows = {
      {"gain ignores the first report", true, {}, {3, 2, 3, 3, 4}, 2},
      {"loss counts every fall, never the first", false, {}, {3, 2, 1, 1, 2, 0}, 3},
      {"loss unless at 0", false, {0}, {3, 2, 0}, 1},
      {"each differing listed value runs once", false, {0, 5}, {3, 2}, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    int n = 0;
    auto& o = eng.createObject("hook");
    PCE::CarEventOnHpGain* gain = nullptr;
    PCE::CarEventOnHpLoss* loss = nullptr;
    if (row.gain) {
      gain = &o.addComponent<PCE::CarEventOnHpGain>();
      gain->events = {counting(n)};
      gain->notOnHp = row.notOnHp;
    } else {
      loss = &o.addComponent<PCE::CarEventOnHpLoss>();
      loss->events = {counting(n)};
      loss->notOnHp = row.notOnHp;
    }
    for (auto h : row.reports) gain ? gain->onHpChanged(h) : loss->onHpChanged(h);
    EXPECT_EQ(n, row.runs);
  }
}

TEST_F(LevelRunEventsTest, CarEventsHandTheRunsHealthToItsHooks) {
  int n = 0;
  auto& hooks = eng.createObject("hooks");
  auto& on1 = hooks.addComponent<PCE::DoStageEventOnHp>();
  on1.onHp = 1;
  on1.evt = countingEditorEvent(n);
  EXPECT_EQ(on1.text(), "[on 1]");
  LE::LevelRunAccess::installForTests(nullptr);
  auto& car = eng.createObject("car").addComponent<Assets::modules::code_events_vox::CarEvents>();
  car.onHpChanged = {engine::Handle<Assets::modules::code_events_vox::CarEventOnHpChange>(on1)};
  run->hp->setValue(1);
  LE::LevelRunAccess::installForTests(run);
  LE::LevelRunAccess::notifyInitializedForTests();
  EXPECT_EQ(n, 1);  // the current value at once
  for (std::uint32_t h : {2u, 1u, 1u, 0u, 1u}) run->hp->setValue(h);
  EXPECT_EQ(n, 3);
  car.sceneObject().destroyImmediate();
  run->hp->setValue(2);
  run->hp->setValue(1);
  EXPECT_EQ(n, 3);
}

}  // namespace
