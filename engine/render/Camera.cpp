/*
 * Ties a camera component to the engine and turns its settings into projections. Enabling puts the
 * camera in the engine's live list, which the main-camera lookup searches, and disabling takes it
 * out. A projection is built afresh from the fields, the transform and the target size on each
 * request, so changes show at once, and code converting many points does better to keep one. The
 * current camera is a single pointer shared by all engines in the process.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderModule.hpp"

namespace engine {

namespace {
Camera* currentCamera = nullptr;
// The numbers in both tables must match the enumerators in Camera.hpp, as they link a field's
// value to its name.
const EnumEntry kClearFlags[] = {{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}};
const EnumEntry kSortModes[] = {{"Default", 0}, {"Perspective", 1}, {"Orthographic", 2}, {"CustomAxis", 3}};
}  // namespace

Camera::Camera() = default;

Camera::~Camera() {
  // Without this, current() would hand out a dangling pointer after a camera is destroyed while
  // drawing.
  if (currentCamera == this) currentCamera = nullptr;
}

Camera* Camera::main() {
  Engine* e = Engine::current();
  return e ? main(*e) : nullptr;
}

Camera* Camera::main(Engine& engine) {
  Camera* found = nullptr;
  engine.live<Camera>().forEach([&](Camera& c) {
    // The callback cannot stop the walk, so testing `found` first keeps the earliest match and
    // skips later tag comparisons.
    if (!found && c.sceneObject().compareTag("MainCamera")) found = &c;
  });
  return found;
}

Camera* Camera::current() {
  return currentCamera;
}
void Camera::setCurrent(Camera* c) {
  currentCamera = c;
}

void Camera::onEnable() {
  engine().live<Camera>().add(*this);
}

void Camera::onDisable() {
  engine().live<Camera>().remove(*this);
}

ViewSettings Camera::viewSettings() const {
  ViewSettings v;
  v.orthographic = orthographic;
  v.orthographicSize = orthographicSize;
  v.fieldOfView = fieldOfView;
  v.nearClipPlane = nearClipPlane;
  v.farClipPlane = farClipPlane;
  v.viewport = rect;
  v.position = transform().position();
  v.rotation = transform().rotation();
  return v;
}

namespace {
// A target texture takes precedence over the device, so the same camera can have another aspect
// off screen.
void targetSize(const Camera& c, int& w, int& h) {
  if (c.targetTexture) {
    w = c.targetTexture->width();
    h = c.targetTexture->height();
  } else if (RenderDevice* d = RenderDevice::current()) {
    w = d->width();
    h = d->height();
  } else {
    w = 1280, h = 720;  // what the game opens with; only seen without any device
  }
}
}  // namespace

CameraProjection Camera::projection() const {
  int w = 0, h = 0;
  targetSize(*this, w, h);
  return CameraProjection(viewSettings(), w, h);
}

int Camera::pixelWidth() const {
  // The cast drops the fraction: a rect 0.333 wide on 1280 pixels spans 426.24 and reports 426.
  return static_cast<int>(projection().pixelRect().width);
}
int Camera::pixelHeight() const {
  return static_cast<int>(projection().pixelRect().height);
}

void Camera::render() {
  RenderModule* m = engine().module<RenderModule>();
  if (m == nullptr) {
    Log::error("Camera.render: no renderer module in this engine", this);
    return;
  }
  m->renderCamera(*this);
}

float Camera::transparencySortKey(const CameraProjection& projection, Vector3 world) const {
  TransparencySortMode mode = transparencySortMode;
  // Default is resolved before the switch, so the `default` branch below serves Orthographic.
  if (mode == TransparencySortMode::Default)
    mode = orthographic ? TransparencySortMode::Orthographic : TransparencySortMode::Perspective;
  switch (mode) {
    case TransparencySortMode::Perspective: {
      // A point at camera-local (3, 0, 4) has key 5 here but 4 in Orthographic, so objects off to
      // the side sort differently in the two modes.
      const Vector3 local = projection.worldToCamera(world);
      return std::sqrt(local.x * local.x + local.y * local.y + local.z * local.z);
    }
    case TransparencySortMode::CustomAxis:
      return world.x * transparencySortAxis.x + world.y * transparencySortAxis.y +
             world.z * transparencySortAxis.z;
    default:
      return projection.worldToCamera(world).z;
  }
}

void Camera::fields(FieldVisitor& v) {
  v.field("orthographic", orthographic);
  v.field("orthographicSize", orthographicSize);
  v.field("fieldOfView", fieldOfView);
  v.field("nearClipPlane", nearClipPlane);
  v.field("farClipPlane", farClipPlane);
  v.field("depth", depth);
  v.field("cullingMask", cullingMask);
  v.field("backgroundColor", backgroundColor);
  v.field("clearFlags", clearFlags, kClearFlags);
  v.field("rect", rect);
  v.field("transparencySortMode", transparencySortMode, kSortModes);
  v.field("transparencySortAxis", transparencySortAxis);
}

}  // namespace engine
