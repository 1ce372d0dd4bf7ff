// One physics step of a car on a 2,000-segment terrain, a 20-plank hinge bridge and a few boxes: through the
// engine's physics module, and the same world stepped through Box2D directly. Both run the same number of
// steps from the same start, so they pass through the same states (the car keeps driving).

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"

namespace {

constexpr float kDt = 0.02f;
// At 0.02 s a step this covers 60 s of driving.
constexpr int kSteps = 3000;
constexpr int kSegments = 2000;
constexpr int kPlanks = 20;
constexpr int kBoxes = 5;
constexpr float kGravity = -15.0f;
constexpr float kWheelTorque = 30.0f;
constexpr float kMotorSpeedDeg = -900.0f;

// The long wave repeats about every 126 units and the short one about every 20; together they stay
// within 2.4 of zero. At x = 0 the height is 0, which is where the car starts.
float terrainY(float x) {
  return 2.0f * std::sin(x * 0.05f) + 0.4f * std::sin(x * 0.31f);
}

std::vector<b2Vec2> terrainPoints() {
  std::vector<b2Vec2> pts;
  // The bound is inclusive because 2,000 segments need 2,001 points; at 0.5 apart they run from x
  // = -10 to x = 990.
  for (int i = 0; i <= kSegments; ++i) {
    const float x = -10.0f + 0.5f * static_cast<float>(i);
    pts.push_back({x, terrainY(x)});
  }
  return pts;
}

// Planks are 1 wide and 1 apart, so they meet edge to edge: centres go from -59.5 to -40.5 and the
// bridge spans -60 to -40, clear of the terrain's left end at -10.
float plankX(int i) {
  return -60.0f + 0.5f + static_cast<float>(i);
}
constexpr float kBridgeY = 5.0f;

// --- through the engine ----------------------------------------------------------------------------------

// Stands for the game's collision observers on the car's bodies.
struct ContactCounter : engine::Component {
  // Enter and stay notices share one tally, so a lasting contact keeps adding to it.
  int count = 0;
  void onCollisionEnter2D(const engine::Collision2D&) override { ++count; }
  void onCollisionStay2D(const engine::Collision2D&) override { ++count; }
};

struct EngineWorld {
  engine::Engine engine;
  engine::PhysicsScene2D* phys = nullptr;
  engine::PhysicsMaterial2D rubber{"Rubber", 0.9f, 0.0f};
  engine::Rigidbody2D* car = nullptr;

  EngineWorld() {
    using namespace engine;
    phys = &PhysicsScene2D::of(engine);
    phys->setGravity({0.0f, kGravity});
    Scene& scene = engine.scenes().createScene("Bench");

    SceneObject& ground = scene.createObject("Terrain");
    std::vector<Vector2> pts;
    // Listed left to right: the chain holds what lies above it.
    for (const b2Vec2& p : terrainPoints()) pts.push_back({p.x, p.y});
    ground.addComponent<ChainCollider2D>().setPoints(pts);

    Rigidbody2D* previous = nullptr;
    for (int i = 0; i < kPlanks; ++i) {
      SceneObject& plank = scene.createObject("Plank");
      plank.transform().setPosition({plankX(i), kBridgeY, 0.0f});
      auto& rb = plank.addComponent<Rigidbody2D>();
      plank.addComponent<BoxCollider2D>().setSize({1.0f, 0.2f});
      auto& hinge = plank.addComponent<HingeJoint2D>();
      hinge.setAnchor({-0.5f, 0.0f});
      // The first plank has no predecessor and passes null; its counterpart in RawWorld is hinged
      // to a static body at the same spot.
      hinge.setConnectedBody(previous);
      // The last plank gets a second hinge on its right end, at x = -40, so that the bridge is
      // held at both ends.
      if (i == kPlanks - 1) plank.addComponent<HingeJoint2D>().setAnchor({0.5f, 0.0f});
      previous = &rb;
    }
    for (int i = 0; i < kBoxes; ++i) {
      SceneObject& box = scene.createObject("Box");
      // The boxes start at x = -56, -53, -50, -47 and -44, all above the bridge, and drop onto it.
      box.transform().setPosition({-56.0f + 3.0f * static_cast<float>(i), kBridgeY + 2.0f, 0.0f});
      box.addComponent<Rigidbody2D>();
      box.addComponent<BoxCollider2D>();
    }

    SceneObject& chassis = scene.createObject("Chassis");
    chassis.transform().setPosition({0.0f, terrainY(0.0f) + 1.2f, 0.0f});
    auto& body = chassis.addComponent<Rigidbody2D>();
    car = &body;
    body.setMass(8.0f);
    body.setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    chassis.addComponent<BoxCollider2D>().setSize({2.4f, 0.5f});
    chassis.addComponent<ContactCounter>();
    for (float side : {-0.8f, 0.8f}) {
      SceneObject& wheel = scene.createObject("Wheel");
      wheel.transform().setPosition({side, terrainY(0.0f) + 0.85f, 0.0f});
      auto& wb = wheel.addComponent<Rigidbody2D>();
      wb.setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
      auto& circle = wheel.addComponent<CircleCollider2D>();
      circle.setRadius(0.4f);
      circle.setSharedMaterial(&rubber);
      wheel.addComponent<ContactCounter>();
      auto& joint = chassis.addComponent<WheelJoint2D>();
      // The chassis sits at 1.2 and the wheels at 0.85 above the ground, so -0.35 puts the anchor
      // on the wheel's centre. Moving either height means changing this offset as well.
      joint.setAnchor({side, -0.35f});
      // The values match RawWorld's wheel joint: damping ratio 0.7, frequency 4, and 90 degrees
      // for its vertical axis.
      joint.setSuspension({0.7f, 4.0f, 90.0f});
      joint.setConnectedBody(&wb);
      joint.setUseMotor(true);
      joint.setMotor({kMotorSpeedDeg, kWheelTorque});
    }
  }
};

// --- through Box2D directly --------------------------------------------------------------------------------

struct RawWorld {
  b2World world{b2Vec2(0.0f, kGravity)};
  b2Body* car = nullptr;

