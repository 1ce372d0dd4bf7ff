// Level-run code events and hit-point hooks, against a double of the level run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/LevelEvents/LevelRunEvents.hpp"
#include "Assets/Plugins/modules/code-events/CodeEventsTypes.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/TimedTriggers.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/SimpleRef.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "tests/support/FakeLevelRun.hpp"

namespace {

namespace E = Assets::Code::events;
namespace MS = Assets::MiniScripts;
namespace PCE = Assets::MiniScripts::PlayerCarEffects;
namespace Ev = Assets::modules::code_events::Events;
namespace R = com::quillbeam::WrenLib::Reactive;
namespace F = com::quillbeam::WrenLib::Functional;
using Adv = Assets::Code::Models::LevelDifficulty::PlayerAdvantage;
using BS = Assets::Code::LevelRun::ButtonState;
using HBS = Assets::Code::LevelRun::HealthBindingState;

// The run double, with the advantage and hit points these events read.
struct FakeRun {
  levelrun_test::FakeLevelRun run;
  FakeRun() {
    // The filter tests change this shared reference with setValue, so a filter sees the new
    // advantage without the run being rebuilt.
    run.advantage = std::make_shared<com::quillbeam::WrenLib::Data::SimpleRef<Adv>>(Adv{0});
    run.hasHealth = true;
    // Three hit points are the starting value. Tests that need another one set it before the run
    // is installed or between events.
    run.hp->setValue(3);
  }
};

// The controls the run was told, as text: "state GTA H" with the states' numbers.
std::vector<std::string> told(const levelrun_test::FakeLevelRun& r) {
  // The digits are go, tilt and actions in that order, with the health binding after the space, so
  // "state 120 2" reads go 1, tilt 2, actions 0, health 2.
  std::vector<std::string> out;
  for (const auto& c : r.controlCalls)
    out.push_back("state " + std::to_string(static_cast<int>(c.go)) +
                  std::to_string(static_cast<int>(c.tilt)) + std::to_string(static_cast<int>(c.actions)) +
                  " " + std::to_string(static_cast<int>(c.health)));
  return out;
}

// Counts into an integer owned by the test. The pointer must be set before the first event,
// because onEvent dereferences it without a check.
class Count final : public Ev::CodeEvent {
 public:
  int* n = nullptr;
  void onEvent() override { ++*n; }
};

class LevelRunEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The run screen is static state shared by the whole process, so it is reset both before and
    // after a test. A run left installed would otherwise reach the next test's events.
    Assets::modules::code_events::registerCodeEventsTypes();
    Assets::Code::Screens::PlayScreen::resetForTests();
  }
  void TearDown() override { Assets::Code::Screens::PlayScreen::resetForTests(); }
  // Makes a new object for each call and keeps only the address of n, so the test's counter has to
  // outlive the events that hold this handle.
  engine::Handle<Ev::CodeEvent> counting(int& n) {
    auto& c = eng.createObject("count").addComponent<Count>();
    c.n = &n;
    return engine::Handle<Ev::CodeEvent>(&c);
  }
  // An editor event that runs a counting code event.
  engine::EditorEvent countingEditorEvent(int& n) {
    auto& r = eng.createObject("runnable")
                  .addComponent<Assets::modules::code_events::Triggers::StageEventRunnable>();
    // The editor event reaches the counter in two hops: its listener names the method "runEvents"
    // as text, and the runnable then runs its codeEvents list.
    r.codeEvents = {counting(n)};
    engine::EditorEvent e;
    e.listeners.push_back({engine::Handle<engine::Object>(&r), "runEvents", {}});
    return e;
  }
  // Members are destroyed in reverse order, so the run double goes before the engine and its
  // objects. TearDown has already reset the screen by then.
  engine::Engine eng;
  FakeRun fake;
  levelrun_test::FakeLevelRun* run = &fake.run;
};

TEST_F(LevelRunEventsTest, FilterComparesTheAdvantageAtTheMomentOfTheEvent) {
  int n = 0;
  auto& f = eng.createObject("filter").addComponent<E::CodeEventFilter>();
  f._events = {counting(n)};
  f._operator = E::CodeEventFilter::Operator::Greater;
  f._numberToCompareAgainstPlayerAdvantage = 2;
  run->advantage->setValue(Adv{3});
  f.onEvent();  // remembered until the run starts
  EXPECT_EQ(n, 0);
  // Installing the run releases the waiting event. The advantage is 3 and 3 > 2 holds, so the
  // counter rises to 1.
  run->install();
  EXPECT_EQ(n, 1);
  // (advantage, runs)
  for (auto [adv, runs] : std::vector<std::pair<std::uint32_t, int>>{{2, 0}, {5, 1}, {0, 0}, {3, 1}}) {
    // The same filter is used for all rows, so the result must follow the current advantage: 2 is
    // not greater than 2, 5 is, 0 is not, 3 is.
    run->advantage->setValue(Adv{adv});
    n = 0;
    f.onEvent();
    EXPECT_EQ(n, runs) << "advantage " << adv;
  }
}

TEST_F(LevelRunEventsTest, FilterFiredBeforeTheRunIsDroppedWhenItsObjectIsDestroyed) {
  int n = 0;
  auto& f = eng.createObject("filter").addComponent<E::CodeEventFilter>();
  f._events = {counting(n)};
  f._operator = E::CodeEventFilter::Operator::GreaterOrEqual;
  f.onEvent();
  // The object goes while its event is still waiting for a run, so the install below must find
  // nothing left to call.
  f.sceneObject().destroyImmediate();
  run->install();
  EXPECT_EQ(n, 0);
}

