/*
 * Judges flips and wheelies from one physics step's angle and contacts together with the state
 * kept from earlier steps, so step() has to be called once per physics step, in order. The two
 * tricks are worked out independently.
 */
#include "Assets/Code/Cars/CarTricks.hpp"

namespace Assets::Code::Cars {

int CarTricks::quadrant(float z) {
  if (z < 45) return 0;
  if (z < 135) return 1;
  if (z < 225) return 2;
  if (z < 315) return 3;
  return 0;
}

CarTricks::Step CarTricks::step(float z, bool wheelsInAir, const Contacts& c, float gameClock) {
  Step out;
  const int q = quadrant(z);
  if (!wheelsInAir) {
    framesOnGround += c.framesSinceHeadCollision <= 2 ? 4 : 1;
    if (framesOnGround >= 21) backflipStarted = frontflipStarted = false;
  } else {
    framesOnGround = 0;
    switch (q) {
      case 3:
        frontflipStarted = true;
        break;
      case 1:
        backflipStarted = true;
        break;
      case 2:
        break;
      default:
        // A full turn through 0, 1, 2, 3, 0 sets both flags on the way, so the quadrant just left
        // decides the direction.
        if (previousQuadrant == 3 && backflipStarted) out.backflip = true;
        if (previousQuadrant == 1 && frontflipStarted) out.frontflip = true;
        backflipStarted = frontflipStarted = false;
        break;
    }
  }

  const bool left = c.framesSinceWheelLeftCollision < 4;
  const bool right = c.framesSinceWheelRightCollision < 4;
  if (left == right || c.framesSinceHeadCollision < 2) {
    previousWheelie = BaseCar::WheelieState::NONE;
    out.wheelieState = BaseCar::WheelieState::NONE;
  } else {
    const auto st = left ? BaseCar::WheelieState::BACK : BaseCar::WheelieState::FRONT;
    if (previousWheelie == BaseCar::WheelieState::NONE) wheelieStart = gameClock;
    previousWheelie = st;
    // From a start at 10.0 s, 11.5 s still reports NONE, as the limit itself does not count.
    out.wheelieState = gameClock - wheelieStart > 1.5f ? st : BaseCar::WheelieState::NONE;
  }
  previousQuadrant = q;
  return out;
}

}  // namespace Assets::Code::Cars
