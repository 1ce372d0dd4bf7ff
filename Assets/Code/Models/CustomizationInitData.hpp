#pragma once
// The edition's customisation, as start-up hands it to the car models: the customisation settings and the
// part models offered to every car besides its own.

#include "Assets/Code/Configuration/VOXsGameConfig.hpp"
#include "Assets/Code/Models/CarParts/CarPartModels.hpp"

namespace Assets::Code::Models {

struct CustomizationInitData final {
  Configuration::CarCustomizationCfg cfg;
  Cars::CarPartModels sharedCarPartModels;
};

}  // namespace Assets::Code::Models
