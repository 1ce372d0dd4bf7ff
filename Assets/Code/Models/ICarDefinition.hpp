#pragma once

// What the game state needs of a car definition (the car's editor data, built with the cars): its
// unique identifier, which names the car's stored values. One object per car definition; models are
// kept per object.

#include <string>

namespace Assets::Code::Models {

class ICarDefinition {
 public:
  virtual ~ICarDefinition() = default;
  virtual std::string uniqueIdentifier() const = 0;
};

}  // namespace Assets::Code::Models
