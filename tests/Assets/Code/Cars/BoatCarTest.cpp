// The boat's forces as a table, and the boat engine of other cars in a world with a water trigger.

#include <gtest/gtest.h>

#include <vector>

#include "Assets/Code/Cars/BoatCar.hpp"
#include "engine/core/Engine.hpp"

namespace C = Assets::Code::Cars;
using DM = C::BaseCar::DriveMode;

namespace {

// Calls planForces directly with hand-picked motion, so no physics step has to run, and compares
// three results: whether the propeller's motor ran, its force and the push. All rows share one
// boat, which is why smoothMaxSpeed is switched on only after the loop. Along the table's axis {1,
// 0} the two forces coincide whenever both act; the last call turns the axis to {0, 1} to tell
// them apart.
TEST(BoatCar, ForcesOfOneStep) {
  struct R {
    const char* what;
    DM mode;
    engine::Vector2 v;
    float z, w;
    bool wet;
    bool motorRan;
    engine::Vector2 motor, push;
  };
  const std::vector<R> rows = {
      {"wet, driving: propeller and push",
       DM::AccelerateForward,
       {0, 0},
       0,
       0,
       true,
       true,
       {100, 0},
       {100, 0}},
      {"dry propeller: only the push", DM::AccelerateForward, {0, 0}, 0, 0, false, false, {0, 0}, {100, 0}},
      {"dry and spinning fast: nothing", DM::AccelerateForward, {0, 0}, 0, 90, false, false, {0, 0}, {0, 0}},
      {"spinning at the threshold still pushes",
       DM::AccelerateForward,
       {0, 0},
       0,
       -80,
       false,
       false,
       {0, 0},
       {100, 0}},
      {"above the cap moving right: nothing",
       DM::AccelerateForward,
       {25, 0},
       0,
       0,
       true,
       false,
       {0, 0},
       {0, 0}},
      {"above the cap moving left: still drives",
       DM::AccelerateBackward,
       {-25, 0},
       0,
       0,
       true,
       true,
       {-100, 0},
       {-100, 0}},
      {"upside down: nothing", DM::AccelerateForward, {0, 0}, 180, 0, true, false, {0, 0}, {0, 0}},
      {"released: nothing", DM::Nothing, {0, 0}, 0, 0, true, false, {0, 0}, {0, 0}},
  };
  engine::Engine eng;
  auto& boat = eng.createObject("boat").addComponent<C::BoatCar>();
  for (const R& r : rows) {
    const auto f = boat.planForces(r.mode, r.v, r.z, r.w, r.wet, {1, 0});
    EXPECT_EQ(f.motorRan, r.motorRan) << r.what;
    EXPECT_EQ(f.motorForce, r.motor) << r.what;
    EXPECT_EQ(f.push, r.push) << r.what;
  }
  boat.smoothMaxSpeed = true;
  // At speed 17.5 both strengths come down from 100 to 50. The motor force turns to y with the
  // axis, while the push stays on x, so a change to one must not carry over to the other.
  const auto f = boat.planForces(DM::AccelerateForward, {17.5f, 0}, 0, 0, true, {0, 1});
  EXPECT_EQ(f.motorForce, (engine::Vector2{0, 50})) << "half way into the window, along the propeller's axis";
  EXPECT_EQ(f.push, (engine::Vector2{50, 0}));
}

}  // namespace
