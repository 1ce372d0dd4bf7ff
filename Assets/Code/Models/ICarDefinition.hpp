#pragma once

// What the game state needs of a car definition (the car's editor data, built with the cars): its
// unique identifier, which names the car's stored values, and its look's default parts and slots, which
// say what the car can be fitted with. One object per car definition; models are kept per object.

#include <string>

#include "Assets/Code/Models/CarParts/CarLookSetup.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace Assets::Code::Models {

class ICarDefinition {
 public:
  virtual ~ICarDefinition() = default;
  virtual std::string uniqueIdentifier() const = 0;
  // None for a definition without a readable look: such a car has no parts to choose.
  virtual com::quillbeam::WrenLib::Functional::Option<Cars::CarLookSetup> lookSetup() const { return {}; }
};

}  // namespace Assets::Code::Models
