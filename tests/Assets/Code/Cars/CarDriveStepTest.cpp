// The motor step as one table: (drive mode, velocity, settings) -> (motor on, motor speed, torque, push),
// with the default numbers of a car (wheelSpeed 1500, wheelForce 50, forceRight 100, cap 20, partial 0.5).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/Cars/CarInput.hpp"
#include "engine/core/Engine.hpp"

namespace C = Assets::Code::Cars;
using DM = C::BaseCar::DriveMode;

namespace {

// Checks how a car turns a drive mode and its motion into motor settings, without running physics.
// planMotors makes one plan from mode, velocity and flags; wheelJointMotor and hingeJointMotor
// turn that plan into settings for their kind of joint, and pushForce gives the push on the body.
// The plan counts forward motor speed as positive, a wheel joint takes it negated and a hinge
// takes it as it is. The later tests cover the rules that also need a wheel speed, a time or the
// force curve.
struct Row {
  const char* what;
  DM mode;
  engine::Vector2 v;
  float fwd;
  std::function<void(C::Car&)> setup;
  // Wheel joint as written back (the joint's own speed 0), and the push.
  bool on;
  float motorSpeed;  // of a wheel joint: -s
  float torque;
  float push;
};

// Stands in the rows that change no settings: the loop calls setup for each row, and an empty
// std::function would throw.
void none(C::Car&) {}

TEST(CarDriveStep, OneTableOverModeSpeedAndFlags) {
  const std::vector<Row> rows = {
      {"forward from rest", DM::AccelerateForward, {0, 0}, 0, none, true, -1500, 50, 100},
      {"backward from rest", DM::AccelerateBackward, {0, 0}, 0, none, true, 1500, 50, -100},
      {"released: motors off, no push", DM::Nothing, {5, 0}, 5, none, false, 0, 50, 0},
      {"released with brakeWhenReleased: held at 0 with brakeWheelForce",
       DM::Nothing,
       {5, 0},
       5,
       [](C::Car& c) {
         // Braking is a motor that is on with speed 0, and its torque is brakeWheelForce, 70, in
         // place of the usual 50.
         c.brakeWhenReleased = true;
         c.brakeWheelForce = 70;
       },
       true,
       0,
       70,
       0},
      {"over the cap moving right: coasts", DM::AccelerateForward, {25, 0}, 25, none, false, 0, 50, 0},
      {"over the cap moving right, backward: full reverse",
       DM::AccelerateBackward,
       {25, 0},
       25,
       none,
       true,
       1500,
       50,
       -100},
      {"over the cap moving left, backward: coasts",
       DM::AccelerateBackward,
       {-25, 0},
       -25,
       none,
       false,
       0,
       50,
       0},
      {"partial above half the cap: brakes",
       DM::AccelerateForwardWithPartialSpeed,
       {12, 0},
       12,
       none,
       true,
       0,
       50,
       0},
      {"partial below half the cap: full speed, half torque",
       DM::AccelerateForwardWithPartialSpeed,
       {8, 0},
       8,
       none,
       true,
       -1500,
       25,
       100},
      {"boost doubles the motor speed and the cap",
       DM::AccelerateForward,
       {25, 0},
       25,
       [](C::Car& c) { c.speedBoost(2, 10); },
       true,
       -3000,
       50,
       100},
      {"smooth cap: half way into the window",
       DM::AccelerateForward,
       {17.5f, 0},
       17.5f,
       [](C::Car& c) { c.smoothMaxSpeed = true; },
       true,
       -750,
       50,
       50},
      {"smooth speed-up below the threshold",
       DM::AccelerateForward,
       {2, 0},
       2,
       [](C::Car& c) {
         // At speed 2 of threshold 4 the factor is half way from the ratio to 1: 0.2 + 0.8 x 2 / 4
         // = 0.6. It scales the motor speed, 1500 to 900, and the push, 100 to 60, but leaves the
         // torque at 50.
         c.smoothSpeedup = true;
         c.smoothSpeedupThreshold = 4;
         c.smoothSpeedupRatio = 0.2f;
       },
       true,
       -900,
       50,
       60},
      {"smooth speed-up with threshold 0, driving backwards: the ratio",
       DM::AccelerateForward,
       {-1, 0},
       -1,
       [](C::Car& c) { c.smoothSpeedup = true; },
       true,
       -150,
       50,
       10},
      {"flipped over: motors run, no push",
       DM::AccelerateForward,
       {0, 0},
       0,
       [](C::Car& c) { c.flippedOver = true; },
       true,
       -1500,
       50,
       0},
      {"acceleration curve at rest: the starting force",
       DM::AccelerateForward,
       {0, 0},
       0,
       [](C::Car& c) {
         // The first triple is the forward curve (starting force, capped force, threshold), the
         // second the backward one. The row is read with a joint speed of 0, so the starting force
         // 80 comes out however small the threshold is.
         c.accelerationSettings.set({{80, 20, 0.001f}, {60, 10, 100}});
       },
       true,
       -1500,
       80,
       100},
  };
  engine::Engine eng;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Each row gets a car of its own, since the setups leave flags, a boost or a curve behind on
    // it.
    auto& obj = eng.createObject("car");
    auto& car = obj.addComponent<C::Car>();
    // Set before the row's setup, so that the hold before the first drive, tested on its own
    // below, plays no part here.
    car.startedDriving = true;
    r.setup(car);
    const auto plan = car.planMotors(r.mode, r.v, r.fwd, 0, 0);
    const auto m = car.wheelJointMotor(plan, 0);
    EXPECT_EQ(m.on, r.on);
    EXPECT_FLOAT_EQ(m.speed, r.motorSpeed);
    EXPECT_FLOAT_EQ(m.maxTorque, r.torque);
    EXPECT_FLOAT_EQ(car.pushForce(plan).x, r.push);
    // For a motor speed of 0 the expected value is -0, which EXPECT_FLOAT_EQ takes as equal to 0.
    EXPECT_FLOAT_EQ(car.hingeJointMotor(plan, 0).speed, -r.motorSpeed) << "hinges turn the other way round";
    obj.destroyImmediate();
  }
}

