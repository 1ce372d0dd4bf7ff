// Car triggers and hit-point hooks, against a test double of the level run.

#include <gtest/gtest.h>

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/Cars/TumbleHeroCar.hpp"
#include "tests/support/FakeLevelRun.hpp"

#include <cmath>

#include "Assets/Code/code_events_vox/CarHpEvents.hpp"
#include "Assets/Code/code_events_vox/CarTriggers.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace {

using namespace Assets::modules::code_events_vox;
using Assets::Code::Screens::PlayScreen;
namespace Ev = Assets::modules::code_events::Events;
using engine::LogKind;

// The run double with a car of the test's kind: a standard car named "Jeep" that counts its boosts (each
// boost is read and undone at once), or a runner hero, which cannot boost.
struct FakeRun {
  levelrun_test::FakeLevelRun run;
  engine::SceneObject* carObject = nullptr;
  // Set only for a standard car. It stays null for a hero or before useCar(), and look() then
  // counts nothing.
  Assets::Code::Cars::Car* standard = nullptr;
  int boosts = 0;
  // Puts the car on a new object of the given engine and hands it to the run double. Until this is
  // called the run has no car, and lost() reports false.
  void useCar(engine::Engine& eng, bool isStandard) {
    carObject = &eng.createObject("Jeep");
    if (isStandard) {
      standard = &carObject->addComponent<Assets::Code::Cars::Car>();
      run.carPtr = standard;
    } else {
      run.carPtr = &carObject->addComponent<Assets::Code::Tumble::TumbleHeroCar>();
    }
  }
  // Counts a boost given since the last look.
  void look() {
    // A multiplier of 1 means no boost. Setting it back after counting lets an equal boost be seen
    // again: three entries with a multiplier of 2 count as 3 if look() follows each. Two boosts
    // between looks would count as one.
    if (standard == nullptr || standard->boostSpeedMultiplier == 1.0f) return;
    ++boosts;
    standard->boostSpeedMultiplier = 1.0f;
  }
  bool lost() const { return run.carPtr != nullptr && run.carPtr->lost; }
};

// The counter must be set before the event runs, as onEvent() writes through it without a check.
// The integer belongs to the test and must outlive the last call.
class Count final : public Ev::CodeEvent {
 public:
  int* counter = nullptr;
  void onEvent() override { ++*counter; }
};

class CarTriggersTest : public ::testing::Test {
 protected:
  // The play screen, the logger and the async runner keep static state between tests, so each test
  // begins by clearing it.
  void SetUp() override {
    registerCodeEventsVoxTypes();
    PlayScreen::resetForTests();
    com::quillbeam::WrenLib::Logger::Log::resetForTests();
    com::quillbeam::WrenLib::Concurrent::ASync::resetForTests();
    engine::PhysicsScene2D::of(eng);
  }
  // Runs before the fixture's members are destroyed, so the play screen lets go of the run double
  // while it is still alive.
  void TearDown() override {
    PlayScreen::resetForTests();
    com::quillbeam::WrenLib::Concurrent::ASync::resetForTests();
  }
  // Makes an object with a box on the given layer. Layer 9 stands for car bodies, 8 for wheels and
  // 0 for props. Gravity is off, so a body's velocity comes only from what a trigger does to it.
  // Without a body the collider serves tests that call the trigger methods directly.
  engine::BoxCollider2D& collider(const std::string& name, int layer, bool body = true) {
    auto& o = eng.createObject(name);
    o.setLayer(layer);
    if (body) o.addComponent<engine::Rigidbody2D>().setGravityScale(0);
    return o.addComponent<engine::BoxCollider2D>();
  }
  // Puts a Count on a new object. It keeps the address of n, so n must live as long as the event
  // can run.
  engine::Handle<Ev::CodeEvent> counting(int& n) {
    auto& c = eng.createObject("count").addComponent<Count>();
    c.counter = &n;
    return engine::Handle<Ev::CodeEvent>(&c);
  }
  void advance(float seconds) {
    // Time is summed in float steps, so the small margin keeps a rounding error from adding a
    // tick: 0.5 s is meant to be 25 ticks of 0.02.
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) eng.tick(0.02f);
  }
  engine::Engine eng;
  engine::LogCapture log_;
  // Held by pointer so that a test can replace it for each row.
  std::unique_ptr<FakeRun> run = std::make_unique<FakeRun>();
};

