#pragma once
// A component that can refuse pointer hits on the graphics at and below its object (masks refuse points
// outside their rect).
#include "engine/core/Vector2.hpp"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool isRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const = 0;
};

}  // namespace engine
