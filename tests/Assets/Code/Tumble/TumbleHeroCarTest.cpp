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
#include "tests/support/RunnerHero.hpp"

namespace C = Assets::Code::Cars;
namespace T = Assets::Code::Tumble;
using JS = T::TumbleHeroCar::JumpState;

namespace {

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
    for (int i = 0; i < n; ++i) eng.tick(0.02f);
  }
  engine::Engine eng;
  T::TumbleHeroCar* hero = nullptr;
};

TEST(TumbleHeroCar, RunsAtItsSpeedAndStandsStillWhenAsked) {
  HeroWorld w;
  w.steps(30);
  EXPECT_TRUE(w.hero->grounded());
  EXPECT_NEAR(w.hero->body()->velocity().x, 6, 0.2f) << "set each step; the step's friction takes a little";
  *w.hero->stayInPlace() = true;
  w.steps(2);
  EXPECT_FLOAT_EQ(w.hero->body()->velocity().x, 0);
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
    char action;
    int wait;
    JS after;
  };
  struct R {
    const char* what;
    std::vector<A> actions;
  };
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
  w.hero->body()->setVelocity({6, 0});
  w.steps(15);
  ASSERT_FALSE(w.hero->grounded());
  w.hero->jump();
  EXPECT_EQ(w.hero->jumpState(), JS::Double);
}

}  // namespace
