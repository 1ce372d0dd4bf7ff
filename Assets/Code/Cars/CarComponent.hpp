#pragma once
// A component that a standard car runs after its own physics each step (an amphibious car's boat engine).

#include "Assets/Code/Cars/BaseCar.hpp"
#include "engine/core/Component.hpp"

namespace engine {
class Rigidbody2D;
}

namespace Assets::Code::Cars {

class CarComponent : public engine::Component {
 public:
  virtual void fixedUpdate(engine::Rigidbody2D& body, float calculatedMaxSpeed, BaseCar::DriveMode driveMode,
                           float tilt) = 0;
  using engine::Component::fixedUpdate;
};

}  // namespace Assets::Code::Cars
