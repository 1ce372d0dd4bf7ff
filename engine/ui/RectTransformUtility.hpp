#pragma once
// Conversions between screen points (pixels, bottom-left origin) and rect transforms. `camera` is the
// canvas's event camera; nullptr for overlay canvases, whose world space is the screen's pixels.
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector4.hpp"

namespace engine {

class Camera;
class RectTransform;
struct Ray;

namespace RectTransformUtility {

// The ray a screen point casts: the camera's, or straight into the screen for overlay canvases.
Ray screenPointToRay(const Camera* camera, Vector2 screenPoint);
// Where that ray meets the rect's plane, in world space; false when it runs parallel to it.
bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
// The same point in the rect's local space (origin at its pivot).
bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
// Whether the point lies in the rect, shrunk by `padding` (left, bottom, right, top).
bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                  Vector4 padding = {});
// A world point on the screen: through the camera, or as it is for overlay canvases.
Vector2 worldToScreenPoint(const Camera* camera, Vector3 worldPoint);

}  // namespace RectTransformUtility
}  // namespace engine
