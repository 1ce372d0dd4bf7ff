#pragma once
// The camera's projection done on the CPU: world points to pixels of the render target and back.
//
// A camera looks along its local +z. Orthographic: `orthographicSize` is half the view's height in world
// units. Perspective: `fieldOfView` is the vertical angle in degrees, so a camera at z = -d sees a plane at
// z = 0 with half-height d * tan(fov / 2): moving the camera in z zooms.
//
// Spaces: viewport (0..1 over the camera's rect, bottom-left origin); screen (pixels of the whole target,
// bottom-left origin); target pixels (what SDL draws in: top-left origin). The z of a screen or viewport
// point is the distance in front of the camera in world units.

#include "engine/core/Matrix4x4.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector3.hpp"

// Only a reference to a target point is named here; the SDL headers stay in the .cpp files.
struct SDL_FPoint;

namespace engine {

struct ViewSettings {
  bool orthographic = true;
  float orthographicSize = 5.0f;  // world units, half the view's height
  float fieldOfView = 60.0f;      // degrees, vertical
  float nearClipPlane = 0.3f;     // world units in front of the camera
  float farClipPlane = 1000.0f;
  Rect viewport{0, 0, 1, 1};  // normalised rect of the target the camera draws into
  Vector3 position{0, 0, -10};
  Quaternion rotation = Quaternion::identity();
};

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

class CameraProjection {
 public:
  CameraProjection(const ViewSettings& view, int targetWidth, int targetHeight);

  const ViewSettings& view() const { return view_; }
  int targetWidth() const { return targetW_; }
  int targetHeight() const { return targetH_; }
  // The camera's rect in screen pixels (bottom-left origin).
  Rect pixelRect() const { return pixelRect_; }
  float aspect() const;

  Vector3 worldToCamera(Vector3 world) const;
  Vector3 cameraToWorld(Vector3 local) const;

  Vector3 worldToViewportPoint(Vector3 world) const;
  Vector3 viewportToWorldPoint(Vector3 viewport) const;
  Vector3 worldToScreenPoint(Vector3 world) const;
  Vector3 screenToWorldPoint(Vector3 screen) const;
  Vector3 screenToViewportPoint(Vector3 screen) const;
  Vector3 viewportToScreenPoint(Vector3 viewport) const;
  Ray screenPointToRay(Vector3 screen) const;
  Ray viewportPointToRay(Vector3 viewport) const;

  // A world point in target pixels (top-left origin); false when it lies outside the near and far planes.
  bool toTarget(Vector3 world, SDL_FPoint& out, float& depth) const;
  // World units per target pixel at distance `depth` in front of the camera.
  float unitsPerPixel(float depth) const;

 private:
  float halfHeightAt(float depth) const;
  ViewSettings view_;
  int targetW_, targetH_;
  Rect pixelRect_;
  Matrix4x4 worldToCamera_;
  Matrix4x4 cameraToWorld_;
  float tanHalfFov_;
};

}  // namespace engine
