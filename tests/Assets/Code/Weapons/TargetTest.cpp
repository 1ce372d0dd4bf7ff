// Targets and what hurts them: hits and their events, the set of targets in an area, contact projectiles.
// Trigger notices are delivered to the reporters by hand, as the physics step would.

#include <gtest/gtest.h>

#include "Assets/Code/Weapons/ProjectileBase.hpp"
#include "Assets/Code/Weapons/Target.hpp"
#include "Assets/Code/Weapons/TargetAreaCollider.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "tests/Assets/Code/LevelScripts/LevelScriptsFixture.hpp"

namespace weapons_target_test {
namespace {

using namespace Assets::Code::Weapons;
namespace Triggers = Assets::modules::code_events::Triggers;

// The smallest concrete projectile: the base decides when a contact counts, and this passes the
// damage on to the target.
class HitOnce final : public ProjectileBase<Target> {
 public:
  void hit(Target& t) override { t.hit(static_cast<float>(damage)); }
};

class TargetTest : public level_scripts_test::LevelScriptsFixture {
 protected:
  Target& target(const std::string& name, int hp = 1) {
    auto& o = object(name);
    o.setTag(kTargetableTag);
    o.addComponent<engine::BoxCollider2D>();
    auto& t = o.addComponent<Target>();
    t.hitPoints = hp;
    t.onHit = record("hit");
    t.onDestroy = record("destroy");
    // The hit points are set before this frame, so by the time the target is returned
    // `currentHealth` has been filled from them.
    frame();
    return t;
  }
  // The trigger reporters are handed colliders, so a test reaches a target through its box.
  engine::Collider2D& colliderOf(Target& t) { return *t.sceneObject().getComponent<engine::BoxCollider2D>(); }
};

TEST_F(TargetTest, HitsRunTheirEventsAndDeathComesOnce) {
  auto& t = target("crate");
  Triggers::HealthEvent low;
  low.health = 0;
  low._operator = Triggers::HealthEvent::Operator::LessOrEqual;
  low.codeEvents = record("low");
  t.healthEvents.push_back(low);
  EXPECT_FLOAT_EQ(t.currentHealth, 1.0f);

  t.hit(1);
  EXPECT_TRUE(t.isDead());
  // The first "hit" belongs to the hit itself and the second to the `callOnHitEvenIfDead` flag.
  // Then come the death event and, last, the health record, since 0 is at or below its limit of 0.
  EXPECT_EQ(journalText(), "hit,hit,destroy,low");
  journal->clear();
  t.hit(1);  // dead: the flag's onHit and the health records only
  EXPECT_EQ(journalText(), "hit,low");
  EXPECT_FLOAT_EQ(t.currentHealth, 0.0f);

  auto& quiet = target("quiet", 2);
  // With the flag off, a hit on a living target is journalled once and a hit on a dead one leaves
  // no entry.
  quiet.callOnHitEvenIfDead = false;
  journal->clear();
  quiet.hit(1);
  quiet.hit(0.999995f);  // leaves 0.000005: at or below EPS is dead
  EXPECT_TRUE(quiet.isDead());
  quiet.hit(1);
  EXPECT_EQ(journalText(), "hit,hit,destroy");
  // The helper adds a box collider but no rigidbody.
  EXPECT_TRUE(quiet.withoutRigidbody());
}

TEST_F(TargetTest, TheAreaKeepsTaggedTargetsAndFindsTheClosestFirstEntered) {
  auto& area = object("area");
  TargetAreaCollider<Target> seeker(area, kTargetableTag);
  // The test adds no reporter itself: constructing the seeker put one on the area.
  auto& reporter = *area.getComponent<TriggerAreaReporter>();
  auto& a = target("a");
  auto& b = target("b");
  auto& c = target("c");
  auto& untagged = target("untagged");
  // Removes the tag the helper set. This target stands exactly at the point asked about, so it
  // would win every search if the area kept it.
  untagged.sceneObject().setTag("Untagged");
  a.sceneObject().transform().setPosition({3, 0, 0});
  b.sceneObject().transform().setPosition({-3, 0, 0});
  c.sceneObject().transform().setPosition({10, 0, 0});
  untagged.sceneObject().transform().setPosition({0, 0, 0});
  // The order of entry matters: `a` and `b` are both 3 units from the origin, and `a` wins because
  // it came in first.
  for (Target* t : {&a, &b, &c, &untagged}) reporter.onTriggerEnter2D(colliderOf(*t));

  EXPECT_EQ(seeker.targets.size(), 3u);
  EXPECT_EQ(seeker.closestTarget({0, 0, 0}), &a);  // a tie: the first in
  a.setEnabled(false);
  EXPECT_EQ(seeker.closestTarget({0, 0, 0}), &b);
  EXPECT_EQ(seeker.targets.size(), 2u);  // the disabled one is dropped
  // With `b` gone through the exit notice, `c` is found although it is 10 units away: the search
  // sets no distance limit of its own here.
  reporter.onTriggerExit2D(colliderOf(b));
  EXPECT_EQ(seeker.closestTarget({0, 0, 0}), &c);
  c.sceneObject().setActive(false);
  // An inactive object is not a candidate either, and a search without candidates gives null.
  EXPECT_EQ(seeker.closestTarget({0, 0, 0}), nullptr);
}

TEST_F(TargetTest, AContactProjectileHurtsOncePerCooldown) {
  struct Case {
    float gap;
    float healthLeft;
  };
  // The cooldown is 0.5 s. After 0.3 s the second contact is ignored and health goes from 10 to 9;
  // after 0.6 s it counts and health ends at 8.
  for (const Case c : {Case{0.3f, 9.0f}, Case{0.6f, 8.0f}}) {
    SCOPED_TRACE(c.gap);
    auto& enemy = target("enemy", 10);
    auto& shot = object("shot");
    auto& hitArea = shot.addComponent<TriggerAreaReporter>();
    auto& p = shot.addComponent<HitOnce>();
    p.hitTriggerEnter = engine::Handle<TriggerAreaReporter>(hitArea);
    p.damage = 1;
    p.cooldown = com::quillbeam::WrenLib::Data::StageOptionDuration(
        com::quillbeam::WrenLib::Functional::Option<com::quillbeam::WrenLib::Data::Duration>(
            com::quillbeam::WrenLib::Data::Duration(500)));
    p.onEnemyHitSceneObject = recordObject("struck");
    frame();
    journal->clear();
    hitArea.onTriggerEnter2D(colliderOf(enemy));
    // Adding a half rounds to the nearest whole frame, so a product such as 0.3 * 10 cannot be cut
    // down to one frame too few: 3.5 gives 3 and 6.5 gives 6.
    frames(static_cast<int>(c.gap * 10 + 0.5f), 0.1f);  // one long frame would be clamped
    hitArea.onTriggerEnter2D(colliderOf(enemy));
    EXPECT_FLOAT_EQ(enemy.currentHealth, c.healthLeft);
    EXPECT_EQ(journal->back(), "struck@enemy");
    // Both objects go before the next case, which creates new ones under the same names.
    shot.destroy();
    enemy.sceneObject().destroy();
    frame();
  }
}

}  // namespace
}  // namespace weapons_target_test
