// Water: float points settle where buoyancy balances their weight, splash once per entry after more than
// five dry steps, rely on queries that start inside a collider reporting it; splash particle counts and
// pools; the water-body mesh following the water's top.

#include <gtest/gtest.h>

#include <cmath>

#include "Assets/Code/Water/WaterFloatBoat.hpp"
#include "Assets/Code/Water/WaterFloatSimple.hpp"
#include "Assets/Code/Water/WaterMeshGenerator.hpp"
#include "Assets/Code/Water/WaterSplash.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "GroundFixture.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace {

using namespace ground_test;
using Assets::Code::WaterFloatBoat;
using Assets::Code::WaterFloatSimple;
using Assets::Code::WaterMeshGenerator;
using Assets::Code::WaterSplash;

class WaterTest : public GroundFixture {};

TEST_F(WaterTest, AFloatPointSettlesWhereBuoyancyCarriesItsWeight) {
  // Buoyancy g x coef x depth against weight g x mass: depth = mass / coef. With radius 0.5 the probe runs
  // from 0.5 above the float point over 1 unit, so the float point rests 0.5 - depth above the surface (y 0).
  struct Case {
    float mass, coef;
  };
  for (const Case c : {Case{0.25f, 1}, Case{0.5f, 1}, Case{0.75f, 1}, Case{0.5f, 2}}) {
    SCOPED_TRACE(testing::Message() << "mass " << c.mass << " coef " << c.coef);
    fresh();
    water({0, -5}, {40, 10});
    auto& f = floater<WaterFloatSimple>({0, 1.5f}, c.mass);
    f.buoyancyCoef = c.coef;
    f.dragCoef = 2;
    steps(1500);
    const float depth = c.mass / c.coef;
    auto* body = f.sceneObject().transform().parent()->sceneObject().getComponent<engine::Rigidbody2D>();
    EXPECT_NEAR(f.transform().position().y, 0.5f - depth, 0.01f);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.02f);
    EXPECT_TRUE(f.lastForces().found);
    EXPECT_NEAR(f.lastForces().depth, depth, 0.01f);
    EXPECT_NEAR(f.lastForces().buoyancy.y, 15.0f * c.coef * depth, 0.15f);
  }
}

TEST_F(WaterTest, ABoatFloatPointSettlesToo) {
  water({0, -5}, {40, 10});
  // A 1 x 1 box: a = 1, probe from 0.5 above over 1 unit, as for the circle.
  auto& f = floater<WaterFloatBoat>({0, 1.5f}, 0.5f, 0.5f, false);
  f.dragCoef = 2;
  f.useAdvancedDrag = false;
  steps(1500);
  EXPECT_NEAR(f.transform().position().y, 0.0f, 0.01f);
  EXPECT_TRUE(f.inWater().value());
  // Lifted out: dry at the next step.
  auto* body = f.sceneObject().transform().parent()->sceneObject().getComponent<engine::Rigidbody2D>();
  body->setPosition({0, 10});
  body->setGravityScale(0);
  body->setVelocity({0, 0});
  steps(3);
  EXPECT_FALSE(f.inWater().value());
}

TEST_F(WaterTest, ASplashComesOncePerEntryAfterMoreThanFiveDrySteps) {
  WaterSplash::init(engine::Handle<engine::Template>(particleTemplate("Splash").get()),
                    engine::Handle<engine::Template>(particleTemplate("Smoke").get()));
  water({0, -5}, {40, 10});
  // At rest where it floats (mass 0.5: the float point at the surface), strongly braked so it stays in.
  auto& f = floater<WaterFloatSimple>({0, 0}, 0.5f);
  f.dragCoef = 3;
  auto* body = f.sceneObject().transform().parent()->sceneObject().getComponent<engine::Rigidbody2D>();
  int splashes = 0;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  f.splash()->subscribe(tracker, [&](const engine::Handle<engine::Collider2D>& c) {
    ++splashes;
    EXPECT_EQ(c->sceneObject().layer(), kWater);
  });
  // Starting in water: no splash.
  steps(20);
  EXPECT_EQ(splashes, 0);
  std::uint64_t emitted = WaterSplash::emitted();
  struct Case {
    int dry;
    bool splash;
  };
  for (const Case c : {Case{5, false}, Case{6, true}, Case{12, true}, Case{1, false}}) {
    SCOPED_TRACE(c.dry);
    const int before = splashes;
    body->setPosition({0, 10});
    body->setVelocity({0, 0});
    steps(c.dry);
    // A step is booked at the start of the next one, so the last dry step is not counted yet.
    EXPECT_EQ(f.noWaterFrames, c.dry - 1);
    // Back in, moving down fast enough for a splash of more than four particles.
    body->setPosition({0, 0.3f});
    body->setVelocity({0, -5});
    steps(1);
    steps(60);  // staying in water makes no more
    EXPECT_EQ(splashes - before, c.splash ? 1 : 0);
    EXPECT_EQ(WaterSplash::emitted() - emitted, c.splash ? 1u : 0u);
    emitted = WaterSplash::emitted();
  }
}

