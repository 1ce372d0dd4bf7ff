#include "engine/render/Camera.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderModule.hpp"

namespace engine {

namespace {
std::vector<Camera*>& cameras() {
  static std::vector<Camera*> list;
  return list;
}
Camera* currentCamera = nullptr;
const EnumEntry kClearFlags[] = {{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}};
}  // namespace

Camera::Camera() = default;

Camera::~Camera() {
  if (listed_) {
    auto& l = cameras();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
  }
  if (currentCamera == this) currentCamera = nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
  return cameras();
}

Camera* Camera::main() {
  for (Camera* c : cameras())
    if (c->sceneObject().compareTag("MainCamera")) return c;
  return nullptr;
}

Camera* Camera::current() {
  return currentCamera;
}
void Camera::setCurrent(Camera* c) {
  currentCamera = c;
}

void Camera::onEnable() {
  if (listed_) return;
  cameras().push_back(this);
  listed_ = true;
}

void Camera::onDisable() {
  if (!listed_) return;
  auto& l = cameras();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
  listed_ = false;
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
}

}  // namespace engine