TEST(CarDriveStep, BreakAtStartHoldsTheWheelsUntilTheFirstDrive) {
  engine::Engine eng;
  auto& car = eng.createObject("car").addComponent<C::Car>();
  car.breakAtStart = true;  // startedDriving stays false until a drive mode other than Nothing
  // Holding means a motor that is on with target speed 0; a motor that is off would let the wheels
  // roll.
  const auto held = car.wheelJointMotor(car.planMotors(DM::Nothing, {0, 0}, 0, 0, 0), 0);
  EXPECT_TRUE(held.on);
  EXPECT_FLOAT_EQ(held.speed, 0);
  EXPECT_FLOAT_EQ(car.pushForce(car.planMotors(DM::Nothing, {0, 0}, 0, 0, 0)).x, 0);
}

TEST(CarDriveStep, DisableMotorOnHighSpeedLetsAFasterWheelRun) {
  engine::Engine eng;
  auto& car = eng.createObject("car").addComponent<C::Car>();
  car.startedDriving = true;
  car.disableMotorOnHighSpeed = true;
  // The plan asks for 1500. A wheel already turning at 1600 in the driving direction would be
  // slowed by the motor, so it is switched off; at 1400 it still has to speed the wheel up. The
  // signs differ below because the two joints count forward the opposite way.
  const auto plan = car.planMotors(DM::AccelerateForward, {0, 0}, 0, 0, 0);
  EXPECT_FALSE(car.wheelJointMotor(plan, -1600).on) << "wheel turning forward faster than the motor";
  EXPECT_TRUE(car.wheelJointMotor(plan, -1400).on);
  EXPECT_FALSE(car.hingeJointMotor(plan, 1600).on);
  EXPECT_TRUE(car.hingeJointMotor(plan, 1400).on);
}

