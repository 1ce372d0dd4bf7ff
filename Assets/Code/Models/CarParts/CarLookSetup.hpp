#pragma once
// What a car's look offers, read from its sprites template: the default parts of its placements, the
// accessory slots (the accessory type names of each placement group) and which wheel sides it has.

#include <string>
#include <vector>

#include "Assets/Code/Models/CarParts/PartsForSingleCar.hpp"

namespace Assets::Code::Cars {

struct CarLookSetup final {
  PartsForSingleCar defaults;
  std::vector<std::vector<std::string>> accessorySlots;
  bool hasRightWheels = false;
  bool hasLeftWheels = false;
};

}  // namespace Assets::Code::Cars
