// Props that break, burst, spawn and vanish, in a headless Box2D world on 0.02 s physics steps.

#include <gtest/gtest.h>

#include "Assets/Code/LevelEffects/BreakableSprite.hpp"
#include "Assets/Code/LevelEffects/Destruction.hpp"
#include "Assets/Code/LevelEffects/Spawning.hpp"
#include "EffectsFixture.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace {

using namespace effects_test;

// Builds small props in the fixture's physics world, advances it with steps(n) and checks what
// broke, spawned or disappeared. One step is 0.02 s, so 50 steps make one second, and the step
// counts sit just before and just after each expected moment. Objects that may vanish are watched
// through handles, which can still be asked alive() once their object is gone. Tests with several
// cases call fresh() before each one, which leaves references from the previous case unusable.
class DestructionTest : public EffectsFixture {
 protected:
  // Steps until the crate has touched the floor (its DestroyOnCollision exploded); the step count.
  int stepsUntilExploded(LE::DestroyOnCollision& d) {
    // Waits at most 200 steps, which is 4 s of game time.
    for (int i = 1; i <= 200; ++i) {
      steps(1);
      if (d.exploded) return i;
    }
    // Marks the test as failed without leaving it, so the caller goes on after the -1.
    ADD_FAILURE() << "never touched the floor";
    return -1;
  }
};

TEST_F(DestructionTest, ACrateOnTheGroundVanishesOneSecondLaterAndASecondContactChangesNothing) {
  floor();
  engine::SceneObject& c = crate(0, 0.3f);
  auto& d = c.addComponent<LE::DestroyOnCollision>();
  engine::Handle<engine::SceneObject> h(c);
  // Only the wait matters here, not the count: the one-second delay runs from the contact, however
  // long the fall took.
  stepsUntilExploded(d);
  // A bounce in the meantime schedules nothing more: the object goes once, after 1 s.
  c.getComponent<engine::Rigidbody2D>()->setVelocity({0, 3});
  // 48 steps are 0.96 s, just short of the delay; the 3 after them make 1.02 s, just past it.
  steps(48);
  EXPECT_TRUE(h.alive());
  steps(3);
  EXPECT_FALSE(h.alive());
}

TEST_F(DestructionTest, OnlyTheMaskSetsItOffAndADisabledOneIgnoresContacts) {
  floor().setLayer(0);  // Default, not in the Terrain mask
  engine::SceneObject& c = crate(0, 0.3f);
  auto& d = c.addComponent<LE::DestroyOnCollision>();
  // 2 s give the crate time to come down on the floor, so the flag stays false because of the
  // layer and not for want of a contact.
  steps(100);
  EXPECT_FALSE(d.exploded);

  fresh();
  floor();
  engine::SceneObject& c2 = crate(0, 0.3f);
  auto& d2 = c2.addComponent<LE::DestroyOnCollision>();
  // Switched off before the first step, so no contact can reach it while enabled.
  d2.setEnabled(false);
  steps(100);
  EXPECT_FALSE(d2.exploded);
}

// The push of one explosion on bodies placed on the first ray (along +x) at several distances.
TEST_F(DestructionTest, AnExplosionPushesDynamicBodiesByDistanceAlongItsRays) {
  struct Case {
    float distance;  // from the centre to the body's near edge
    engine::RigidbodyType2D type;
    float expectedImpulse;  // N*s along +x
  };
  // The push falls off linearly to zero at the reach. At 2 m it is 30 * 3 / 5 / 15 = 1.2, at 4.5 m
  // 30 * 0.5 / 5 / 15 = 0.2, and at 5.5 m nothing is left.
  const Case cases[] = {
      {2.0f, engine::RigidbodyType2D::Dynamic, 30.0f * (5.0f - 2.0f) / 5.0f / 15.0f},  // 1.2
      {4.5f, engine::RigidbodyType2D::Dynamic, 30.0f * 0.5f / 5.0f / 15.0f},
      {5.5f, engine::RigidbodyType2D::Dynamic, 0.0f},    // beyond the reach
      {2.0f, engine::RigidbodyType2D::Kinematic, 0.0f},  // only dynamic bodies move
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.distance);
    fresh();
    // Without gravity the explosion is the only source of velocity, which also lets the check on y
    // expect 0.
    engine::PhysicsScene2D::of(eng()).setGravity({0, 0});
    engine::SceneObject& target = eng().createObject("Target");
    // The centre goes one radius (0.1) further out, so that the near edge of the circle lies
    // exactly at the case's distance.
    target.transform().setPosition({k.distance + 0.1f, 0, 0});
    auto& body = target.addComponent<engine::Rigidbody2D>();
    target.addComponent<engine::CircleCollider2D>().setRadius(0.1f);
    // The mass is fixed by hand so that impulse and velocity convert simply: with mass 2, an
    // impulse of 1.2 gives 0.6 m/s and 0.2 gives 0.1 m/s.
    body.setUseAutoMass(false);
    body.setMass(2);
    body.setBodyType(k.type);
    engine::SceneObject& bomb = eng().createObject("Bomb");
    auto& d = bomb.addComponent<LE::DestroyOnCollision>();
    d.explosionStrength = 30;
    d.explosionDistance = 5;
    steps(1);  // the bodies are in the world
    // Called directly, so no floor or contact is needed to set it off.
    d.explode();
    steps(1);
    EXPECT_NEAR(body.velocity().x, k.type == engine::RigidbodyType2D::Dynamic ? k.expectedImpulse / 2 : 0,
                1e-3f);
    EXPECT_NEAR(body.velocity().y, 0, 1e-4f);
  }
}

