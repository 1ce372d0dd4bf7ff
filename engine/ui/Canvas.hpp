#pragma once
// The root of a UI tree: the graphics below it draw together, in hierarchy order (later siblings on top).
//
// Render modes:
//   ScreenSpaceOverlay  drawn over everything the cameras drew, by the UI module's overlay pass; canvas units
//                       are screen pixels divided by the scale factor.
//   ScreenSpaceCamera   placed `planeDistance` in front of `worldCamera`, filling its view, and drawn by that
//                       camera among its sprites (sorting layer, then order, like any renderer).
//   WorldSpace          placed by its transform and drawn by every camera that sees its layer.
// Among overlay canvases, higher sorting layers and orders draw later. A nested canvas with
// `overrideSorting` draws its subtree on its own sorting layer and order; other nested canvases draw as part
// of their root.
//
// The root canvas's rect transform is driven: in the screen-space modes its size, scale and position follow
// the screen (and the CanvasScaler, when there is one).
#include <memory>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class RectTransform;
class Texture2D;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Renderer {
 public:
  Canvas();
  ~Canvas() override;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera;
  float planeDistance = 100.0f;  // world units in front of the camera (ScreenSpaceCamera)
  bool overrideSorting = false;  // nested canvases: sort on its own layer and order
  float referencePixelsPerUnit = 100.0f;

  // Canvas units per screen pixel's inverse: 2 draws everything twice as large.
  float scaleFactor() const { return scaleFactor_; }
  void setScaleFactor(float f);

  RectTransform& rectTransform() const;
  bool isRootCanvas() const;
  // The topmost enabled canvas above (or this one).
  Canvas& rootCanvas() const;
  // Whether this canvas draws its subtree by itself (a root, or nested with overrideSorting).
  bool drawsItself() const;
  // The camera that turns screen points into this canvas's space: nullptr for overlay canvases (and for
  // camera canvases without a camera, which then behave as overlays).
  Camera* eventCamera() const;
  // The render mode in effect (a camera canvas without a live camera is an overlay).
  RenderMode effectiveRenderMode() const;

  // Places a root canvas for a screen of `width` x `height` pixels (screen-space modes).
  void updatePlacement(int width, int height);

  // The material UI graphics draw with when they have none.
  static const std::shared_ptr<Material>& defaultUIMaterial();

  void render(RenderContext& ctx) override;
  Vector3 sortingPosition() const override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onTransformParentChanged() override;
  void fields(FieldVisitor& v) override;

  std::uint64_t canvasSerial() const { return serial_; }

 private:
  float scaleFactor_ = 1.0f;
  std::uint64_t serial_ = 0;
};

}  // namespace engine
