#pragma once
// Flips and wheelies of a wheeled car, counted from one physics step to the next.
//
// Flips: the main body's angle falls in quadrant q (0 below 45 degrees, 1 below 135, 2 below 225, 3 below
// 315, else 0). In the air, passing quadrant 1 starts a backflip and quadrant 3 a frontflip; reaching
// quadrant 0 straight from 3 with a backflip started counts a backflip, straight from 1 with a frontflip
// started a frontflip, and any arrival in quadrant 0 forgets started flips. On the ground the started flips
// are forgotten after 21 ground points (4 a step while the rider's head touched within 2 steps, else 1).
//
// Wheelies: exactly one wheel touched within the last 4 steps, and no head contact within 2; reported once
// the car has stayed on that wheel for more than 1.5 s of game time.

#include "Assets/Code/Cars/BaseCar.hpp"

namespace Assets::Code::Cars {

class CarTricks {
 public:
  struct Contacts {
    int framesSinceWheelLeftCollision = 0;
    int framesSinceWheelRightCollision = 0;
    int framesSinceHeadCollision = 100;
  };
  struct Step {
    bool backflip = false;
    bool frontflip = false;
    BaseCar::WheelieState wheelieState = BaseCar::WheelieState::NONE;
  };

  static int quadrant(float angle360);

  // One step: z is the main body's angle in [0, 360), `gameClock` seconds.
  Step step(float z, bool wheelsInAir, const Contacts& contacts, float gameClock);

  bool backflipStarted = false;
  bool frontflipStarted = false;
  int previousQuadrant = -1;
  int framesOnGround = 0;
  BaseCar::WheelieState previousWheelie = BaseCar::WheelieState::NONE;
  float wheelieStart = 0.0f;
};

}  // namespace Assets::Code::Cars