TEST_F(DestructionTest, TheWreckTakesTheMaterialOfTheDestroyedObjectUnlessTold) {
  for (bool keepOwn : {false, true}) {
    SCOPED_TRACE(keepOwn);
    fresh();
    floor();
    engine::Template& wreck = objectTemplate("Wreck", nlohmann::json::array({{{"type", "SpriteRenderer"}}}));
    engine::SceneObject& c = crate(3, 0.1f);
    auto material = std::make_shared<engine::Material>();
    c.addComponent<engine::SpriteRenderer>().setSharedMaterial(material);
    auto& d = c.addComponent<LE::DestroyOnCollision>();
    // 0.1 s is 5 steps, so the 10 steps run after the contact are enough for the swap from crate
    // to wreck.
    d.delay = 0.1f;
    d.instantiatePrefabOnDestoy = engine::Handle<engine::Template>(wreck);
    d.doNotTransferMaterial = keepOwn;
    stepsUntilExploded(d);
    steps(10);
    ASSERT_EQ(rootsNamed("Crate"), 0);
    ASSERT_EQ(rootsNamed("Wreck"), 1);
    engine::SceneObject* w = eng().scenes().findObject("/Wreck");
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->transform().position().x, 3, 0.05f);
    // The wreck must carry the crate's very material object when the flag is off, and must not
    // when it is on.
    EXPECT_EQ(w->getComponent<engine::SpriteRenderer>()->sharedMaterial() == material, !keepOwn);
  }
}

TEST_F(DestructionTest, TransferMaterialNeedsTwoSpriteRenderers) {
  engine::SceneObject& a = eng().createObject("A");
  engine::SceneObject& b = eng().createObject("B");
  auto material = std::make_shared<engine::Material>();
  a.addComponent<engine::SpriteRenderer>().setSharedMaterial(material);
  LE::DestroyOnCollision::transferMaterial(&a, &b);  // b has none: nothing happens
  // A null source is accepted and leaves the target alone.
  LE::DestroyOnCollision::transferMaterial(nullptr, &b);
  auto& rb = b.addComponent<engine::SpriteRenderer>();
  LE::DestroyOnCollision::transferMaterial(&a, &b);
  // Compares pointers: the material is shared between the two, not copied.
  EXPECT_EQ(rb.sharedMaterial(), material);
}

TEST_F(DestructionTest, ALandingPropGoesInAPuffOfSmokeOnlyOnTheGround) {
  Assets::Code::WaterSplash::init(engine::Handle<engine::Template>(),
                                  engine::Handle<engine::Template>(*particleTemplate("Smoke")));
  floor();
  engine::SceneObject& c = crate(0, 0.2f);
  c.addComponent<LE::DestroyOnCollisionWithGround>().delay = 0.5f;
  engine::Handle<engine::SceneObject> h(c);
  // The counter belongs to the class, not to this prop, so only the difference is checked.
  const auto before = Assets::Code::WaterSplash::emitted();
  // 20 steps are 0.4 s, less than the 0.5 s delay even if the crate landed at once. With the next
  // 40 the total is 1.2 s, which leaves 0.7 s for the fall.
  steps(20);
  EXPECT_TRUE(h.alive());
  steps(40);
  EXPECT_FALSE(h.alive());
  EXPECT_EQ(Assets::Code::WaterSplash::emitted(), before + 1);
}