TEST_F(WaterTest, AFullySubmergedProbeReliesOnQueriesStartingInColliders) {
  // The float point lies 3 units under the surface, so its probe starts inside the water collider.
  struct Case {
    bool startInColliders;
    bool found;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.startInColliders);
    fresh();
    engine::Physics2D::setQueriesStartInColliders(c.startInColliders);
    water({0, -5}, {40, 10});
    auto& f = floater<WaterFloatSimple>({0, -3}, 0.5f);
    f.sceneObject().transform().parent()->sceneObject().getComponent<engine::Rigidbody2D>()->setGravityScale(
        0);
    steps(2);
    EXPECT_EQ(f.lastForces().found, c.found);
    if (c.found) {
      EXPECT_FLOAT_EQ(f.lastForces().depth, 1.0f);
      EXPECT_FLOAT_EQ(f.lastForces().buoyancy.y, 15.0f);
    }
  }
}

TEST_F(WaterTest, OnlyWaterTriggersCountForTheSimpleFloatPoint) {
  // A trigger on another layer overlaps, and the water is far below: dry steps keep counting.
  engine::SceneObject& other = eng().createObject("Zone");
  other.addComponent<engine::BoxCollider2D>().setSize({10, 10});
  other.getComponent<engine::BoxCollider2D>()->setIsTrigger(true);
  auto& f = floater<WaterFloatSimple>({0, 0}, 0.5f);
  f.sceneObject().transform().parent()->sceneObject().getComponent<engine::Rigidbody2D>()->setGravityScale(0);
  steps(10);
  EXPECT_EQ(f.noWaterFrames, 10);
  EXPECT_EQ(f.triggerCount, 0);
}

TEST_F(WaterTest, SplashCountsRoundHalfToEvenAndTheLastMatchingThemeEntryWins) {
  auto simple = particleTemplate("Splash");
  auto smoke = particleTemplate("Smoke");
  auto mud = particleTemplate("Mud");
  auto oil = particleTemplate("Oil");
  WaterSplash::init(engine::Handle<engine::Template>(simple.get()),
                    engine::Handle<engine::Template>(smoke.get()));
  engine::BoxCollider2D& plain = water({0, -5}, {10, 10}, "water");
  engine::BoxCollider2D& muddy = water({20, -5}, {10, 10}, "mud");
  struct Case {
    float strength;
    std::int32_t count;
  };
  // Default pool: ten per unit of strength.
  for (const Case c : {Case{0.5f, 5}, Case{0.4f, 4}, Case{0.45f, 4}, Case{0.55f, 6}}) {
    const auto choice = WaterSplash::choose(plain, c.strength);
    EXPECT_EQ(choice.count, c.count) << c.strength;
    EXPECT_EQ(choice.pool, WaterSplash::simpleSplashPool());
  }
  // Two entries match "mud": the later one's pool and multiplier.
  WaterSplash::initWorld({{"mud", engine::Handle<engine::Template>(mud.get()), 3.0f},
                          {"mud", engine::Handle<engine::Template>(oil.get()), 1.0f}});
  for (const Case c : {Case{4.5f, 4}, Case{5.5f, 6}, Case{2.5f, 2}}) {
    const auto choice = WaterSplash::choose(muddy, c.strength);
    EXPECT_EQ(choice.count, c.count) << c.strength;
    EXPECT_EQ(choice.pool->name(), "Splash pool");
  }
  const auto oilPool = WaterSplash::choose(muddy, 1).pool;
  EXPECT_EQ(WaterSplash::choose(plain, 1).pool, WaterSplash::simpleSplashPool());
  // A later level with the same template reuses its pool.
  WaterSplash::initWorld({{"mud", engine::Handle<engine::Template>(oil.get()), 1.0f}});
  EXPECT_EQ(WaterSplash::choose(muddy, 1).pool, oilPool);
  // No theme entries: the default pool again.
  WaterSplash::initWorld({});
  EXPECT_EQ(WaterSplash::choose(muddy, 1).pool, WaterSplash::simpleSplashPool());

  // 4 particles make no splash; 5 do, on the pool object's particle system.
  WaterSplash::splash(plain, {1, 2, 0}, 0.4f);
  EXPECT_EQ(WaterSplash::emitted(), 0u);
  WaterSplash::splash(plain, {1, 2, 0}, 0.5f);
  WaterSplash::smoke({3, 0, 0});
  EXPECT_EQ(WaterSplash::emitted(), 2u);
  auto systems = eng().scenes().findComponentsOfType<engine::ParticleSystem>();
  int particles = 0;
  for (auto* ps : systems) particles += ps->particleCount();
  EXPECT_EQ(particles, 10);
  // The borrowed objects go back to their pools after 5 s of game time.
  EXPECT_EQ(WaterSplash::simpleSplashPool()->freeCount(), 0u);
  steps(240);
  EXPECT_EQ(WaterSplash::simpleSplashPool()->freeCount(), 0u);
  steps(20);
  EXPECT_EQ(WaterSplash::simpleSplashPool()->freeCount(), 1u);
  EXPECT_EQ(WaterSplash::smokePool()->freeCount(), 1u);
}

