// Flip, wheelie and flipped-over rules as tables of angle sequences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/Cars/CarTricks.hpp"

namespace C = Assets::Code::Cars;
using WS = C::BaseCar::WheelieState;

namespace {

// Both ends of each range count as flipped over: 90 to 270 degrees for a car, 100 to 240 for a
// motorcycle. The rows 89.9 and 270.1 pin the car's ends from outside; 95 and 241 are flipped for
// the car alone.
TEST(CarTricks, FlippedOverAngles) {
  struct R {
    float z;
    bool car, motorcycle;
  };
  const std::vector<R> rows = {{0, false, false},      {89.9f, false, false}, {90, true, false},
                               {95, true, false},      {100, true, true},     {180, true, true},
                               {240, true, true},      {241, true, false},    {270, true, false},
                               {270.1f, false, false}, {359, false, false}};
  for (const R& r : rows) {
    EXPECT_EQ(C::BaseCarWithWheels::isFlippedOver(r.z, false), r.car) << r.z;
    EXPECT_EQ(C::BaseCarWithWheels::isFlippedOver(r.z, true), r.motorcycle) << r.z;
  }
}

// One step of a sequence: the body angle, whether the wheels are in the air.
struct S {
  float z;
  bool air;
};

struct FlipRow {
  const char* what;
  std::vector<S> steps;
  int backflips, frontflips;
};

TEST(CarTricks, FlipsFromQuadrantSequences) {
  // By the rows' labels 10 and 350 degrees lie in quadrant 0, 90 in 1, 180 in 2 and 270 in 3. A
  // flip counts only once the angle has gone through all four and come back to 0 in the air.
  const std::vector<FlipRow> rows = {
      {"backflip: 0 1 2 3 0 in the air",
       {{10, true}, {90, true}, {180, true}, {270, true}, {10, true}},
       1,
       0},
      {"frontflip: 0 3 2 1 0 in the air",
       {{350, true}, {270, true}, {180, true}, {90, true}, {10, true}},
       0,
       1},
      {"backflip starting on the ground",
       {{0, false}, {90, true}, {180, true}, {300, true}, {20, true}},
       1,
       0},
      {"two backflips",
       {{90, true}, {180, true}, {270, true}, {0, true}, {90, true}, {180, true}, {270, true}, {0, true}},
       2,
       0},
      {"half a turn and back: nothing", {{90, true}, {180, true}, {90, true}, {0, true}}, 0, 0},
      {"quadrant 0 reached from 1 forgets the backflip",
       {{90, true}, {0, true}, {270, true}, {0, true}},
       0,
       0},
      {"reached quadrant 0 on the ground: not counted",
       {{90, true}, {180, true}, {270, true}, {0, false}},
       0,
       0},
  };
  for (const FlipRow& r : rows) {
    // A started flip is remembered from step to step, so each row needs a fresh object.
    C::CarTricks t;
    int back = 0, front = 0;
    float clock = 0;
    for (const S& s : r.steps) {
      const auto st = t.step(s.z, s.air, {10, 10, 10}, clock += 0.02f);
      // Summed over every step, as a flip is reported on the step that completes it and a row may
      // hold two.
      back += st.backflip;
      front += st.frontflip;
    }
    EXPECT_EQ(back, r.backflips) << r.what;
    EXPECT_EQ(front, r.frontflips) << r.what;
  }
}

TEST(CarTricks, TwentyOneGroundPointsForgetAStartedFlip) {
  for (int groundSteps : {20, 21}) {
    C::CarTricks t;
    t.step(90, true, {10, 10, 10}, 0);
    t.step(180, true, {10, 10, 10}, 0);
    t.step(270, true, {10, 10, 10}, 0);  // quadrant 3 on the ground would follow
    // The angle stays at 270, so no change of quadrant can end the flip and only the ground points
    // decide. With the head clear each step counts 1: 20 points keep the flip, 21 drop it.
    for (int i = 0; i < groundSteps; ++i) t.step(270, false, {0, 0, 10}, 0);
    EXPECT_EQ(t.backflipStarted, groundSteps < 21) << groundSteps;
  }
  // With the rider's head touching, each ground step counts 4.
  C::CarTricks t;
  t.step(90, true, {10, 10, 10}, 0);
  // 6 steps of 4 points make 24, past the limit of 20; at 1 point each the flip would still be
  // started.
  for (int i = 0; i < 6; ++i) t.step(90, false, {0, 0, 0}, 0);
  EXPECT_FALSE(t.backflipStarted);
}

TEST(CarTricks, WheelieReportedAfterOneAndAHalfSecondsOnOneWheel) {
  struct R {
    const char* what;
    // Steps since the last touch, in the order rear wheel, front wheel, head; 0 means touching
    // now.
    C::CarTricks::Contacts c;
    float seconds;
    WS expected;
  };
  const std::vector<R> rows = {
      {"rear wheel only, 1.6 s", {0, 10, 10}, 1.6f, WS::BACK},
      {"front wheel only, 1.6 s", {10, 0, 10}, 1.6f, WS::FRONT},
      {"rear wheel only, 1.4 s: not yet", {0, 10, 10}, 1.4f, WS::NONE},
      {"both wheels", {0, 0, 10}, 3, WS::NONE},
      {"neither wheel", {10, 10, 10}, 3, WS::NONE},
      {"head touched a step ago", {0, 10, 1}, 3, WS::NONE},
      {"rear contact 3 steps ago still counts", {3, 10, 10}, 1.6f, WS::BACK},
  };
  for (const R& r : rows) {
    C::CarTricks t;
    WS last = WS::NONE;
    // The contacts stay the same for the whole run, so only the clock moves the wheelie on. The
    // small tolerance keeps the rounding of the repeated 0.02 from dropping the last step.
    for (float clock = 0; clock <= r.seconds + 1e-4f; clock += 0.02f)
      last = t.step(0, false, r.c, clock).wheelieState;
    EXPECT_EQ(last, r.expected) << r.what;
  }
}

}  // namespace