TEST_F(DestructionTest, ABarrelBurstsWhenEnabledAndHidesATenthOfASecondLater) {
  engine::SceneObject& o = eng().createObject("Barrel");
  auto& sprite = o.addComponent<engine::SpriteRenderer>();
  auto& fx = eng().createObject("Fire").addComponent<engine::ParticleSystem>();
  // Neither the system's own start nor the first steps may set the fire going, otherwise
  // isPlaying() would say nothing about the barrel.
  fx.main.playOnAwake = false;
  fx.stop();
  fx.stop();
  auto& barrel = o.addComponent<LE::ExplosiveBarrel>();
  // Kept disabled while its handles are filled in, because enabling it is what triggers the burst.
  barrel.setEnabled(false);
  barrel.renderer = engine::Handle<engine::Renderer>(sprite);
  barrel.particles = engine::Handle<engine::ParticleSystem>(fx);
  steps(5);
  EXPECT_FALSE(fx.isPlaying());
  barrel.setEnabled(true);
  // Checked without a step in between: the particles start inside setEnabled(), and only the
  // hiding is delayed.
  EXPECT_TRUE(fx.isPlaying());
  // 4 steps are 0.08 s, before the 0.1 s mark; 2 more make 0.12 s, after it.
  steps(4);
  EXPECT_TRUE(sprite.enabled());
  steps(2);
  EXPECT_FALSE(sprite.enabled());
}

TEST_F(DestructionTest, SpawnRepeatedlyDropsItsCopiesOnePerDelayThenRemovesItself) {
  engine::Template& box = objectTemplate("Box");
  engine::SceneObject& o = eng().createObject("Spawner");
  o.transform().setPosition({4, 2, 0});
  auto& s = o.addComponent<LE::SpawnRepeatedly>();
  s.count = 3;
  s.prefab = engine::Handle<engine::Template>(box);
  engine::Handle<LE::SpawnRepeatedly> h(s);
  // Copies come with the step in which strictly more than one second has gathered.
  const std::pair<int, int> expected[] = {{50, 0}, {51, 1}, {100, 1}, {101, 2}, {150, 2}, {151, 3}};
  int done = 0;
  for (auto [step, copies] : expected) {
    // The table counts steps from the start, so only the difference is run. After 50 steps exactly
    // 1 s has gathered, which is not yet more than one; step 51 drops the first copy. The 0.02 s
    // left over is carried on: starting again from zero would put the second copy at step 102
    // instead of 101.
    steps(step - done);
    done = step;
    EXPECT_EQ(rootsNamed("Box"), copies) << "after step " << step;
  }
  // The spawner outlives its last copy and is found gone only after one more step.
  EXPECT_TRUE(h.alive());
  steps(1);
  EXPECT_FALSE(h.alive());
  engine::SceneObject* copy = eng().scenes().findObject("/Box");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), (engine::Vector3{4, 2, 0}));
}

TEST_F(DestructionTest, SpawnRepeatedlyWithoutATemplateRemovesItself) {
  auto& s = eng().createObject("Spawner").addComponent<LE::SpawnRepeatedly>();
  engine::Handle<LE::SpawnRepeatedly> h(s);
  // With nothing to copy it does not sit out its delay: a single step is enough for it to go.
  steps(1);
  EXPECT_FALSE(h.alive());
}

