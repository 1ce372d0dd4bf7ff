#pragma once
// What the car is given each physics step: the drive mode and the tilt in [-1, 1] (positive turns the car
// counter-clockwise: nose up, "tilt back"). The HUD's buttons, the keys and a gamepad all make one.

#include <algorithm>
#include <ostream>
#include <string>

#include <fmt/format.h>

#include "Assets/Code/Cars/BaseCar.hpp"

namespace Assets::Code::Cars {

struct CarInput {
  BaseCar::DriveMode driveMode = BaseCar::DriveMode::Nothing;
  float tilt = 0.0f;

  // From the four controls: go, back, tilt back, tilt forward.
  static CarInput of(bool go, bool back, bool tiltBack, bool tiltForward) {
    return {BaseCar::driveMode(go, back),
            std::clamp((tiltBack ? 1.0f : 0.0f) - (tiltForward ? 1.0f : 0.0f), -1.0f, 1.0f)};
  }
  friend bool operator==(const CarInput&, const CarInput&) = default;
  // "CarInput(driveMode: AccelerateForward, tilt: 1)".
  friend std::string toString(const CarInput& i) {
    return fmt::format("CarInput(driveMode: {0}, tilt: {1})", Assets::Code::Cars::toString(i.driveMode),
                       i.tilt);
  }
  friend std::ostream& operator<<(std::ostream& o, const CarInput& i) { return o << toString(i); }
};

}  // namespace Assets::Code::Cars