TEST_F(LevelRunEventsTest, CollectiblesAddFloorAtZeroAndCoinsShowTheirAnimation) {
  run->install();
  struct Row {
    E::CodeEventGetCollectible::Collectible c;
    std::uint32_t start;
    std::int32_t add;
    std::uint32_t after;
    std::size_t animations;
  };
  using C = E::CodeEventGetCollectible::Collectible;
  // The sums are floored, not wrapped around in the unsigned counter: 3 - 5 gives 0, 1 + 2 gives
  // 3, 4 + 10 gives 14 and 4 - 1 gives 3. Only the coin rows expect an animation.
  for (const Row& row : {Row{C::AMMO, 3, -5, 0, 0}, Row{C::HEALTH, 1, 2, 3, 0}, Row{C::COINS, 4, 10, 14, 1},
                         Row{C::COINS, 4, -1, 3, 1}}) {
    // The engine and the run are shared by all rows, so old animations are cleared to let each row
    // count its own.
    run->shown.clear();
    auto& o = eng.createObject("pickup");
    o.transform().setPosition({7, 1, 0});
    auto& e = o.addComponent<E::CodeEventGetCollectible>();
    e.collectible = row.c;
    e.valueToAdd = row.add;
    e.awake();  // bound after its fields are set, as when loaded
    // The start value is set after awake, so the event has to add to what the counter holds when
    // it fires, not to a value read at binding.
    run->wallet().counter(row.c)->setValue(row.start);
    e.onEvent();
    EXPECT_EQ(run->wallet().counter(row.c)->value(), row.after);
    ASSERT_EQ(run->shown.size(), row.animations);
    if (row.animations) {
      // A loss of coins still shows its animation, but with the amount floored: adding -1 shows 0,
      // adding 10 shows 10.
      EXPECT_EQ(run->shown[0].value, static_cast<std::uint32_t>(std::max(row.add, 0)));
      EXPECT_FLOAT_EQ(run->shown[0].position.x, 7);
    }
  }
  // Before any run there is no counter: nothing happens.
  Assets::Code::Screens::PlayScreen::setInstance(nullptr);
  auto& early = eng.createObject("early").addComponent<E::CodeEventGetCollectible>();
  // There is nothing to compare here; the call only has to return without a counter to work on.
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
  // These three calls come before the run exists. Unlike the advantage filter they are not kept
  // for later, so the list below holds only the two control calls made after the install.
  active.onEvent();
  state.onEvent();
  g.onEvent();
  run->install();
  active.onEvent();
  state.onEvent();
  g.onEvent();
  // The first entry comes from the flags: go and actions on are 2, the unset tilt is 0. The second
  // comes from the states: DisabledWithVisuals is 1, Enabled is 2, and the unset actions are 0.
  EXPECT_EQ(told(*run), (std::vector<std::string>{"state 202 2", "state 120 2"}));
}

TEST_F(LevelRunEventsTest, CooldownAndHpFilterRestartTheCooldownEvenWhenNothingRuns) {
  run->install();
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
  // The refused call at 1.6 starts a cooldown that still holds 0.4 s later at 2.0 and is over by
  // 3.2. The run at 3.2 starts the next one, which blocks 3.4.
  for (const Call& c : {Call{1.6f, 0, 0}, Call{2.0f, 3, 0}, Call{3.2f, 3, 1}, Call{3.4f, 3, 0}}) {
    while (eng.time().time() < c.at - 0.001f) eng.tick(0.02f);
    run->hp->setValue(c.hp);
    n = 0;
    e.onEvent();
    EXPECT_EQ(n, c.runs) << "at " << c.at;
  }
  // Without the player's hit points nothing runs.
  run->hasHealth = false;
  while (eng.time().time() < 6) eng.tick(0.02f);
  // At 6 s the cooldown from 3.4 is long over and the hit points are still 3, so only the missing
  // health can stop the event.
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
  // In the first row 2 to 3 and 3 to 4 are gains, while the repeated 3 is not. In the second the
  // falls are to 2, 1 and 0. In the last, the fall to 2 differs from both 0 and 5, so the events
  // run twice.
  const std::vector<Row> rows = {
      {"gain ignores the first report", true, {}, {3, 2, 3, 3, 4}, 2},
      {"loss counts every fall, never the first", false, {}, {3, 2, 1, 1, 2, 0}, 3},
      {"loss unless at 0", false, {0}, {3, 2, 0}, 1},
      {"each differing listed value runs once", false, {0, 5}, {3, 2}, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    int n = 0;
    // Each row gets a new hook, so no previous report is carried over and its first value is only
    // remembered.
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
  auto& car = eng.createObject("car").addComponent<Assets::modules::code_events_vox::CarEvents>();
  car.onHpChanged = {engine::Handle<Assets::modules::code_events_vox::CarEventOnHpChange>(on1)};
  // Set before the install, so the first count can only come from the value handed over when the
  // car events bind to the run.
  run->hp->setValue(1);
  run->install();
  EXPECT_EQ(n, 1);  // the current value at once
  // From 2 to 1 counts, the repeated 1 does not, and the return from 0 to 1 counts again: 1 + 2
  // gives 3.
  for (std::uint32_t h : {2u, 1u, 1u, 0u, 1u}) run->hp->setValue(h);
  EXPECT_EQ(n, 3);
  // The hooks live on another object and survive this. The step from 2 to 1 below would raise the
  // count if the destroyed car were still listening.
  car.sceneObject().destroyImmediate();
  run->hp->setValue(2);
  run->hp->setValue(1);
  EXPECT_EQ(n, 3);
}

}  // namespace
