/*
 * Overrides the main camera's far clip distance and later restores it, using one saved value
 * shared by all instances of the event.
 */
#include "Assets/Plugins/modules/code-events/Events/CameraEvents.hpp"

#include "engine/render/Camera.hpp"

namespace Assets::modules::code_events::Events {

std::optional<float>& CodeEventCameraFarClipPlane::originalCameraFarClip() {
  static std::optional<float> original;
  return original;
}

void CodeEventCameraFarClipPlane::onEvent() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  auto& original = originalCameraFarClip();
  const auto v = cameraFarClip.value();
  if (v.isSome()) {
    // Saved on the first override only: 1000 set to 500, then 200, still goes back to 1000.
    if (!original) original = camera->farClipPlane;
    camera->farClipPlane = v.get();
  } else {
    if (original) camera->farClipPlane = *original;
    // Forgetting the value lets the next override save the camera's distance afresh.
    original.reset();
  }
}

}  // namespace Assets::modules::code_events::Events