TEST_F(CarTriggersTest, BoostAndDieActOnTheRunsCarOnlyForCarBodies) {
  struct Row {
    std::string name;
    bool onlyOnce, standard, withRun;
    std::vector<int> layers;
    int boosts;
    bool warned;
  };
  const std::vector<Row> rows = {
      {"once: a second body does nothing", true, true, true, {9, 9}, 1, false},
      {"every entry restarts the boost", false, true, true, {9, 9, 9}, 3, false},
      {"wheels and props do not boost", false, true, true, {8, 0}, 0, false},
      {"an unsupported car warns", true, false, true, {9}, 0, true},
      {"no run: nothing", true, true, false, {9}, 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    run = std::make_unique<FakeRun>();
    run->useCar(eng, row.standard);
    // Each row has a new run double, so the play screen must be pointed at it, or at none, before
    // the trigger is entered.
    PlayScreen::setInstance(row.withRun ? &run->run : nullptr);
    log_.clear();
    auto& boost = collider("boost", 0, false).sceneObject().addComponent<CarBoostOnTrigger>();
    boost.onlyOnce = row.onlyOnce;
    boost.speedMultiplier = 2;
    for (int l : row.layers) {
      // The trigger method is called directly, with no physics step between. look() follows each
      // entry so that repeated boosts are counted one by one.
      boost.onTriggerEnter2D(collider("c", l));
      run->look();
    }
    EXPECT_EQ(run->boosts, row.boosts);
    // Comparing with row.warned also proves that the other rows do not warn.
    EXPECT_EQ(log_.contains(LogKind::Warning, "Unsupported car [Jeep] in CarBoostOnTrigger"), row.warned);
  }
  // This is still the double of the last row. It was given a standard car but not installed there,
  // so it can now show whether the car is lost.
  PlayScreen::setInstance(&run->run);
  auto& die = collider("die", 0, false).sceneObject().addComponent<DieOnTrigger>();
  die.onTriggerEnter2D(collider("wheel", 8));
  EXPECT_FALSE(run->lost());
  die.onTriggerEnter2D(collider("body", 9));
  EXPECT_TRUE(run->lost());
}

TEST_F(CarTriggersTest, ForceTriggersPushOncePerCooldownInTheChosenAxes) {
  PlayScreen::setInstance(&run->run);
  auto& self = collider("ramp", 0, false);
  self.setIsTrigger(true);  // a push zone, not a wall the car is stuck in
  self.transform().setLocalEulerAngles({0, 0, 90});
  auto& push = self.sceneObject().addComponent<ForceOnTrigger>();
  // In this mode the force turns with the trigger, hence the rotation of the ramp by 90 degrees
  // above.
  push.forceDirection = ForceOnTrigger::ForceMode::TRIGGER;
  auto& car = collider("car", 9);
  eng.tick(0.02f);
  push.onTriggerEnter2D(car);
  eng.tick(0.02f);
  const auto v = car.attachedRigidbody()->velocity();
  EXPECT_LT(v.x, -1.0f);  // (0, 10) turned by 90 degrees points to negative x
  EXPECT_NEAR(v.y, 0.0f, 1e-3f);
  // The double counts the impact pauses, and each accepted push asks for one. The checks below use
  // that count to tell an accepted push from an ignored one.
  EXPECT_EQ(run->run.impactPauses, 1);
  advance(0.5f);
  push.onTriggerEnter2D(car);  // within the cooldown: ignored
  EXPECT_EQ(run->run.impactPauses, 1);
  // The second entry came 0.52 s after the first push and was ignored. This one comes 1.12 s after
  // it, so the cooldown must have ended in between, and the ignored entry must not have restarted
  // it.
  advance(0.6f);
  push.onTriggerEnter2D(car);
  EXPECT_EQ(run->run.impactPauses, 2);

  // Without a run the push still acts, with a warning.
  PlayScreen::setInstance(nullptr);
  auto& velocity = collider("speed", 0, false).sceneObject().addComponent<VelocityOnTrigger>();
  velocity.onTriggerEnter2D(car);
  // The velocity is replaced, not added to: the car was moving towards negative x, and that part
  // is gone. It is read without a tick, so it must be set at once. (0, 10) is the component's
  // default.
  EXPECT_EQ(car.attachedRigidbody()->velocity(), engine::Vector2(0, 10));
  EXPECT_TRUE(log_.contains(LogKind::Warning, "play screen is empty!"));
}

TEST_F(CarTriggersTest, EnterExitCountsCarBodies) {
  struct Row {
    bool onlyOnce;
    // +i: body i enters, -i: body i leaves.
    std::vector<int> script;
    std::vector<std::string> after;  // "enters,exits" after each step
  };
  // In the first row bodies 1 and 2 overlap: enter runs for the first in, exit for the last out,
  // and a new visit counts again. With onlyOnce, exit runs at step 3 when body 1 leaves, although
  // body 2 is still inside, and nothing runs after that.
  const std::vector<Row> rows = {
      {false, {1, 2, -1, -2, 1}, {"1,0", "1,0", "1,0", "1,1", "2,1"}},
      {true, {1, 2, -1, -2, 1}, {"1,0", "1,0", "1,1", "1,1", "1,1"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.onlyOnce ? "once" : "every time");
    int enters = 0, exits = 0;
    auto& t = collider("area", 0, false).sceneObject().addComponent<StageEventOnTriggerEnterExit>();
    t.onlyOnce = row.onlyOnce;
    t.onEnterCodeEvent = {counting(enters)};
    t.onExitCodeEvent = {counting(exits)};
    // Slot 0 is unused, so a script number is also the index. Zero could not carry the sign that
    // tells entering from leaving.
    engine::BoxCollider2D* bodies[3] = {nullptr, &collider("b1", 9, false), &collider("b2", 9, false)};
    for (std::size_t i = 0; i < row.script.size(); ++i) {
      const int s = row.script[i];
      if (s > 0)
        t.onTriggerEnter2D(*bodies[s]);
      else
        t.onTriggerExit2D(*bodies[-s]);
      EXPECT_EQ(std::to_string(enters) + "," + std::to_string(exits), row.after[i]) << "step " << i;
    }
  }
}

// The engine is not ticked here: the test gives the stay reports and then calls fixedUpdate()
// itself, so each step has exactly one. The component can tell that a body has left only by a step
// without a report.
TEST_F(CarTriggersTest, PreciseEnterExitFollowsStayReportsOneStepLate) {
  int enters = 0, exits = 0;
  auto& t = collider("area", 0, false).sceneObject().addComponent<StageEventOnTriggerEnterExitPrecise>();
  t.onEnterCodeEvent = {counting(enters)};
  t.onExitCodeEvent = {counting(exits)};
  auto& body = collider("body", 9, false);
  auto& prop = collider("prop", 0, false);
  // Stay reports in steps 1-2 (and a prop in 3), then none.
  const std::vector<std::string> expected = {"1,0", "1,0", "1,1", "1,1"};
  for (int step = 1; step <= 4; ++step) {
    if (step <= 2) t.onTriggerStay2D(body);
    // A prop's report must not count as a car body, so step 3 already gives the exit. Step 4
    // checks that the exit is not repeated.
    if (step == 3) t.onTriggerStay2D(prop);
    t.fixedUpdate();
    EXPECT_EQ(std::to_string(enters) + "," + std::to_string(exits),
              expected[static_cast<std::size_t>(step - 1)])
        << "step " << step;
  }
}

TEST_F(CarTriggersTest, StageEventOnTriggerAndPlayScreenInit) {
  int n = 0;
  auto& t = collider("t", 0, false).sceneObject().addComponent<StageEventOnTrigger>();
  t.onTriggerEnter2D(collider("body", 9, false));
  // An entry with no events set must not use up the trigger, or body2 could not fire it later.
  EXPECT_FALSE(t.triggered);  // nothing to run: ignored
  t.codeEvents = {counting(n)};
  t.onTriggerEnter2D(collider("wheel", 8, false));
  t.onTriggerEnter2D(collider("body2", 9, false));
  t.onTriggerEnter2D(collider("body3", 9, false));
  // The wheel is ignored, body2 fires the event and body3 finds the trigger used up.
  EXPECT_EQ(n, 1);

  int started = 0;
  auto& o = eng.createObject("init");
  // The object stays inactive until its event is set. Made active from the start, as "empty-init"
  // is below, the component would find no event and warn.
  o.setActive(false);
  o.addComponent<StageEventOnPlayScreenInit>().codeEvent = {counting(started)};
  o.setActive(true);
  // Activating the object is not enough: the event waits until a run is installed.
  EXPECT_EQ(started, 0);
  run->run.install();
  EXPECT_EQ(started, 1);
  eng.createObject("empty-init").addComponent<StageEventOnPlayScreenInit>();
  EXPECT_TRUE(log_.contains(LogKind::Warning,
                            "StageEventOnPlayScreenInit no events are set for sceneobject 'empty-init'!"));
}

TEST_F(CarTriggersTest, HitPointHooksFireOnChangesWithinTheirRange) {
  struct Row {
    int from, to;
    std::vector<std::uint32_t> values;
    int fires;
  };
  // The values 5, 4, 4, 6, 2 give the changes +5, -1, 0, +2, -4. The range -100 to -1 takes -1 and
  // -4, and the range 1 to 100 takes +5 and +2. Both ends belong to the range: 3, 2, 0 gives +3,
  // -1, -2, and -1 to -1 takes just the one.
  const std::vector<Row> rows = {
      {-100, -1, {5, 4, 4, 6, 2}, 2},  // losses only; an equal value reports nothing
      {1, 100, {5, 4, 4, 6, 2}, 2},    // gains, the first report (from 0) included
      {-1, -1, {3, 2, 0}, 1},
  };
  for (const auto& row : rows) {
    int n = 0;
    auto& h = eng.createObject("hp").addComponent<CarEventOnHpChanged>();
    h.hpChangeFrom = row.from;
    h.hpChangeTo = row.to;
    h.onHpEvents = {counting(n)};
    for (auto v : row.values) h.onHpChanged(v);
    EXPECT_EQ(n, row.fires) << h.text();
  }

  int later = 0;
  auto& target = eng.createObject("t").addComponent<CarEventOnHpChanged>();
  // The range is wide enough to take the change of +3, so only the delay decides when the target's
  // event runs.
  target.hpChangeFrom = -10, target.hpChangeTo = 10;
  target.onHpEvents = {counting(later)};
  auto& delayed = eng.createObject("d").addComponent<CarEventOnHpChangeDelayed>();
  delayed.delaySeconds = 0.5f;
  delayed.events = {engine::Handle<CarEventOnHpChange>(&target)};
  // The report is passed on to the target 0.5 s later: nothing after 0.4 s, one event after 0.6 s.
  delayed.onHpChanged(3);
  advance(0.4f);
  EXPECT_EQ(later, 0);
  advance(0.2f);
  EXPECT_EQ(later, 1);

  int revived = 0;
  auto& r = eng.createObject("r").addComponent<EventOnCarRevive>();
  r.onRevived = {counting(revived)};
  // Called through the interface, as by a caller that knows only IOnCarRevive.
  static_cast<IOnCarRevive&>(r).onRevive();
  EXPECT_EQ(revived, 1);
}

}  // namespace
