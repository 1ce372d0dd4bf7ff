// The small physics helpers: speed settings swapped in and out, the enemy pass-through's frame counts, the
// braking routine that never speeds a body up, the teleport that takes only car bodies, and the cargo box.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Assets/Code/Cars/CarPhysicsUtilities.hpp"
#include "Assets/Code/Cars/CarSpeedParameters.hpp"
#include "CarWorld.hpp"
#include "engine/physics/BoxCollider2D.hpp"

using namespace cars_test;

namespace {

// Hosts a routine.
class Host : public engine::Component {};

TEST(CarPhysicsUtilities, SpeedParametersRoundTrip) {
  engine::Engine e;
  auto& car = e.createObject("car").addComponent<C::Car>();
  const auto saved = C::CarSpeedParameters::from(car);
  const C::CarSpeedParameters turbo{30, 2500, 90, 200, 5, {1, 2}};
  turbo.apply(car);
  EXPECT_EQ(C::CarSpeedParameters::from(car), turbo);
  EXPECT_FLOAT_EQ(car.wheelForce(), 90);
  saved.apply(car);
  EXPECT_EQ(C::CarSpeedParameters::from(car), saved);
}

TEST(CarPhysicsUtilities, EnemyDisablerCountsConsecutiveSteps) {
  engine::Engine e;
  auto& d = e.createObject("d").addComponent<C::CollisionWithEnemyDisabler>();
  d.collisionFrames = 3;
  d.disabledFrames = 2;
  // (body touches, triggers touch) per step -> disabled after it
  const std::vector<std::pair<std::pair<bool, bool>, bool>> steps = {
      {{true, false}, false}, {{true, false}, false}, {{false, false}, false},  // a free step restarts
      {{true, false}, false}, {{true, false}, false}, {{true, false}, true},    // the third in a row
      {{true, true}, true},   {{true, true}, true},                             // still inside a rival
      {{false, false}, false}};
  int i = 0;
  for (const auto& [touch, disabled] : steps) {
    d.step(touch.first, touch.second);
    EXPECT_EQ(d.disabled(), disabled) << "step " << i++;
  }
}

TEST(CarPhysicsUtilities, BrakeRoutineNeverSpeedsABodyUp) {
  for (float vx : {10.0f, -10.0f}) {
    CarWorld w;
    auto& o = w.scene->createObject("body");
    auto& b = o.addComponent<engine::Rigidbody2D>();
    b.setGravityScale(0);
    b.setVelocity({vx, 3});
    auto r = o.addComponent<Host>().startRoutine(C::RigidBody2DUtils::breakRoutineV2(&b, 1.0f));
    w.steps(26);  // half way
    EXPECT_NEAR(std::fabs(b.velocity().x), 5, 0.5f);
    EXPECT_EQ(b.velocity().x > 0, vx > 0) << "keeps its sign";
    EXPECT_FLOAT_EQ(b.velocity().y, 3);
    b.setVelocity({vx > 0 ? 1.0f : -1.0f, 3});  // slower than the limit: kept
    w.steps(5);
    EXPECT_FLOAT_EQ(std::fabs(b.velocity().x), 1);
    w.steps(30);
    EXPECT_TRUE(r->finished());
  }
}

TEST(CarPhysicsUtilities, TeleportTakesOnlyCarBodies) {
  for (int layer : {C::CarLayers::Body, C::CarLayers::Wheel}) {
    CarWorld w;
    auto& target = w.scene->createObject("target");
    target.transform().setPosition({50, 5, 0});
    auto& gate = w.scene->createObject("gate");
    gate.addComponent<engine::BoxCollider2D>().setIsTrigger(true);
    auto& tp = gate.addComponent<C::CarTeleport>();
    tp.target = &target.transform();
    auto& body = w.scene->createObject("car");
    body.setLayer(layer);
    body.transform().setPosition({0, 0.2f, 0});
    auto& rb = body.addComponent<engine::Rigidbody2D>();
    rb.setGravityScale(0);
    rb.setVelocity({1, 0});
    body.addComponent<engine::BoxCollider2D>().setSize({0.5f, 0.5f});
    w.steps(3);
    EXPECT_EQ(rb.position().x > 40, layer == C::CarLayers::Body) << layer;
    EXPECT_NEAR(rb.velocity().x, 1, 1e-4f) << "without setVelocityTo the car keeps its velocity";
  }
}

TEST(CarPhysicsUtilities, CargoFallsAndStaysInsideItsBox) {
  engine::Engine e;
  auto& parent = e.createObject("truck");
  auto& cargoObj = e.createObject("cargo");
  cargoObj.transform().setParent(&parent.transform(), false);
  auto& cargo = cargoObj.addComponent<C::CarCargo>();
  cargo.collisionBox = {0, 0, 4, 2};  // centre (0, 0): floor at -1 + 0.5
  e.tick(0.02f);
  for (int i = 0; i < 100; ++i) cargo.step(0.02f);
  EXPECT_NEAR(cargoObj.transform().localPosition().y, -0.5f, 1e-5f);
  EXPECT_EQ(cargo.velocity, (engine::Vector2{0, 0})) << "resting on the floor";
  parent.transform().setEulerAngles({0, 0, 30});  // tilted: slides within the box, never outside
  for (int i = 0; i < 200; ++i) cargo.step(0.02f);
  EXPECT_GE(cargoObj.transform().localPosition().x, -1.5f - 1e-4f);
  EXPECT_LE(cargoObj.transform().localPosition().x, 1.5f + 1e-4f);
  EXPECT_GE(cargoObj.transform().localPosition().y, -0.5f - 1e-4f);
}

// The tilt pushes only while the body turns slower than the limit (150 deg/s) in the tilt's direction: at
// exactly the limit it no longer pushes, either way.
TEST(CarPhysicsUtilities, TiltTorqueStopsAtExactlyTheTurnLimit) {
  struct Row {
    float degreesPerSecond;
    float tilt;
    bool pushes;
  };
  const std::vector<Row> rows = {{149, 1, true},   {150, 1, false},   {151, 1, false},   {-150, 1, true},
                                 {-149, -1, true}, {-150, -1, false}, {-151, -1, false}, {150, -1, true}};
  for (const auto& r : rows) {
    CarWorld w;
    auto& o = w.scene->createObject("body");
    o.addComponent<engine::BoxCollider2D>();  // a body without a shape has no inertia to turn
    auto& b = o.addComponent<engine::Rigidbody2D>();
    b.setGravityScale(0);
    b.setAngularDrag(0);
    w.steps(1);
    b.setAngularVelocity(r.degreesPerSecond);
    C::BaseCar::handleTilt(r.tilt, 50, 150, b, true, true);
    w.steps(1);
    const float gained = (b.angularVelocity() - r.degreesPerSecond) * r.tilt;
    if (r.pushes) {
      EXPECT_GT(gained, 1.0f) << r.degreesPerSecond << " deg/s, tilt " << r.tilt;
    } else {
      EXPECT_NEAR(gained, 0.0f, 1e-3f) << r.degreesPerSecond << " deg/s, tilt " << r.tilt;
    }
  }
}

}  // namespace
