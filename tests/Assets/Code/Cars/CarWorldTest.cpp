// The demo car in a real Box2D world: driving on flat ground and up a slope, flipping over on a ramp when
// tilted (and the flip counted), the growing speed cap, the flip-over rule, and two runs ending
// bit-identical.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "CarWorld.hpp"
#include "engine/physics/WheelJoint2D.hpp"

using namespace cars_test;
using DM = C::BaseCar::DriveMode;

namespace {

C::CarInput forward(int) {
  return {DM::AccelerateForward, 0};
}

TEST(CarWorld, TemplateLoadsWithBodiesJointsAndCentreOfMass) {
  CarWorld w;
  w.flatGround();
  C::Car* car = w.spawn("Cars/DemoJeep");
  ASSERT_NE(car, nullptr);
  ASSERT_NE(car->body(), nullptr);
  ASSERT_NE(car->leftWheel(), nullptr);
  ASSERT_NE(car->rightWheel(), nullptr);
  EXPECT_EQ(car->wheelJoints().size(), 2u);
  EXPECT_NEAR(car->body()->centerOfMass().y, -0.2f, 1e-5f);
  EXPECT_EQ(car->leftWheel()->collisionDetectionMode(), engine::CollisionDetectionMode2D::Continuous);
}

TEST(CarWorld, AcceleratingForwardMovesRightOnFlatGround) {
  CarWorld w;
  w.flatGround();
  C::Car* car = w.spawn("Cars/DemoJeep");
  ASSERT_NE(car, nullptr);
  w.steps(25);
  const float x0 = car->body()->position().x;
  w.driver->script = forward;
  w.steps(150);
  EXPECT_GT(car->body()->position().x, x0 + 10);
  EXPECT_GT(car->body()->velocity().x, 5);
  EXPECT_LE(car->body()->velocity().magnitude(), car->maxSpeed() + 1.5f) << "the cap holds";
  EXPECT_FALSE(car->flippedOver);
  EXPECT_FALSE(car->wheelsInAir()->value());
  EXPECT_EQ(car->lastDriveMode(), DM::AccelerateForward);
}

TEST(CarWorld, AcceleratingForwardClimbsASlope) {
  CarWorld w;
  w.ground({{-20, 0}, {5, 0}, {45, 12}, {400, 12}});  // about 17 degrees
  C::Car* car = w.spawn("Cars/DemoJeep");
  ASSERT_NE(car, nullptr);
  w.driver->script = forward;
  w.steps(400);
  EXPECT_GT(car->body()->position().x, 45);
  EXPECT_GT(car->body()->position().y, 12);
  EXPECT_FALSE(car->lost);
}

TEST(CarWorld, BackwardMovesLeft) {
  CarWorld w;
  w.flatGround(-400, 20);
  C::Car* car = w.spawn("Cars/DemoJeep");
  ASSERT_NE(car, nullptr);
  w.steps(25);
  w.driver->script = [](int) { return C::CarInput{DM::AccelerateBackward, 0}; };
  w.steps(100);
  EXPECT_LT(car->body()->position().x, -5);
}

// Up a ramp at speed, holding "tilt back": the car turns over backwards in the air, lands on its wheels,
// and the backflip is counted.
TEST(CarWorld, TiltedOnARampItFlipsAndTheFlipIsCounted) {
  CarWorld w;
  w.ground({{-20, 0}, {20, 0}, {30, 6}, {30.1f, -30}, {200, -30}});
  C::Car* car = w.spawn("Cars/DemoJeep");
  ASSERT_NE(car, nullptr);
  int flips = 0;
  com::quillbeam::WrenLib::Functional::DisposableTracker tr;
  auto sub = car->flipPerformed()->subscribe(tr, [&flips](const C::Car::FlipEvent& e) {
    if (e._1) flips += e._2;
  });
  w.driver->script = [](int step) { return C::CarInput{DM::AccelerateForward, step > 120 ? 1.0f : 0.0f}; };
  bool wasFlipped = false;
  for (int i = 0; i < 400 && car->backflips()->value() == 0; ++i) {
    w.steps(1);
    wasFlipped = wasFlipped || car->flippedOver;
  }
  EXPECT_TRUE(wasFlipped) << "turned over in the air";
  EXPECT_GE(car->backflips()->value(), 1);
  EXPECT_EQ(flips, car->backflips()->value());
  EXPECT_EQ(car->frontflips()->value(), 0);
  sub->unsubscribe();
}

TEST(CarWorld, LyingOnItsRoofTheCarIsLostAfterFourSeconds) {
  for (auto rule : {C::Car::WhenFlippedOver::Loose, C::Car::WhenFlippedOver::DoNothing,
                    C::Car::WhenFlippedOver::GetBackOnWheels}) {
    CarWorld w;
    // A narrow pedestal under the roof only, so that the upturned wheels touch nothing.
    w.ground({{-0.3f, 0}, {0.3f, 0}});
    C::Car* car = w.spawn("Cars/DemoJeep", {0, 2.5f}, 180);
    ASSERT_NE(car, nullptr);
    car->whenFlippedOver = rule;
    w.steps(150);  // 3 s: settled on the roof
    EXPECT_TRUE(car->flippedOver);
    EXPECT_FALSE(car->lost);
    EXPECT_FALSE(car->autoTilting());
    w.steps(80);  // 4.6 s: past 4 s since the last wheel contact and the last move (0.4 s, still falling)
    EXPECT_EQ(car->lost, rule == C::Car::WhenFlippedOver::Loose);
    if (rule == C::Car::WhenFlippedOver::GetBackOnWheels) {
      EXPECT_TRUE(car->autoTilting());
    }
  }
}

// The demo cars' own rule: a car on its roof is never lost, and a few seconds after it came to rest it is
// back on its wheels: on flat ground, leaning on a bank with a wheel against it (a contact that must not put
// the turn off), and where the first turn runs into the bank (the next one goes the other way round).
TEST(CarWorld, EveryDemoCarOnItsRoofGetsBackOnItsWheels) {
  struct Ground {
    const char* name;
    std::vector<engine::Vector2> points;
    float angle;
    bool roadOnTheRight;
  };
  const Ground grounds[] = {
      {"flat", {{-50, 0}, {400, 0}}, 180, true},
      {"leaning on a steep bank behind", {{-7.5f, 24}, {-1.5f, 0}, {400, 0}}, 160, true},
      {"leaning on a steep bank ahead", {{-50, 0}, {1.5f, 0}, {7.5f, 24}, {400, 24}}, 200, false},
      {"flat against a bank behind", {{-7, 12}, {-1, 0}, {400, 0}}, 180, true},
  };
  for (const Ground& g : grounds) {
    for (const char* path :
         {"Cars/DemoJeep", "Cars/DemoBubble", "Cars/DemoTruck", "Cars/DemoRacer", "Cars/DemoBuggy"}) {
      SCOPED_TRACE(std::string(g.name) + " " + path);
      CarWorld w;
      w.ground(g.points);
      C::Car* car = w.spawn(path, {0, 2.0f}, g.angle);
      ASSERT_NE(car, nullptr);
      EXPECT_EQ(car->whenFlippedOver, C::Car::WhenFlippedOver::GetBackOnWheels);
      w.steps(50);
      ASSERT_TRUE(car->flippedOver) << "at rest on its roof";
      int upright = -1;
      for (int i = 0; i < 500 && upright < 0; ++i) {
        w.steps(1);
        ASSERT_FALSE(car->lost);
        if (!car->flippedOver && !car->autoTilting() && !car->wheelsInAir()->value() &&
            std::fabs(car->body()->angularVelocity()) < 5)
          upright = i;
      }
      ASSERT_GE(upright, 0) << "still not on its wheels 10 s after it came to rest";
      EXPECT_LT(upright * 0.02f, 8.0f);
      w.steps(50);
      EXPECT_FALSE(car->flippedOver) << "stays on its wheels";
      if (!g.roadOnTheRight) continue;
      const float x = car->body()->position().x;
      w.driver->script = forward;
      w.steps(100);
      EXPECT_FALSE(car->flippedOver);
      EXPECT_GT(car->body()->position().x, x + 5) << "drives on";
    }
  }
}

TEST(CarWorld, RivalCarsCountNothingAndNeverGetLost) {
  CarWorld w;
  w.flatGround();
  C::Car* car = w.spawn("Cars/DemoJeep", {0, 2.5f}, 180, /*realPlayer=*/false);
  ASSERT_NE(car, nullptr);
  w.steps(300);
  EXPECT_TRUE(car->flippedOver);
  EXPECT_FALSE(car->lost);
  EXPECT_EQ(car->framesSinceLastWheelCollision, 0);
}

TEST(CarWorld, GrowingSpeedCapClimbsWhileTheCarKeepsUp) {
  CarWorld w;
  w.flatGround();
  C::Car* car = w.spawn("Cars/DemoJeep");
  ASSERT_NE(car, nullptr);
  car->incrementalMaxSpeed = true;
  car->startingMaxSpeed = 4;
  car->maxSpeedIncreasePerSecond = 2;
  w.steps(1);
  EXPECT_FLOAT_EQ(car->modifiedMaxSpeed(), 4) << "at rest: the starting cap";
  w.driver->script = forward;
  w.steps(200);
  EXPECT_GT(car->modifiedMaxSpeed(), 4.5f);
  EXPECT_LE(car->modifiedMaxSpeed(), car->maxSpeed());
  EXPECT_LE(car->body()->velocity().magnitude(), car->modifiedMaxSpeed() + 1);
  w.driver->script = nullptr;  // release: the cap follows the car down, never below the start
  w.steps(300);
  EXPECT_GE(car->modifiedMaxSpeed(), 4);
  EXPECT_LE(car->modifiedMaxSpeed(), car->body()->velocity().magnitude() + 1.05f);
}

struct End {
  float x, y, angle;
  engine::Vector2 v;
};

End run() {
  CarWorld w;
  w.ground({{-20, 0}, {20, 0}, {30, 6}, {30.1f, -30}, {200, -30}});
  C::Car* car = w.spawn("Cars/DemoJeep");
  if (car == nullptr) return {};
  w.driver->script = [](int step) {
    return C::CarInput{step % 97 < 80 ? DM::AccelerateForward : DM::Nothing,
                       step > 120 && step < 200 ? 1.0f : -0.3f};
  };
  w.steps(500);
  return {car->body()->position().x, car->body()->position().y, car->body()->rotation(),
          car->body()->velocity()};
}

TEST(CarWorld, TwoRunsWithTheSameInputsEndBitIdentical) {
  const End a = run();
  const End b = run();
  EXPECT_NE(a.x, 0.0f);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof(End)), 0) << a.x << " " << b.x << " " << a.angle << " " << b.angle;
}

}  // namespace