  b2Body* dynamicBox(b2Vec2 at, float hx, float hy, float mass, bool bullet = false) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position = at;
    bd.angularDamping = 0.05f;
    bd.bullet = bullet;
    b2Body* b = world.CreateBody(&bd);
    b2PolygonShape s;
    s.SetAsBox(hx, hy);
    b2FixtureDef fd;
    fd.shape = &s;
    // Box2D derives mass from density and area, and a box with half extents hx and hy has area 4 *
    // hx * hy. The chassis, 1.2 by 0.25, has area 1.2, so a mass of 8 needs a density of about
    // 6.67.
    fd.density = mass / (4.0f * hx * hy);
    fd.friction = 0.4f;
    b->CreateFixture(&fd);
    return b;
  }

  RawWorld() {
    const b2BodyDef staticDef;
    b2Body* ground = world.CreateBody(&staticDef);
    std::vector<b2Vec2> pts = terrainPoints();
    std::vector<b2Vec2> reversed(pts.rbegin(), pts.rend());  // solid side up, as the engine builds it
    b2ChainShape chain;
    // The chain needs a neighbour beyond each end to smooth collisions there. Each is the end
    // point carried on by its last segment: the first point is x = 990 and the second 989.5, so
    // this one lies at 990.5.
    const b2Vec2 prev = reversed.front() + (reversed.front() - reversed[1]);
    const b2Vec2 next = reversed.back() + (reversed.back() - reversed[reversed.size() - 2]);
    chain.CreateChain(reversed.data(), static_cast<int32>(reversed.size()), prev, next);
    b2FixtureDef cf;
    cf.shape = &chain;
    cf.friction = 0.4f;
    ground->CreateFixture(&cf);

    // A static body without fixtures gives the bridge ends something to hang from and collides
    // with nothing.
    b2Body* anchor = world.CreateBody(&staticDef);
    b2Body* previous = anchor;
    for (int i = 0; i < kPlanks; ++i) {
      b2Body* plank = dynamicBox({plankX(i), kBridgeY}, 0.5f, 0.1f, 1.0f);
      b2RevoluteJointDef jd;
      // Initialize turns the world point into local anchors from the bodies' current positions, so
      // both have to be placed before the joint is made.
      jd.Initialize(plank, previous, {plankX(i) - 0.5f, kBridgeY});
      world.CreateJoint(&jd);
      if (i == kPlanks - 1) {
        b2RevoluteJointDef end;
        end.Initialize(plank, anchor, {plankX(i) + 0.5f, kBridgeY});
        world.CreateJoint(&end);
      }
      previous = plank;
    }
    for (int i = 0; i < kBoxes; ++i)
      dynamicBox({-56.0f + 3.0f * static_cast<float>(i), kBridgeY + 2.0f}, 0.5f, 0.5f, 1.0f);

    b2Body* chassis = dynamicBox({0.0f, terrainY(0.0f) + 1.2f}, 1.2f, 0.25f, 8.0f, true);
    car = chassis;
    for (float side : {-0.8f, 0.8f}) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position = {side, terrainY(0.0f) + 0.85f};
      bd.angularDamping = 0.05f;
      bd.bullet = true;
      b2Body* wheel = world.CreateBody(&bd);
      b2CircleShape c;
      c.m_radius = 0.4f;
      b2FixtureDef fd;
      fd.shape = &c;
      // 0.16 is the radius 0.4 squared, so the density gives the wheel a mass of 1; a new radius
      // has to be changed here too.
      fd.density = 1.0f / (b2_pi * 0.16f);
      fd.friction = 0.9f;
      wheel->CreateFixture(&fd);
      b2WheelJointDef wd;
      wd.Initialize(chassis, wheel, {side, terrainY(0.0f) + 0.85f}, {0.0f, 1.0f});
      // The stiffness is worked out from the masses of both bodies, so the wheel's fixture has to
      // exist by now. With masses 8 and 1 the effective mass is 8/9.
      b2LinearStiffness(wd.stiffness, wd.damping, 4.0f, 0.7f, chassis, wheel);
      wd.enableMotor = true;
      // Box2D takes radians per second: -900 degrees becomes about -15.7, or two and a half turns
      // a second.
      wd.motorSpeed = kMotorSpeedDeg * b2_pi / 180.0f;
      wd.maxMotorTorque = kWheelTorque;
      world.CreateJoint(&wd);
    }
  }
};

void BM_EngineStep(benchmark::State& state) {
  auto w = std::make_unique<EngineWorld>();
  // Only the physics module is advanced, not a whole engine tick, which keeps other per-frame work
  // out of the comparison.
  for (auto _ : state) w->phys->simulate(kDt);
  // Where the car got to, to compare the two worlds' runs.
  state.counters["car_x"] = w->car->position().x;
}

void BM_Box2DStep(benchmark::State& state) {
  auto w = std::make_unique<RawWorld>();
  // Eight velocity and three position iterations are the solver's work per step; changing them
  // alters both the cost and the path the car takes.
  for (auto _ : state) w->world.Step(kDt, 8, 3);
  state.counters["car_x"] = w->car->GetPosition().x;
}

}  // namespace

// Each repetition calls the function again and so builds a fresh world, which makes all five cover
// the same 3,000 steps; only their aggregates are printed.
BENCHMARK(BM_Box2DStep)
    ->Iterations(kSteps)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineStep)
    ->Iterations(kSteps)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
