// A small runner level written as data: the hero runs into the area before each enemy, shoots it dead
// with projectiles whose damage grows with the weapon's level, switches weapons, is slowed by a speed
// gate and dies in a pit. The controls tutorial of the level steps through its states on the way.

#include "tests/Assets/Code/Tumble/RunnerFixture.hpp"

#include "Assets/Code/Level/TumbleControlsTutorialLevel.hpp"
#include "Assets/Code/Tumble/FirefighterFire.hpp"
#include "Assets/Code/Tumble/FirefighterMonkey.hpp"
#include "Assets/Code/Tumble/TumbleEnemy.hpp"
#include "Assets/Code/Tumble/TumbleProjectile.hpp"
#include "Assets/Code/Weapons/TriggerAreaReporter.hpp"
#include "Assets/Code/Weapons/Weapon.hpp"
#include "engine/data/Resources.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/ui/Image.hpp"

namespace tumble_test {
namespace {

using State = T::TumbleControlsTutorialLevel::State;

class RunnerLevelTest : public RunnerFixture {
 protected:
  void load() {
    eng.scenes().loadScene("Levels/Tumble/Runner Test Level.json", engine::LoadSceneMode::Single);
    steps(1);
    ASSERT_EQ(log.count(engine::LogKind::Error), 0u) << "the level's data loads cleanly";
    level = T::TumbleControlsTutorialLevel::of(Assets::Code::Level::instance());
    ASSERT_NE(level, nullptr) << "the level's settings object is the tutorial level";
  }
  T::TumbleEnemy& enemy(const char* name) {
    auto* o = eng.scenes().findObject(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->getComponent<T::TumbleEnemy>();
  }
  // One shot from just in front of the hero, flying right until it hits `target` (or gives up).
  void shoot(T::TumbleEnemy& target) {
    const float before = target.currentHealth;
    auto& shot = eng.createObject("Shot");
    shot.transform().setPosition({heroX() + 1, 1, 0});
    auto& body = shot.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(0);
    shot.addComponent<engine::CircleCollider2D>().setIsTrigger(true);
    auto& reporter = shot.addComponent<Assets::Code::Weapons::TriggerAreaReporter>();
    auto& projectile = shot.addComponent<T::TumbleProjectile>();
    projectile.hitTriggerEnter = &reporter;
    projectile.damage = 1;
    projectile.weapon = cannon;
    body.setVelocity({40, 0});
    stepUntil([&] { return target.currentHealth != before; }, 50);
    shot.destroy();
    steps(1);
  }

  T::TumbleControlsTutorialLevel* level = nullptr;
  Assets::Code::Weapons::Weapon* cannon =
      engine::Resources::instance().load<Assets::Code::Weapons::Weapon>("Weapons/Cannon");
};

TEST_F(RunnerLevelTest, TheHeroReachesShootsAndKillsEachEnemyInTutorialOrder) {
  // Two levels past the listed three: the cannon hits 1.5 times as hard.
  W::Data::PrefVal<>::player()->uinteger("weapon-level|cannon", 0)->setValue(5);
  ASSERT_NE(cannon, nullptr);
  load();
  buildHero();
  auto isFirstWeapon = W::Reactive::RxRef<bool>::a(true);
  auto tutorial = level->startIfNotCompleted(isFirstWeapon);
  ASSERT_NE(tutorial, nullptr);
  std::vector<State> seen;
  tutorial->state->subscribe(tutorial->tracker, [&seen](const State& s) { seen.push_back(s); });

  auto& first = enemy("First Enemy");
  auto& second = enemy("Second Enemy");
  auto& barObject = eng.createObject("Bar");
  auto& bar = barObject.addComponent<engine::Image>();
  first.healthBar = &bar;

  // A switch before its step has begun does not count.
  isFirstWeapon->setValue(false);
  ASSERT_TRUE(stepUntil([&] { return tutorial->state->value() == State::ReachedFirstEnemy; }));
  render->readScreen().savePng(testOut() + "/runner-level-first-enemy.png");
  EXPECT_NEAR(heroX(), 6, 1);
  EXPECT_FALSE(eng.scenes().findObject("First Enemy Area", true)->activeSelf()) << "its trigger is hidden";
  EXPECT_FALSE(tutorial->goEnabled->value());
  EXPECT_FALSE(tutorial->weaponSwitchEnabled->value());

  shoot(first);
  EXPECT_FLOAT_EQ(first.currentHealth, 1.5f) << "base damage 1 times the cannon's 1.5";
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0.5f);
  EXPECT_EQ(tutorial->state->value(), State::ReachedFirstEnemy);
  shoot(first);
  EXPECT_TRUE(first.isDead());
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f);
  EXPECT_EQ(tutorial->state->value(), State::FirstEnemyKilled);
  EXPECT_TRUE(tutorial->weaponSwitchEnabled->value());

