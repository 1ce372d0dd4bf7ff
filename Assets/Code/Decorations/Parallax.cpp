/*
 * Shifts the layer's local x by the camera's world x change since the last frame, times the
 * factor.
 */
#include "Assets/Code/Decorations/Parallax.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code {

void Parallax::lateUpdate() {
  if (!cameraTransform) {
    engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) return;
    cameraTransform = engine::Handle<engine::Transform>(&cam->transform());
    // Starting from the camera's present x makes the first shift zero, so the layer doesn't jump
    // when the camera is found.
    prevX = cameraTransform->position().x;
  }
  const float x = cameraTransform->position().x;
  engine::Vector3 p = transform().localPosition();
  p.x += (x - prevX) * parallaxFactor;
  transform().setLocalPosition(p);
  prevX = x;
}

void Parallax::fields(engine::FieldVisitor& v) {
  v.field("parallaxFactor", parallaxFactor);
}

}  // namespace Assets::Code
