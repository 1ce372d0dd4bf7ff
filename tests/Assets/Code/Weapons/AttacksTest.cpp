// Attacks of weapon templates: the movement lock, the dash check, the homing flight and the cannon's burst.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Assets/Code/Tumble/Attacks.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Resources.hpp"
#include "tests/Assets/Code/LevelScripts/LevelScriptsFixture.hpp"

namespace weapons_attacks_test {
namespace {

using namespace Assets::Code::Weapons;
using com::quillbeam::WrenLib::Data::Duration;

// Fixture for scenes built by hand: `target` makes something to hit, `homing` makes a gun, and
// `projectile` looks for the shot in flight. Hits go to the inherited journal and movement states
// to `controlCalls`, so a test can check both their number and their order.
class AttacksTest : public level_scripts_test::LevelScriptsFixture {
 protected:
  AttacksTest() { registerWeaponAttackTypes(); }
  Target& target(const std::string& name, engine::Vector3 at) {
    auto& o = object(name);
    o.transform().setPosition(at);
    auto& t = o.addComponent<Target>();
    // Three points let a target survive a single hit, so one hit shows up as a drop from 3 to 2.
    t.hitPoints = 3;
    t.onHit = record("hit");
    return t;
  }
  // A homing shot at the origin whose projectile flies 10 units a second.
  CarSeekingProjectileBinding& homing(float selfDestroy = 1) {
    auto& o = object("gun");
    auto& muzzle = object("muzzle");
    muzzle.transform().setPosition({0, 0, 0});
    auto& gun = o.addComponent<CarSeekingProjectileBinding>();
    gun.shotPosition = engine::Handle<engine::Transform>(muzzle.transform());
    // The template is kept in a fixture member because the gun gets just a handle to it, and the
    // shot is made from it long after this method has returned.
    prefab = std::make_unique<engine::Template>(
        "Shot", "test",
        nlohmann::json{
            {"name", "Shot"},
            {"components",
             {{{"type", "SeekingProjectileMovement"}, {"speed", 10}, {"selfDestroyDelay", selfDestroy}}}}});
    gun.projectilePrefab = engine::Handle<engine::Template>(*prefab);
    gun.delay = Duration(200);
    frame();
    return gun;
  }
  // Finds the shot by the name its template gives it. A shot already marked for destruction is
  // passed over, so null means either not launched yet or already finished.
  SeekingProjectileMovement* projectile() {
    for (auto* o : eng().scenes().activeScene()->rootObjects())
      if (o->name() == "Shot" && !o->pendingDestroy()) return o->getComponent<SeekingProjectileMovement>();
    return nullptr;
  }
  std::unique_ptr<engine::Template> prefab;
  std::vector<ButtonState> controlCalls;
  MovementControls controls = [this](ButtonState s) { controlCalls.push_back(s); };
};

TEST_F(AttacksTest, TheMovementLockLastsItsTimeAndTheDashIsOnlyChecked) {
  auto& attack = object("swing").addComponent<BasicAttack>();
  attack.onAttack = record("attack");
  // The lock lasts 500 ms. Four frames of 0.1 s reach 0.4 s, so just the disabling call has been
  // made; two more reach 0.6 s, and the enabling call has followed.
  attack.disableMovementWhileAttacking = com::quillbeam::WrenLib::Data::StageOptionDuration(
      com::quillbeam::WrenLib::Functional::Option(Duration(500)));
  frame();
  // With no dash configured there is nothing to complain about, even for a null argument. Once a
  // dash is set, the same call returns a message naming the scene object, "swing".
  EXPECT_FALSE(attack.validateDash(nullptr).has_value());
  attack.movePlayerWithAttack.setValue(com::quillbeam::WrenLib::Functional::Option(PlayerMovementData{}));
  EXPECT_EQ(attack.validateDash(nullptr), "Dash is set on swing, but car doesn't support it!");

  attack.attackBase(controls, nullptr);
  EXPECT_EQ(journalText(), "attack");
  EXPECT_TRUE(attack.movementDisabledByAttack);
  frames(4, 0.1f);
  EXPECT_EQ(controlCalls, std::vector<ButtonState>{ButtonState::DisabledWithVisuals});
  frames(2, 0.1f);
  EXPECT_EQ(controlCalls, (std::vector<ButtonState>{ButtonState::DisabledWithVisuals, ButtonState::Enabled}));
  EXPECT_FALSE(attack.movementDisabledByAttack);
}

TEST_F(AttacksTest, AHomingShotFliesToItsTargetAndHitsOnce) {
  auto& gun = homing();
  auto& t = target("enemy", {3, 0, 0});
  gun.fire(engine::Handle<Target>(t), controls, nullptr);
  frame(0.1f);
  EXPECT_EQ(projectile(), nullptr);  // still in the launch delay
  // The launch delay is 200 ms. These frames bring the total to 0.3 s, which leaves a spare frame
  // in case the timer misses its edge at 0.2 s.
  frames(2, 0.1f);
  ASSERT_NE(projectile(), nullptr);
  // 0.5 units a frame: it lands exactly on the target, 3 units out, and hits there.
  while (projectile() && projectile()->transform().position().x < 3.0f - 1e-4f) frame(0.05f);
  EXPECT_EQ(journalText(), "");
  frame(0.05f);
  // Two entries but one hit: health falls by just 1. A living target runs `onHit` for the hit
  // itself and once more for its `callOnHitEvenIfDead` flag.
  EXPECT_EQ(journalText(), "hit,hit");
  EXPECT_FLOAT_EQ(t.currentHealth, 2.0f);
  frame();
  EXPECT_EQ(projectile(), nullptr);
  EXPECT_EQ(gun.flightsInAir(), 0u);
}

TEST_F(AttacksTest, WithoutATargetOrWhenItVanishesTheShotGoesOnUntilItsSelfDestroy) {
  struct Case {
    const char* name;
    bool aimAtVector;
  };
  for (const Case c : {Case{"a direction", true}, Case{"a target destroyed in flight", false}}) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty scene. The types are registered again after the restart, and the
    // journal is emptied so that its final check covers this case alone.
    restart();
    registerWeaponAttackTypes();
    journal->clear();
    // The shot leaves 0.2 s or one frame later (the timer meets the frame at its edge) and lives 0.65 s:
    // alive at 0.7 s whichever frame it left on, gone by 1.0 s.
    auto& gun = homing(0.65f);
    // At 10 units a second, 30 units would take 3 s, far more than the 0.65 s the shot lives, so
    // it cannot reach the target in either case.
    auto& t = target("enemy", {0, 30, 0});
    if (c.aimAtVector)
      gun.fire(engine::Vector3{1, 0, 0}, controls, nullptr);
    else
      gun.fire(engine::Handle<Target>(t), controls, nullptr);
    frames(3, 0.1f);
    auto* p = projectile();
    ASSERT_NE(p, nullptr);
    frames(2, 0.1f);
    if (!c.aimAtVector) t.sceneObject().destroy();
    frames(2, 0.1f);
    // The pointer is still good here: the earliest launch, at 0.2 s, gives an end at 0.85 s, and
    // this is 0.7 s.
    const auto pos = p->transform().position();
    if (c.aimAtVector) {
      EXPECT_GT(pos.x, 2.0f);
      EXPECT_NEAR(pos.y, 0.0f, 1e-4f);
    } else {
      EXPECT_NEAR(pos.x, 0.0f, 1e-4f);
      EXPECT_GT(pos.y, 3.0f);  // kept flying up after the target went
    }
    frames(3, 0.1f);
    EXPECT_EQ(projectile(), nullptr);
    EXPECT_EQ(journalText(), "");  // no damage
  }
}

}  // namespace
}  // namespace weapons_attacks_test