  // The switch counts after half a second more.
  isFirstWeapon->setValue(true);
  steps(20);
  EXPECT_EQ(tutorial->state->value(), State::FirstEnemyKilled);
  steps(6);
  EXPECT_EQ(tutorial->state->value(), State::WeaponSwitched);
  EXPECT_TRUE(tutorial->goEnabled->value());

  // The gate on the way slows the hero down.
  ASSERT_TRUE(stepUntil([&] { return heroX() > 15; }));
  EXPECT_FLOAT_EQ(hero->currentSpeed(), 3);

  ASSERT_TRUE(stepUntil([&] { return tutorial->state->value() == State::ReachedSecondEnemy; }));
  // A switch while the second enemy lives does not complete the tutorial.
  isFirstWeapon->setValue(false);
  steps(30);
  EXPECT_EQ(tutorial->state->value(), State::ReachedSecondEnemy);
  shoot(second);
  shoot(second);
  EXPECT_TRUE(second.isDead());
  EXPECT_EQ(tutorial->state->value(), State::SecondEnemyKilled);
  isFirstWeapon->setValue(true);
  EXPECT_EQ(tutorial->state->value(), State::Complete);
  EXPECT_TRUE(tutorial->completed->value());
  EXPECT_FALSE(tutorial->goEnabled->value());
  EXPECT_FALSE(tutorial->weaponSwitchEnabled->value());
  EXPECT_EQ(seen, (std::vector<State>{State::NotStarted, State::ReachedFirstEnemy, State::FirstEnemyKilled,
                                      State::WeaponSwitched, State::ReachedSecondEnemy,
                                      State::SecondEnemyKilled, State::Complete}))
      << "every state once, in order";
  EXPECT_TRUE(W::Data::PrefVal<>::player()->boolean("controls-tutorial-completed", false)->value());

  // The pit: one death, handed to the hero's HUD.
  EXPECT_EQ(run.heroDeaths, 0);
  ASSERT_TRUE(stepUntil([&] { return heroX() > 36; }));
  EXPECT_EQ(run.heroDeaths, 1);

  // The next run of the level: the tutorial is over, and its objects go.
  tutorial.reset();
  EXPECT_EQ(level->startIfNotCompleted(isFirstWeapon), nullptr);
  steps(1);
  EXPECT_EQ(eng.scenes().findObject("Tutorial Signs", true), nullptr);
}

}  // namespace
}  // namespace tumble_test

namespace tumble_test {
namespace {

// A firefighting monkey and a fire placed in level data, with real trigger contacts.
TEST_F(RunnerFixture, AMonkeyFromLevelDataPutsOutItsFireAndWalksBack) {
  using MState = T::FirefighterMonkey::State;
  eng.scenes().loadScene("Levels/Tumble/Firefighter Test Level.json", engine::LoadSceneMode::Single);
  steps(1);
  ASSERT_EQ(log.count(engine::LogKind::Error), 0u);
  auto* monkey = eng.scenes().findObject("Monkey")->getComponent<T::FirefighterMonkey>();
  auto* fire = eng.scenes().findObject("Fire")->getComponent<T::FirefighterFire>();
  ASSERT_TRUE(monkey && fire);
  ASSERT_TRUE(stepUntil([&] { return monkey->curState() == MState::ACTIVE; }, 100));
  render->readScreen().savePng(testOut() + "/firefighter-monkey.png");
  ASSERT_TRUE(stepUntil([&] { return fire->finished; }, 200));
  EXPECT_TRUE(stepUntil([&] { return monkey->curState() == MState::RETURNING; }, 5));
  steps(50);
  EXPECT_LT(monkey->body->velocity().x, 0);
  EXPECT_FALSE(monkey->cannon->waterParticles->emission.enabled);
}

}  // namespace
}  // namespace tumble_test
