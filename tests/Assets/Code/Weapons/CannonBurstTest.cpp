// The cannon's burst on the demo car in a Box2D world on 0.02 s steps: the delay before the first shot,
// the time between shots, the number of shots, the recoil on the car, and a paused game pausing it all.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "Assets/Code/Tumble/Attacks.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderModule.hpp"
#include "tests/Assets/Code/Cars/CarWorld.hpp"

namespace cannon_burst_test {
namespace {

using namespace Assets::Code::Weapons;
using com::quillbeam::WrenLib::Data::Duration;

class CannonBurst : public ::testing::Test {
 protected:
  CannonBurst() {
    registerWeaponAttackTypes();
    w.flatGround();
    car = w.spawn("Cars/DemoJeep", {0, 1});
    w.steps(60);  // settled on the ground
    auto& muzzle = w.scene->createObject("Muzzle");
    muzzle.transform().setPosition({3, 2, 0});
    shell = std::make_unique<engine::Template>(
        "Shell", "test",
        nlohmann::json{{"name", "Shell"}, {"components", {{{"type", "ProjectileMovement"}}}}});
    gun = &w.scene->createObject("Cannon").addComponent<CarProjectileBinding>();
    gun->shotPosition = engine::Handle<engine::Transform>(muzzle.transform());
    gun->projectilePrefab = engine::Handle<engine::Template>(*shell);
    gun->pushBackForce = 40;
    w.steps(1);
  }
  int shells() const {
    int n = 0;
    for (auto* o : w.scene->rootObjects()) n += o->name() == "Shell" && !o->pendingDestroy();
    return n;
  }
  // The step (from the attack, 0.02 s each) at which each shell appeared.
  std::vector<int> shotSteps(int steps) {
    std::vector<int> at;
    int seen = shells();
    for (int i = 1; i <= steps; ++i) {
      w.steps(1);
      for (const int now = shells(); seen < now; ++seen) at.push_back(i);
    }
    return at;
  }

  cars_test::CarWorld w;
  Assets::Code::Cars::Car* car = nullptr;
  std::unique_ptr<engine::Template> shell;
  CarProjectileBinding* gun = nullptr;
  MovementControls controls = [](ButtonState) {};
};

TEST_F(CannonBurst, DelayRateAndCount) {
  struct Row {
    const char* what;
    int delayMs;
    float rate;
    int count;
    int firstStep;  // the step of the first shot, then one shot every rate / 0.02 steps
  };
  const std::vector<Row> rows = {
      {"one shot without a delay", 0, 0.4f, 1, 1},
      {"three shots, 0.3 s delay, 0.4 s apart", 300, 0.4f, 3, 15},
      {"two shots 0.2 s apart after 0.1 s", 100, 0.2f, 2, 5},
      {"no shots", 0, 0.4f, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    gun->delay = Duration(r.delayMs);
    gun->projectileShootingRate = r.rate;
    gun->projectileCount = r.count;
    for (auto* o : w.scene->rootObjects())
      if (o->name() == "Shell") o->destroy();
    w.steps(1);
    ASSERT_NE(car, nullptr);
    gun->attack(*car, controls, nullptr);
    const auto at = shotSteps(100);
    ASSERT_EQ(at.size(), static_cast<std::size_t>(r.count));
    if (at.empty()) continue;
    // A wait ends on the first step at or past its time, so each may take one step more.
    EXPECT_NEAR(at[0], r.firstStep, 1);
    const int steps = static_cast<int>(std::lround(r.rate / 0.02f));
    for (std::size_t i = 1; i < at.size(); ++i) {
      EXPECT_GE(at[i] - at[i - 1], steps) << "shot " << i;
      EXPECT_LE(at[i] - at[i - 1], steps + 1) << "shot " << i;
    }
  }
}

TEST_F(CannonBurst, EachShotPushesTheCarBackAndAPauseHoldsTheBurst) {
  ASSERT_NE(car, nullptr);
  gun->projectileCount = 2;
  gun->projectileShootingRate = 0.4f;
  const float before = car->body()->velocity().x;
  gun->attack(*car, controls, nullptr);
  w.steps(2);
  EXPECT_EQ(shells(), 1);
  EXPECT_LT(car->body()->velocity().x, before - 0.05f) << "the recoil pushes against the muzzle's right axis";

  w.engine.time().setTimeScale(0);
  w.steps(60);
  EXPECT_EQ(shells(), 1);
  w.engine.time().setTimeScale(1);
  w.steps(22);
  EXPECT_EQ(shells(), 2);
}

TEST_F(CannonBurst, TheMuzzleParticlesAreClonedOnceAndRestartedForEachBurst) {
  engine::DeviceOptions o;
  o.headless = true;
  o.width = 32;
  o.height = 32;
  w.engine.addModule<engine::RenderModule>(o);  // the particle system type
  engine::Template flash("Flash", "test",
                         nlohmann::json{{"name", "Flash"}, {"components", {{{"type", "ParticleSystem"}}}}});
  gun->particlesPrefab = engine::Handle<engine::Template>(flash);
  ASSERT_NE(car, nullptr);
  gun->attack(*car, controls, nullptr);
  w.steps(2);
  auto* ps = gun->muzzleParticles();
  ASSERT_NE(ps, nullptr);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_TRUE(ps->sceneObject().activeInHierarchy());
  EXPECT_EQ(ps->transform().parent(), gun->shotPosition.get());
  EXPECT_EQ(ps->transform().position(), gun->shotPosition->position());

  ps->stop();
  w.steps(30);
  gun->attack(*car, controls, nullptr);
  w.steps(2);
  EXPECT_EQ(gun->muzzleParticles(), ps) << "one clone for every burst";
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(gun->shotPosition->childCount(), 1u);
}

}  // namespace
}  // namespace cannon_burst_test
