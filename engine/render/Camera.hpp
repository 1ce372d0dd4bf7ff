#pragma once
// A camera: what part of the world is drawn where, in which order and over what background.
//
// Cameras draw in increasing `depth`, each over the previous ones, into the screen or their
// `targetTexture`. A camera draws the renderers whose object layer is in its `cullingMask`. The projection
// is done on the CPU (CameraProjection): orthographic, or perspective with z as zoom.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Rect.hpp"
#include "engine/render/CameraProjection.hpp"
#include "engine/render/RenderTexture.hpp"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// How a camera orders renderers of one sorting layer and order: by straight-line distance from the camera
// (Perspective), by depth along the view (Orthographic), or along `transparencySortAxis`, the larger
// coordinate drawn first (CustomAxis). Default follows the camera's projection.
enum class TransparencySortMode { Default = 0, Perspective = 1, Orthographic = 2, CustomAxis = 3 };

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  bool orthographic = true;
  float orthographicSize = 5.0f;  // half the view's height in world units
  float fieldOfView = 60.0f;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;               // drawing order among cameras, lowest first
  std::uint32_t cullingMask = ~0u;  // bit i: draw objects on layer i
  Color backgroundColor{0.192157f, 0.301961f, 0.47451f, 0.0f};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Rect rect{0, 0, 1, 1};  // normalised part of the target drawn into
  std::shared_ptr<RenderTexture> targetTexture;
  TransparencySortMode transparencySortMode = TransparencySortMode::Default;
  Vector3 transparencySortAxis{0, 0, 1};

  // The key renderers at one sorting layer and order are drawn by, larger first, for a world point.
  float transparencySortKey(const CameraProjection& projection, Vector3 world) const;

  // The first enabled camera tagged "MainCamera" of the current engine (or of `engine`), or nullptr.
  static Camera* main();
  static Camera* main(Engine& engine);
  // The camera drawing right now (during a camera's render), or nullptr.
  static Camera* current();

  // The projection for the camera's target as it is now (screen size from the current device).
  CameraProjection projection() const;
  ViewSettings viewSettings() const;
  float aspect() const { return projection().aspect(); }
  int pixelWidth() const;
  int pixelHeight() const;
  Rect pixelRect() const { return projection().pixelRect(); }

  Vector3 worldToScreenPoint(Vector3 p) const { return projection().worldToScreenPoint(p); }
  Vector3 screenToWorldPoint(Vector3 p) const { return projection().screenToWorldPoint(p); }
  Vector3 worldToViewportPoint(Vector3 p) const { return projection().worldToViewportPoint(p); }
  Vector3 viewportToWorldPoint(Vector3 p) const { return projection().viewportToWorldPoint(p); }
  Vector3 screenToViewportPoint(Vector3 p) const { return projection().screenToViewportPoint(p); }
  Vector3 viewportToScreenPoint(Vector3 p) const { return projection().viewportToScreenPoint(p); }
  Ray screenPointToRay(Vector3 p) const { return projection().screenPointToRay(p); }

  // Draws this camera now (into its target texture, or the screen). Needs a renderer module; logs without.
  void render();

  void onEnable() override;
  void onDisable() override;
  void fields(FieldVisitor& v) override;

  // Internal: set by the renderer module while this camera draws.
  static void setCurrent(Camera* c);
};

}  // namespace engine