// A copy is left only while a run is playing, and never while the game closes.
TEST_F(DestructionTest, SpawnOnDestroyLeavesACopyOnlyWhileTheRunIsPlaying) {
  struct Case {
    // Whether a run is installed at all; state has no effect on the game when this is false.
    bool run;
    PlayState state;
    bool quitting;
    int copies;
  };
  const Case cases[] = {
      {true, PlayState::PLAYING, false, 1},  {true, PlayState::FINISHED, false, 0},
      {true, PlayState::REVIVING, false, 0}, {true, PlayState::ENDED, false, 0},
      {false, PlayState::PLAYING, false, 0}, {true, PlayState::PLAYING, true, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.state));
    fresh();
    FakeRun run;
    run.state = k.state;
    if (k.run) installRun(run);
    engine::Template& wreck = objectTemplate("Wreck");
    engine::SceneObject& o = eng().createObject("Bridge");
    o.transform().setPosition({1, 2, 0});
    o.transform().setEulerAngles({0, 0, 30});
    auto& s = o.addComponent<LE::SpawnOnDestroy>();
    s.prefab = engine::Handle<engine::Template>(wreck);
    steps(1);
    // Stands in for the game closing, and has to come before destroy(), as the component must
    // already know of it when its object goes.
    if (k.quitting) s.onApplicationQuit();
    o.destroy();
    steps(1);
    EXPECT_EQ(rootsNamed("Wreck"), k.copies);
    if (k.copies == 1) {
      engine::SceneObject* w = eng().scenes().findObject("/Wreck");
      EXPECT_EQ(w->transform().position(), (engine::Vector3{1, 2, 0}));
      EXPECT_NEAR(w->transform().eulerAngles().z, 30, 1e-3f);
    }
    // Takes the run away again, so that the row without a run does not meet the one installed for
    // the row before.
    noRun();
  }
}

TEST_F(DestructionTest, SmokeRunsWhileTheHitPointsAreBelowTheThreshold) {
  auto& fx = eng().createObject("Smoke").addComponent<engine::ParticleSystem>();
  fx.main.playOnAwake = false;
  fx.stop();
  auto& s = eng().createObject("Car").addComponent<LE::SpawnParticlesOnHp>();
  s.ParticleSystem = engine::Handle<engine::ParticleSystem>(fx);
  s.EnabledBelowHP = 2;
  // With the threshold at 2, only 1 and 0 count as below; 2 itself does not. The values go up and
  // down so that the smoke has to stop as well as start.
  const std::pair<std::uint32_t, bool> hits[] = {{3, false}, {1, true}, {2, false}, {0, true}};
  for (auto [hp, smoking] : hits) {
    s.onHpChanged(hp);
    EXPECT_EQ(fx.isEmitting(), smoking) << hp;
  }
  // The hit points are unsigned. Converted to the same type, -1 would become 4294967295 and even 0
  // would lie below it, so the sign has to be respected.
  s.EnabledBelowHP = -1;  // a negative threshold never smokes, even at 0
  s.onHpChanged(0);
  EXPECT_FALSE(fx.isEmitting());
}

TEST_F(DestructionTest, BrokenSpritePiecesPassTheirLayerToTheirFirstChildWhileEnabled) {
  engine::SceneObject& o = eng().createObject("Vase");
  auto& sprite = o.addComponent<LE::BreakableSprite>();
  auto& fix = o.addComponent<LE::ShatterSetLayer>();
  // Adding the component is enough to subscribe it, exactly once.
  EXPECT_EQ(sprite.endSplitListenerCount(), 1u);
  engine::SceneObject& piece = eng().createObject("Piece");
  piece.setLayer(kTerrain);
  engine::SceneObject& drawn = eng().createObject("Drawn");
  drawn.transform().setParent(&piece.transform(), false);
  engine::SceneObject& bare = eng().createObject("Bare");
  bare.setLayer(kTerrain);
  // The piece without a child comes first, so it must be skipped without ending the pass over the
  // others.
  sprite.endSplit({&bare, &piece});
  EXPECT_EQ(drawn.layer(), kTerrain);

  fix.setEnabled(false);
  // Disabling unsubscribes. The layer is then set back to 0, so that a listener still at work
  // would show by changing it again.
  EXPECT_EQ(sprite.endSplitListenerCount(), 0u);
  drawn.setLayer(0);
  sprite.endSplit({&piece});
  EXPECT_EQ(drawn.layer(), 0);
}

TEST_F(DestructionTest, DontDestroyKeepsItsObjectAcrossSceneLoads) {
  engine::SceneObject& o = eng().createObject("Keeper");
  o.addComponent<LE::DontDestroy>();
  EXPECT_TRUE(o.survivesSceneLoads());
  engine::SceneObject& gone = eng().createObject("Gone");
  engine::Handle<engine::SceneObject> h(gone);
  // A null object is accepted by destroySafe(), and the real one is checked after a step.
  LE::ReenableOnChange::destroySafe(&gone);
  LE::ReenableOnChange::destroySafe(nullptr);
  steps(1);
  EXPECT_FALSE(h.alive());
}

}  // namespace