// The water body: markers under the generator, water boxes on the "Water" layer.
class WaterMeshTest : public GroundFixture {
 protected:
  WaterMeshGenerator& generator(engine::Vector3 s, engine::Vector3 e, engine::Vector3 s2,
                                engine::Vector3 e2) {
    engine::SceneObject& o = eng().createObject("Water mesh");
    auto& g = o.addComponent<WaterMeshGenerator>();
    auto marker = [&](const char* name, engine::Vector3 at) {
      engine::SceneObject& m = eng().createObject(name);
      m.transform().setParent(&o.transform(), false);
      m.transform().setLocalPosition(at);
      return engine::Handle<engine::Transform>(&m.transform());
    };
    g.startPoint = marker("start", s);
    g.endPoint = marker("end", e);
    g.startPoint2 = marker("start2", s2);
    g.endPoint2 = marker("end2", e2);
    return g;
  }
};

TEST_F(WaterMeshTest, FlatWaterKeepsOnlyTheEndsOfItsFrontEdge) {
  water({0, -5}, {40, 10});
  auto& g = generator({-8, 0, 0}, {8, 0, 0}, {-8, 0, 5}, {8, 0, 5});
  steps(1);
  const auto& mesh = g.mesh();
  ASSERT_NE(mesh, nullptr);
  // Two kept samples, rows = ceil(5 / 1) + 1 = 6: two columns of 7 vertices, 6 quads.
  EXPECT_EQ(mesh->vertexCount(), 14);
  EXPECT_EQ(mesh->triangles().size(), 36u);
  EXPECT_FLOAT_EQ(mesh->vertices()[0].y, -10.0f) << "the surface lowered by lowerTerrain";
  EXPECT_FLOAT_EQ(mesh->vertices()[0].x, -8.0f);
  EXPECT_FLOAT_EQ(mesh->vertices()[7].x, 8.0f);
  EXPECT_FLOAT_EQ(mesh->uv()[13].x, 16.0f);
  EXPECT_FLOAT_EQ(mesh->uv()[13].y, 5.0f);
  EXPECT_EQ(g.sceneObject().getComponent<engine::MeshFilter>()->sharedMesh(), mesh);
  EXPECT_NE(g.sceneObject().getComponent<engine::MeshRenderer>(), nullptr);
}

