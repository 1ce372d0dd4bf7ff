#pragma once

// A piece of a part's visual template that needs the car's wheels: the look calls `init` on each one the
// part lists (CarPartSprites::additionalInitializers) when it spawns the part, before the part's drawing
// orders are remapped.

#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Cars {

class CarPartInitializer : public engine::Component {
 public:
  // The car's wheel objects; nullptr for a side the car has no wheel visual on.
  virtual void init(engine::Transform* maybeLeftWheel, engine::Transform* maybeRightWheel) = 0;
};

}  // namespace Assets::Code::Cars
