// Fires, water cannons and firefighting monkeys. Trigger notices are delivered to the cannon's reporter
// by hand, as the physics step would, so the order of entries is the test's.

#include <gtest/gtest.h>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Tumble/FirefighterCannon.hpp"
#include "Assets/Code/Tumble/FirefighterFire.hpp"
#include "Assets/Code/Tumble/FirefighterMonkey.hpp"
#include "Assets/Code/Tumble/FirefightersOnLoad.hpp"
#include "Assets/Code/Weapons/TriggerAreaReporter.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace tumble_firefighter_test {
namespace {

namespace T = Assets::Code::Tumble;
using MState = T::FirefighterMonkey::State;

// Stands in for whatever an editor event calls. A listener names its method as a string, so bump
// has to be listed in editorMethods to be found, and calls then tells how often the event ran.
class Counter : public engine::Component {
 public:
  int calls = 0;
  void bump() { ++calls; }
  static void editorMethods(engine::EditorMethodTable<Counter>& m) { m.method("bump", &Counter::bump); }
};

class FirefighterTest : public ::testing::Test {
 protected:
  // Counter is registered before any listener names "bump". Gravity is zero so that bodies don't
  // fall and the velocities checked below come from the monkey alone.
  FirefighterTest() {
    engine::registerEditorMethods<Counter>("Counter");
    engine::PhysicsScene2D::of(eng).setGravity({0, 0});
  }
  // The particle system and the trigger collider are added before the fire component that works on
  // them. hp is set together with lifeTime, so the fire starts at full strength whatever life time
  // a test asks for.
  T::FirefighterFire& fire(const char* name, float x, float lifeTime = 2) {
    auto& o = eng.createObject(name);
    o.transform().setPosition({x, 0, 0});
    auto& ps = o.addComponent<engine::ParticleSystem>();
    ps.emission.rateOverTime = engine::MinMaxCurve(20.0f);
    o.addComponent<engine::BoxCollider2D>().setIsTrigger(true);
    auto& f = o.addComponent<T::FirefighterFire>();
    f.lifeTime = lifeTime;
    f.hp = lifeTime;
    return f;
  }
  engine::Collider2D& colliderOf(T::FirefighterFire& f) {
    return *f.sceneObject().getComponent<engine::BoxCollider2D>();
  }
  // A cannon on its own body; its reporter is where the area's notices arrive.
  T::FirefighterCannon& cannon(engine::SceneObject& o) {
    // Reuses a body the object already has, so a caller may prepare its own first.
    auto& body = o.getComponent<engine::Rigidbody2D>() ? *o.getComponent<engine::Rigidbody2D>()
                                                       : o.addComponent<engine::Rigidbody2D>();
    auto& c = o.addComponent<T::FirefighterCannon>();
    c.init(body, false);
    return c;
  }
  // Needs a cannon whose body is set and carries a reporter, since neither pointer is checked.
  // That holds after cannon(), or once a monkey has set its cannon up.
  void enter(T::FirefighterCannon& c, T::FirefighterFire& f) {
    c.body->sceneObject().getComponent<Assets::Code::Weapons::TriggerAreaReporter>()->enter.invoke(
        colliderOf(f));
  }
  void exit(T::FirefighterCannon& c, T::FirefighterFire& f) {
    c.body->sceneObject().getComponent<Assets::Code::Weapons::TriggerAreaReporter>()->exit.invoke(
        colliderOf(f));
  }
  // A step is 0.02 s, so 50 steps make one second.
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng.tick(0.02f);
  }
  engine::Engine eng;
};

TEST_F(FirefighterTest, AFireBurnsDownOverItsLifeTimeAndGoesOutOnce) {
  auto& f = fire("Fire", 0);
  EXPECT_TRUE(f.sceneObject().compareTag("fire"));
  auto& counter = eng.createObject("Counter").addComponent<Counter>();
  engine::EditorEventListener l;
  l.target = &counter;
  l.method = "bump";
  f.fireExtinguished.listeners.push_back(l);
  auto* ps = f.sceneObject().getComponent<engine::ParticleSystem>();

  // Half of hp 2 is gone. The rate doesn't fall in proportion, which would give 10, but to 0.55 *
  // 20 = 11.
  f.takeDamage(1);
  EXPECT_NEAR(ps->emission.rateOverTime.constantMax, 11, 1e-4) << "55% of 20 at half its life";
  // Whatever the step, it goes out after about its life time of spray.
  for (float step : {0.02f, 0.1f, 0.0166f}) {
    auto& g = fire("Other", 0);
    int n = 0;
    // The cap ends the loop should a fire never finish. With a step of 0.0166 it takes 121 calls,
    // about 2.009 s, so the result may be off by up to one step.
    while (!g.finished && n < 10000) {
      g.takeDamage(step);
      ++n;
    }
    EXPECT_NEAR(n * step, 2, step + 1e-4) << step;
    EXPECT_FALSE(colliderOf(g).enabled()) << "its trigger is off";
  }
  // This takes the last point of hp. The call after it hits a fire that is already out and must
  // not run the event again.
  f.takeDamage(1);
  f.takeDamage(5);
  EXPECT_TRUE(f.finished);
  EXPECT_EQ(counter.calls, 1) << "the event runs once";
  EXPECT_EQ(ps->emission.rateOverTime.constantMax, 0);
}

