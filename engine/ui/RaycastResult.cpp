/*
 * Reads the hit through handles, so a result kept after its object is destroyed reports itself
 * invalid instead of dangling.
 */
#include "engine/ui/RaycastResult.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

bool RaycastResult::isValid() const {
  return sceneObject.alive();
}

SceneObject* RaycastResult::object() const {
  return sceneObject.get();
}

Camera* RaycastResult::eventCamera() const {
  return camera.get();
}

}  // namespace engine
