/*
 * Converts points between world, camera, viewport, screen and target pixels for one pose and
 * target size. The constructor works out the pixel rect, both matrices and the half-angle tangent;
 * the methods only read them, so a moved camera or resized target needs a new object. World points
 * go into camera space, are divided by the view's half-height at their depth, then scaled into the
 * pixel rect. The way back reverses these steps and needs the depth in z.
 */
#include "engine/render/CameraProjection.hpp"

#include <SDL2/SDL_rect.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

CameraProjection::CameraProjection(const ViewSettings& view, int targetWidth, int targetHeight)
    : view_(view), targetW_(std::max(1, targetWidth)), targetH_(std::max(1, targetHeight)) {
  // The viewport rect is clamped to the target, as a camera cannot draw outside it.
  const float x0 = std::clamp(view.viewport.xMin(), 0.0f, 1.0f),
              x1 = std::clamp(view.viewport.xMax(), 0.0f, 1.0f);
  const float y0 = std::clamp(view.viewport.yMin(), 0.0f, 1.0f),
              y1 = std::clamp(view.viewport.yMax(), 0.0f, 1.0f);
  // On a 1280-pixel target, a viewport from x 0.5 to 1.5 is cut to 0.5..1, pixels 640 to 1280. The
  // aspect follows the cut rect, not the one asked for.
  pixelRect_ = Rect::minMax(x0 * targetW_, y0 * targetH_, x1 * targetW_, y1 * targetH_);
  cameraToWorld_ = Matrix4x4::trs(view.position, view.rotation, Vector3::one());
  worldToCamera_ = cameraToWorld_.inverse();
  // The clamp keeps the half-angle above 0 and below 90 degrees, where the tangent has its pole.
  // 60 degrees gives about 0.577.
  tanHalfFov_ = std::tan(std::clamp(view.fieldOfView, 1e-3f, 179.0f) * 0.5f * kDegToRad);
}

float CameraProjection::aspect() const {
  // An empty rect falls back to 1, which avoids a division by zero.
  return pixelRect_.height > 0 ? pixelRect_.width / pixelRect_.height : 1.0f;
}

// With a 60 degree angle, depth 10 gives about 5.77. In perspective the result is 0 at the camera
// and negative behind it.
float CameraProjection::halfHeightAt(float depth) const {
  return view_.orthographic ? view_.orthographicSize : depth * tanHalfFov_;
}

Vector3 CameraProjection::worldToCamera(Vector3 world) const {
  return worldToCamera_.multiplyPoint3x4(world);
}
Vector3 CameraProjection::cameraToWorld(Vector3 local) const {
  return cameraToWorld_.multiplyPoint3x4(local);
}

Vector3 CameraProjection::worldToViewportPoint(Vector3 world) const {
  Vector3 v = worldToCamera(world);
  float hh = halfHeightAt(v.z);
  // A perspective point level with the camera has no finite projection, so it is put at the
  // centre. Points behind it do go through, with x and y mirrored: check z before using them.
  if (hh == 0.0f) return {0.5f, 0.5f, v.z};
  return {0.5f + v.x / (hh * aspect()) * 0.5f, 0.5f + v.y / hh * 0.5f, v.z};
}

Vector3 CameraProjection::viewportToWorldPoint(Vector3 vp) const {
  float hh = halfHeightAt(vp.z);
  Vector3 local{(vp.x - 0.5f) * 2.0f * hh * aspect(), (vp.y - 0.5f) * 2.0f * hh, vp.z};
  return cameraToWorld(local);
}

Vector3 CameraProjection::viewportToScreenPoint(Vector3 vp) const {
  return {pixelRect_.x + vp.x * pixelRect_.width, pixelRect_.y + vp.y * pixelRect_.height, vp.z};
}

Vector3 CameraProjection::screenToViewportPoint(Vector3 s) const {
  return {pixelRect_.width != 0 ? (s.x - pixelRect_.x) / pixelRect_.width : 0.0f,
          pixelRect_.height != 0 ? (s.y - pixelRect_.y) / pixelRect_.height : 0.0f, s.z};
}

Vector3 CameraProjection::worldToScreenPoint(Vector3 world) const {
  return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 CameraProjection::screenToWorldPoint(Vector3 s) const {
  return viewportToWorldPoint(screenToViewportPoint(s));
}

// The ray starts on the near plane, not at the camera, and vp.z is ignored. Orthographic rays are
// parallel; a perspective ray takes its direction from two points one unit of depth apart.
Ray CameraProjection::viewportPointToRay(Vector3 vp) const {
  if (view_.orthographic) {
    Vector3 origin = viewportToWorldPoint({vp.x, vp.y, view_.nearClipPlane});
    return {origin, (view_.rotation * Vector3::forward()).normalized()};
  }
  Vector3 nearPoint = viewportToWorldPoint({vp.x, vp.y, view_.nearClipPlane});
  Vector3 farPoint = viewportToWorldPoint({vp.x, vp.y, view_.nearClipPlane + 1.0f});
  return {nearPoint, (farPoint - nearPoint).normalized()};
}

Ray CameraProjection::screenPointToRay(Vector3 s) const {
  return viewportPointToRay(screenToViewportPoint(s));
}

// `depth` is set even when the result is false, but `out` is then left untouched. Points beyond
// the sides of the rect still return true.
bool CameraProjection::toTarget(Vector3 world, SDL_FPoint& out, float& depth) const {
  Vector3 v = worldToCamera(world);
  depth = v.z;
  if (v.z < view_.nearClipPlane || v.z > view_.farClipPlane) return false;
  const float hh = halfHeightAt(v.z);
  const float vx = 0.5f + v.x / (hh * aspect()) * 0.5f;
  const float vy = 0.5f + v.y / hh * 0.5f;
  out.x = pixelRect_.x + vx * pixelRect_.width;
  // Flips to SDL's downward y: on a 720-pixel target with a full rect, vy 0.75 gives 720 - 540 =
  // 180.
  out.y = static_cast<float>(targetH_) - (pixelRect_.y + vy * pixelRect_.height);
  return true;
}

float CameraProjection::unitsPerPixel(float depth) const {
  return pixelRect_.height > 0 ? 2.0f * halfHeightAt(depth) / pixelRect_.height : 0.0f;
}

}  // namespace engine
