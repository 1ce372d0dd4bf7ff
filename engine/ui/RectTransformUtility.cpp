#include "engine/ui/RectTransformUtility.hpp"

#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::RectTransformUtility {

Ray screenPointToRay(const Camera* camera, Vector2 screenPoint) {
  if (camera != nullptr) return camera->screenPointToRay({screenPoint.x, screenPoint.y, 0});
  return Ray{{screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward()};
}

bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
  const Ray ray = screenPointToRay(camera, screenPoint);
  const Vector3 normal = rect.rotation() * Vector3{0, 0, -1};
  const float denom = Vector3::dot(normal, ray.direction);
  if (std::fabs(denom) < 1e-6f) return false;
  const float t = Vector3::dot(normal, rect.position() - ray.origin) / denom;
  worldPoint = ray.getPoint(t);
  return true;
}

bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
  Vector3 world;
  if (!screenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  // The point in the rectangle's own x and y, solved in its plane: a depth scale of 0 leaves the plane as it
  // is, while a rectangle scaled to nothing in x or y (a button before it pops in) has no inside at all. A
  // full inverse of such a singular matrix would map every point to the pivot and catch clicks anywhere.
  const Matrix4x4 m = rect.localToWorldMatrix();
  const Vector3 ax = m.multiplyVector({1, 0, 0});
  const Vector3 ay = m.multiplyVector({0, 1, 0});
  const Vector3 d = world - m.multiplyPoint3x4({0, 0, 0});
  const float xx = Vector3::dot(ax, ax), yy = Vector3::dot(ay, ay), xy = Vector3::dot(ax, ay);
  const float det = xx * yy - xy * xy;
  if (!(det > 1e-12f * xx * yy) || xx <= 0 || yy <= 0) return false;
  const float dx = Vector3::dot(d, ax), dy = Vector3::dot(d, ay);
  localPoint = {(dx * yy - dy * xy) / det, (dy * xx - dx * xy) / det};
  return true;
}

bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                  Vector4 padding) {
  Vector2 p;
  if (!screenPointToLocalPointInRectangle(rect, screenPoint, camera, p)) return false;
  const Rect r = rect.rect();
  return p.x >= r.xMin() + padding.x && p.x <= r.xMax() - padding.z && p.y >= r.yMin() + padding.y &&
         p.y <= r.yMax() - padding.w;
}

Vector2 worldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  if (camera == nullptr) return {worldPoint.x, worldPoint.y};
  const Vector3 s = camera->worldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

}  // namespace engine::RectTransformUtility
