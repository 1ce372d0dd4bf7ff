// The runner hero: constant running speed, standing in place, and the jump states as one table of
// action sequences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Code/Cars/CarTriggerStay.hpp"
#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/Cars/TumbleHeroCar.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"
#include "tests/support/RunnerHero.hpp"

namespace C = Assets::Code::Cars;
namespace T = Assets::Code::Tumble;
using JS = T::TumbleHeroCar::JumpState;

namespace {

// One engine with ground and a single hero, built anew for each test or table row so that no jump
// state or speed carries over. The hero pointer is borrowed from a scene object inside eng, so it
// must not be used after the world is gone.
struct HeroWorld {
  HeroWorld() {
    C::registerCarTypes();
    engine::PhysicsScene2D::of(eng).setGravity({0, -15});
    test_support::addRunnerGround(eng);
    hero = &test_support::buildRunnerHero(eng);
    hero->jumpForce = 10;
    hero->sceneObject().addComponent<test_support::RunnerHeroDriver>().hero = hero;
  }
  void steps(int n) {
    // Each tick is a fixed 0.02 s, so steps(30) is 0.6 s and steps(120) is 2.4 s. The waits in the
    // tables below depend on this length.
    for (int i = 0; i < n; ++i) eng.tick(0.02f);
  }
  engine::Engine eng;
  T::TumbleHeroCar* hero = nullptr;
};

TEST(TumbleHeroCar, RunsAtItsSpeedAndStandsStillWhenAsked) {
  HeroWorld w;
  // The hero needs this time to settle on the ground; the speed and jump checks assume it is
  // already grounded.
  w.steps(30);
  EXPECT_TRUE(w.hero->grounded());
  EXPECT_NEAR(w.hero->body()->velocity().x, 6, 0.2f) << "set each step; the step's friction takes a little";
  *w.hero->stayInPlace() = true;
  // Going from about 6 to exactly 0 within 0.04 s means the speed is dropped at once rather than
  // left to friction.
  w.steps(2);
  EXPECT_FLOAT_EQ(w.hero->body()->velocity().x, 0);
  // The speed is changed while the hero still stands, and must take effect once the flag is
  // cleared.
  w.hero->changeSpeed(9);
  *w.hero->stayInPlace() = false;
  w.steps(2);
  EXPECT_NEAR(w.hero->body()->velocity().x, 9, 0.2f);
  w.hero->initiateDeath();
  w.steps(2);
  EXPECT_FLOAT_EQ(w.hero->body()->velocity().x, 0);
}

TEST(TumbleHeroCar, JumpStates) {
  // Each action: 'j' jump now, then the number of physics steps to wait; the jump state after it.
  struct A {
    // Besides 'j', the loop below knows 'd' for death; another character, such as '-', only waits.
    char action;
    int wait;
    JS after;
  };
  struct R {
    const char* what;
    std::vector<A> actions;
  };
  // Waits of 2 to 5 steps keep the hero in the air after a jump, while 120 steps leave time to
  // come down. In the third-jump row the state goes Single, Double and stays Double, because only
  // landing brings it back to None.
  const std::vector<R> rows = {
      {"one jump, then landing", {{'j', 5, JS::Single}, {'-', 120, JS::None}}},
      {"double jump", {{'j', 5, JS::Single}, {'j', 5, JS::Double}}},
      {"a third jump in the air does nothing",
       {{'j', 5, JS::Single}, {'j', 3, JS::Double}, {'j', 3, JS::Double}}},
      {"jump again after landing: single",
       {{'j', 5, JS::Single}, {'-', 120, JS::None}, {'j', 3, JS::Single}}},
      {"dead: no jump", {{'d', 2, JS::None}, {'j', 3, JS::None}}},
  };
  for (const R& r : rows) {
    HeroWorld w;
    w.steps(30);
    for (const A& a : r.actions) {
      if (a.action == 'j') w.hero->jump();
      if (a.action == 'd') w.hero->initiateDeath();
      // The state is read after the wait, not straight after the action, so each expected value
      // also covers what the physics steps did to it.
      w.steps(a.wait);
      EXPECT_EQ(w.hero->jumpState(), a.after) << r.what;
    }
  }
}

TEST(TumbleHeroCar, AJumpFromTheAirPastTheGraceTimeIsTheSecond) {
  HeroWorld w;
  w.steps(30);
  // Lift the hero off the ground: in the air for longer than fallJumpDelay since its last landing.
  w.hero->body()->setPosition({w.hero->body()->position().x, 6});
  // The vertical speed is zeroed so the fall starts from rest. In the 15 ticks below, 0.3 s at
  // gravity 15, a free fall covers about 0.7 units, so from a height of 6 the hero is still well
  // above the ground.
  w.hero->body()->setVelocity({6, 0});
  w.steps(15);
  ASSERT_FALSE(w.hero->grounded());
  w.hero->jump();
  // jump() was called only once, yet the state is Double: after the grace time the ground jump
  // counts as used up.
  EXPECT_EQ(w.hero->jumpState(), JS::Double);
}

// A rig with the hero's animations and no pictures: what the hero plays is all the test looks at.
void giveRig(T::TumbleHeroCar& hero) {
  // The animations have a name and a length but move no bones. link() must come after the bones
  // and animations are filled in, and the renderer gets its data before the animation component is
  // added beside it.
  auto data = std::make_shared<engine::SkeletonData>();
  data->bones.push_back({});
  data->bones[0].name = "root";
  for (const auto& [name, seconds] : std::vector<std::pair<std::string, float>>{{"idle", 1},
                                                                                {"run", 0.25f},
                                                                                {"jump", 0.3f},
                                                                                {"doubleJump", 0.45f},
                                                                                {"inAir", 0.6f},
                                                                                {"land", 0.2f}}) {
    engine::AnimationData a;
    a.name = name;
    a.duration = seconds;
    data->animations.push_back(a);
  }
  data->link();
  auto& look = hero.sceneObject().engine().createObject("Look");
  look.transform().setParent(&hero.transform(), false);
  look.addComponent<engine::SkeletonRenderer>().setSkeletonData(data);
  hero.anim = &look.addComponent<engine::SkeletonAnimation>();
  // These names must match the list above exactly, since the test compares what the track reports
  // by name.
  hero.runningAnim = "run";
  hero.idleAnim = "idle";
  hero.singleJumpAnim = "jump";
  hero.doubleJumpAnim = "doubleJump";
  hero.inAirAnim = "inAir";
  hero.landAnim = "land";
}

// The animations the hero's track showed, each change once, over a run of actions: 'j' jump, 's' stand in
// place, 'r' run again, each followed by a number of physics steps.
TEST(TumbleHeroCar, PlaysItsAnimationsOnItsStates) {
  struct A {
    char action;
    int wait;
  };
  struct R {
    const char* what;
    std::vector<A> actions;
    std::vector<std::string> shown;
  };
  const std::vector<R> rows = {
      {"lands from its start into the run", {{'-', 30}}, {"run"}},
      {"a jump comes down through the landing",
       {{'-', 30}, {'j', 150}},
       {"run", "jump", "inAir", "land", "run"}},
      {"a double jump lands into the run too, not the air pose",
       {{'-', 30}, {'j', 5}, {'j', 150}},
       {"run", "jump", "doubleJump", "inAir", "land", "run"}},
      {"a low second jump lands during the double jump: the run follows it, not the air pose",
       {{'-', 30}, {'j', 60}, {'w', 150}},
       {"run", "jump", "inAir", "doubleJump", "inAir", "land", "run"}},
      {"standing in place idles, running again runs",
       {{'-', 30}, {'s', 20}, {'r', 20}},
       {"run", "idle", "run"}},
  };
  for (const R& r : rows) {
    HeroWorld w;
    // The rig goes on before the first tick, so the animation the hero starts with is recorded as
    // well.
    giveRig(*w.hero);
    std::vector<std::string> shown;
    for (const A& a : r.actions) {
      if (a.action == 'j') w.hero->jump();
      if (a.action == 'w') {
        // The weak jump cuts the force from 10 to 1, so the second jump hardly lifts the hero. The
        // force stays at 1 for the rest of the row, and the next row gets a new world.
        w.hero->jumpForce = 1;
        w.hero->jump();
      }
      if (a.action == 's') *w.hero->stayInPlace() = true;
      if (a.action == 'r') *w.hero->stayInPlace() = false;
      for (int i = 0; i < a.wait; ++i) {
        // Ticks run one at a time because the track is sampled after each; a single call for all
        // 150 would show only the last animation.
        w.steps(1);
        auto entry = w.hero->anim->state()->current(T::TumbleHeroCar::kTrack);
        const std::string name = entry ? entry->animationName() : "";
        // An empty track is skipped and a repeat of the last name is dropped, so thirty ticks of
        // running add one "run". The list spans all actions of the row, and a name may return
        // later, as "run" does after "land".
        if (!name.empty() && (shown.empty() || shown.back() != name)) shown.push_back(name);
      }
    }
    EXPECT_EQ(shown, r.shown) << r.what;
  }
}

}  // namespace
