// RaceEventData: the selection a race runs with, as the race events report it: the world's title, the
// level (the 0-based index of a normal level, or a bonus level's key "extra-level-{guid}") and the car's
// title ("No car selected" when there is none).
#pragma once

#include <string>

#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Init {

struct RaceEventData {
  static constexpr const char* kNoCarSelected = "No car selected";

  std::string world;
  std::string level;
  std::string currentVehicle;

  WREN_RECORD(RaceEventData, world, level, currentVehicle)
};

}  // namespace Assets::Code::Init