TEST(CarDriveStep, FrontWheelFactorLowersTheSpeedWhileTheRearWheelIsOffTheGround) {
  engine::Engine eng;
  auto& car = eng.createObject("car").addComponent<C::Car>();
  car.lowerSpeedWhenFrontWheelNotTouching = true;
  // The last argument of planMotors is the current time, so 1.2 means 0.2 s since this contact and
  // 1.05 means 0.05 s. Only a long enough gap together with a fast enough turn halves 1500 to 750;
  // the other two calls each miss one of the conditions.
  car.lastWheelLeftCollision = 1.0f;
  EXPECT_FLOAT_EQ(car.planMotors(DM::AccelerateForward, {0, 0}, 0, 30, 1.2f).motorSpeed, 750)
      << "0.2 s, 30 deg/s";
  EXPECT_FLOAT_EQ(car.planMotors(DM::AccelerateForward, {0, 0}, 0, 10, 1.2f).motorSpeed, 1500)
      << "turning slowly";
  EXPECT_FLOAT_EQ(car.planMotors(DM::AccelerateForward, {0, 0}, 0, 30, 1.05f).motorSpeed, 1500)
      << "touched lately";
}

// The acceleration curve: Lerp(starting, capped, speed in the driving direction / threshold).
TEST(CarDriveStep, WheelForceCurve) {
  struct R {
    DM mode;
    float jointSpeed;  // in the driving sense
    float torque;
  };
  // The forward row at 500 is half way from 80 to 20, which is 50. Both backward-curve rows are at
  // 250 of 500, half way from 60 to 10, which is 35.
  const std::vector<R> rows = {
      {DM::Nothing, 500, 50},                            // not driving: the plain torque
      {DM::AccelerateForward, 0, 80},                    // starting force
      {DM::AccelerateForward, 500, 50},                  // half way to the threshold 1000
      {DM::AccelerateForward, 1000, 20},                 // capped
      {DM::AccelerateForward, 3000, 20},                 // beyond: still capped
      {DM::AccelerateForward, -400, 80},                 // turning backwards: clamped to the start
      {DM::AccelerateBackward, -250, 35},                // backwards: the negated speed over 500
      {DM::AccelerateForwardWithPartialSpeed, 250, 35},  // partial uses the backwards curve
  };
  engine::Engine eng;
  auto& car = eng.createObject("car").addComponent<C::Car>();
  // Has to come before the settings are filled in, as it checks the car without a curve.
  EXPECT_FLOAT_EQ(car.getWheelForce(50, 500, DM::AccelerateForward), 50) << "no settings: the plain torque";
  car.accelerationSettings.set({{80, 20, 1000}, {60, 10, 500}});
  for (const R& r : rows)
    EXPECT_FLOAT_EQ(car.getWheelForce(50, r.jointSpeed, r.mode), r.torque)
        << C::toString(r.mode) << " " << r.jointSpeed;
  // A wheel joint drives forwards with a negative joint speed; its curve reads it the driving way round.
  const auto plan = car.planMotors(DM::AccelerateForward, {0, 0}, 0, 0, 0);
  // Read without turning the sign, -500 would clamp to the start of the curve and give 80 instead
  // of 50.
  EXPECT_FLOAT_EQ(car.wheelJointMotor(plan, -500).maxTorque, 50);
  EXPECT_FLOAT_EQ(car.hingeJointMotor(plan, 500).maxTorque, 50);
}

TEST(CarDriveStep, DriveModeFromTwoControls) {
  EXPECT_EQ(C::BaseCar::driveMode(true, false), DM::AccelerateForward);
  EXPECT_EQ(C::BaseCar::driveMode(false, true), DM::AccelerateBackward);
  EXPECT_EQ(C::BaseCar::driveMode(true, true), DM::Nothing);
  EXPECT_EQ(C::BaseCar::driveMode(false, false), DM::Nothing);
  // The first two flags choose the drive mode and the last two the signed number, 1 or -1; in
  // either pair, both pressed cancel out to Nothing or 0.
  EXPECT_EQ(C::CarInput::of(true, false, true, false), (C::CarInput{DM::AccelerateForward, 1}));
  EXPECT_EQ(C::CarInput::of(false, false, true, true), (C::CarInput{DM::Nothing, 0}));
  EXPECT_EQ(C::CarInput::of(false, true, false, true), (C::CarInput{DM::AccelerateBackward, -1}));
}

}  // namespace