TEST_F(WaterMeshTest, TheFrontEdgeFollowsStepsInTheWaterAndTheQuadIsOptional) {
  water({-5, -5}, {10, 10});  // top at 0 for x in -10..0
  water({5, -4}, {10, 10});   // top at 1 for x in 0..10
  auto& g = generator({-8, 0, 0}, {8, 0, 0}, {-8, 0, 5}, {8, 0, 5});
  g.lowerTerrain = 0;
  engine::SceneObject& s3 = eng().createObject("start3");
  s3.transform().setParent(&g.transform(), false);
  s3.transform().setLocalPosition({-8, 0, 9});
  engine::SceneObject& e3 = eng().createObject("end3");
  e3.transform().setParent(&g.transform(), false);
  e3.transform().setLocalPosition({8, 0, 9});
  g.startPoint3 = engine::Handle<engine::Transform>(&s3.transform());
  g.endPoint3 = engine::Handle<engine::Transform>(&e3.transform());
  steps(1);
  const auto& v = g.mesh()->vertices();
  // 19 samples 16/18 apart: the edge turns where the step is, so more than two are kept; the heights are
  // the two tops.
  const int body = g.mesh()->vertexCount() - 4;
  ASSERT_GT(body, 14);
  ASSERT_EQ(body % 7, 0);
  for (int i = 0; i < body; i += 7)
    EXPECT_TRUE(std::fabs(v[i].y) < 1e-4f || std::fabs(v[i].y - 1) < 1e-4f) << v[i].y;
  EXPECT_NEAR(v[0].y, 0.0f, 1e-4f);
  EXPECT_NEAR(v[static_cast<std::size_t>(body - 7)].y, 1.0f, 1e-4f);
  // The flat quad: S2, S3, E2, E3 and two triangles at the end.
  EXPECT_EQ(v[static_cast<std::size_t>(body + 1)], engine::Vector3(-8, 0, 9));
  const auto& t = g.mesh()->triangles();
  EXPECT_EQ(std::vector<int>(t.end() - 6, t.end()),
            (std::vector<int>{body, body + 1, body + 2, body + 1, body + 3, body + 2}));
}

TEST_F(WaterMeshTest, TheProbeTakesTheLowestTopSurfaceAndKeepsTheHeightWithoutWater) {
  auto& g = generator({-8, 0, 0}, {8, 0, 0}, {-8, 0, 5}, {8, 0, 5});
  g.transform().setPosition({0, 0.5f, 0});
  g.transformY = 0.5f;
  water({0, -5}, {40, 10});  // top at 0
  water({0, 4}, {4, 2});     // a floating box, top 5, bottom 3
  steps(1);
  engine::Physics2D::setQueriesStartInColliders(false);
  EXPECT_NEAR(g.getY({0, 0, 0}), -0.5f, 1e-5f) << "the lower top wins, less the object's height";
  EXPECT_NEAR(g.getY({6, 0, 0}), -0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(g.getY({30, 2, 0}), 2.0f) << "no water: the unprobed height";
}

TEST_F(WaterMeshTest, AWaterBodyAwayFromTheOriginTakesTheSurfaceUnderIt) {
  water({0, -5}, {40, 10});    // top at 0 under the origin
  water({100, -2}, {40, 10});  // top at 3 under the body
  auto& g = generator({-8, 0, 0}, {8, 0, 0}, {-8, 0, 5}, {8, 0, 5});
  g.transform().setPosition({100, 1, 0});
  g.lowerTerrain = 0;
  steps(1);
  ASSERT_NE(g.mesh(), nullptr);
  // The mesh is local: the top at 3 sits 2 above the object.
  EXPECT_NEAR(g.mesh()->vertices()[0].y, 2.0f, 1e-4f);
  EXPECT_NEAR(g.mesh()->vertices()[7].y, 2.0f, 1e-4f);
}

TEST_F(WaterMeshTest, BuildingRestoresTheQuerySettingItFound) {
  water({0, -5}, {40, 10});
  for (const bool before : {false, true}) {
    engine::Physics2D::setQueriesStartInColliders(before);
    auto& g = generator({-8, 0, 0}, {8, 0, 0}, {-8, 0, 5}, {8, 0, 5});
    steps(1);
    EXPECT_NE(g.mesh(), nullptr);
    EXPECT_EQ(engine::Physics2D::queriesStartInColliders(), before);
  }
}

TEST_F(WaterMeshTest, BadIntervalsBuildNothingAndSaySo) {
  auto& g = generator({-8, 0, 0}, {8, 0, 0}, {-8, 0, 5}, {8, 0, 5});
  g.intervalX = 0;
  steps(1);
  EXPECT_EQ(g.mesh(), nullptr);
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "give no usable sample count"));
}

}  // namespace

namespace {

// A main scene that names no splash or smoke template: water stays quiet instead of failing at the first
// splash.
TEST_F(WaterTest, MissingSplashAndSmokeTemplatesMakeNoPoolsAndNoErrors) {
  WaterSplash::init({}, {});
  engine::BoxCollider2D& plain = water({0, -5}, {10, 10}, "water");
  EXPECT_EQ(WaterSplash::choose(plain, 1).pool, nullptr);
  EXPECT_NO_THROW(WaterSplash::splash(plain, {1, 2, 0}, 2.0f));
  EXPECT_NO_THROW(WaterSplash::smoke({1, 2, 0}));
  EXPECT_EQ(WaterSplash::emitted(), 0u);
}

}  // namespace