TEST_F(FirefighterTest, TheCannonSpraysTheFirstFireAndTakesTheNextOnlyWhenItIsGone) {
  auto& o = eng.createObject("Cannon");
  auto& c = cannon(o);
  auto& a = fire("A", 5);
  auto& b = fire("B", 8);
  auto& notAFire = eng.createObject("Rock").addComponent<engine::BoxCollider2D>();
  // A collider without a fire component must not become a target, or the spray would have nothing
  // to damage.
  c.body->sceneObject().getComponent<Assets::Code::Weapons::TriggerAreaReporter>()->enter.invoke(notAFire);
  EXPECT_FALSE(c.hasTarget());
  enter(c, a);
  enter(c, b);
  EXPECT_EQ(c.activeTarget(), &colliderOf(a));

  steps(10);
  EXPECT_FLOAT_EQ(a.hp, 2) << "off: no spray";
  c.enableCannon(true);
  // One second of spray takes 1 from A's hp of 2. The tolerance of 0.03 leaves room for one step
  // of 0.02 more or less.
  steps(50);
  EXPECT_NEAR(a.hp, 1, 0.03f);
  EXPECT_FLOAT_EQ(b.hp, 2) << "the second waits";
  // A needs about 1 s more of these 1.2 s, which leaves some 0.2 s of spray for B and shows that
  // the cannon moves on without a new enter notice.
  steps(60);
  EXPECT_TRUE(a.finished);
  EXPECT_EQ(c.activeTarget(), &colliderOf(b));
  EXPECT_LT(b.hp, 2);

  // A fire leaving the area is let go at once.
  exit(c, b);
  EXPECT_FALSE(c.hasTarget());
}

TEST_F(FirefighterTest, AMonkeyRunsSpraysAndTurnsBackWhenItsFireIsGone) {
  auto& m = eng.createObject("Monkey");
  m.transform().setLocalScale({1, 1, 1});
  auto& body = m.addComponent<engine::Rigidbody2D>();
  body.setGravityScale(0);
  // The cannon sits on a child, so the layer check further down shows that turning back reaches
  // more than the monkey's own object.
  auto& pivot = eng.createObject("Pivot");
  pivot.transform().setParent(&m.transform(), false);
  auto& cannonC = pivot.addComponent<T::FirefighterCannon>();
  auto& monkey = m.addComponent<T::FirefighterMonkey>();
  monkey.body = &body;
  monkey.cannon = &cannonC;
  monkey.walkDistanceFromFire = 3;
  // The test never calls init on this cannon, so the monkey needs a step to set it up before
  // enter() reads the cannon's body.
  steps(1);
  EXPECT_EQ(monkey.curState(), MState::RUNNING);

  // A life time of 100 outlasts the short spray here, so the fire can only go out through the
  // large damage dealt below.
  auto& f = fire("Fire", 30, 100);
  enter(cannonC, f);
  steps(10);
  EXPECT_EQ(monkey.curState(), MState::RUNNING) << "not before half a second";
  EXPECT_GT(body.velocity().x, 0) << "running forward";
  // About 0.8 s have now passed since the start, beyond the half second that held the monkey in
  // RUNNING at 0.2 s.
  steps(30);
  EXPECT_EQ(monkey.curState(), MState::ACTIVE);
  steps(2);
  EXPECT_TRUE(cannonC.cannonEnabled());
  EXPECT_LT(f.hp, 100);

  // Another cannon puts the fire out: the monkey turns back at once, as an enemy, for good.
  f.takeDamage(1000);
  steps(2);
  EXPECT_EQ(monkey.curState(), MState::RETURNING);
  EXPECT_FALSE(cannonC.cannonEnabled());
  EXPECT_FLOAT_EQ(m.transform().localScale().x, -1);
  EXPECT_EQ(pivot.layer(), Assets::Code::Cars::CarLayers::Enemy);
  // RETURNING is final: a request for another state is ignored.
  monkey.changeState(MState::ACTIVE);
  EXPECT_EQ(monkey.curState(), MState::RETURNING);
  // Two more seconds of walking would show a flip repeated on each step, since a second one would
  // bring the scale back to 1.
  steps(100);
  EXPECT_LT(body.velocity().x, 0) << "walking back";
  EXPECT_FLOAT_EQ(m.transform().localScale().x, -1) << "mirrored once";
}

TEST_F(FirefighterTest, AMonkeyThatFindsNoFireTurnsBackAfterItsTimeWithoutSpraying) {
  auto& m = eng.createObject("Monkey");
  auto& body = m.addComponent<engine::Rigidbody2D>();
  body.setGravityScale(0);
  auto& cannonC = m.addComponent<T::FirefighterCannon>();
  auto& monkey = m.addComponent<T::FirefighterMonkey>();
  monkey.body = &body;
  monkey.cannon = &cannonC;
  bool sprayed = false;
  // 249 steps are 4.98 s, just short of the five seconds a monkey runs by default. The cannon is
  // looked at after each step, so a brief spray in between would be caught too.
  for (int i = 0; i < 249; ++i) {
    steps(1);
    sprayed = sprayed || cannonC.cannonEnabled();
  }
  EXPECT_EQ(monkey.curState(), MState::RUNNING);
  // Now at 5.04 s, just past the limit.
  steps(3);
  EXPECT_EQ(monkey.curState(), MState::RETURNING);
  EXPECT_FALSE(sprayed);
}

TEST_F(FirefighterTest, TheWorldHookGivesItsSoundOnlyToFiresWithoutOne) {
  auto& own = fire("Own", 0);
  auto& bare = fire("Bare", 1);
  // Two distinct objects, told apart by address alone; their contents play no part.
  Assets::modules::module_sounds::SoundInfo ownSound, worldSound;
  own.extinguishedSound = &ownSound;
  auto& hook = eng.createObject("World").addComponent<T::FirefightersOnLoad>();
  hook.extinguishedSound = &worldSound;
  hook.run();
  EXPECT_EQ(own.extinguishedSound.get(), &ownSound);
  EXPECT_EQ(bare.extinguishedSound.get(), &worldSound);
}

}  // namespace
}  // namespace tumble_firefighter_test
