/*
 * Decides which canvas in a nested tree draws, in which mode and through which camera, and fits a
 * root canvas to its screen or camera view. Mode and camera are taken from the root, found by
 * walking up the parents, so a nested canvas's own renderMode and worldCamera have no effect.
 * updatePlacement sets the root's size, scale and pose in the screen-space modes. render hands the
 * canvas to drawCanvas, except for overlays and for nested canvases that leave drawing to their
 * root.
 */
#include "engine/ui/Canvas.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/TriangleBatch.hpp"
#include "engine/ui/CanvasDrawing.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIModule.hpp"

namespace engine {

namespace {

// Starts at 1, so a serial of 0 means the canvas has not yet been added to the live set.
std::uint64_t nextCanvasSerial = 1;

const EnumEntry kRenderModes[] = {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}};

bool differs(Vector3 a, Vector3 b) {
  return a.x != b.x || a.y != b.y || a.z != b.z;
}

}  // namespace

Canvas::Canvas() = default;

Canvas::~Canvas() = default;

void Canvas::setScaleFactor(float f) {
  // Written as a negated test so that NaN is caught along with zero and negatives; updatePlacement
  // divides by this factor.
  if (!(f > 0.0f)) f = 1.0f;
  scaleFactor_ = f;
}

RectTransform& Canvas::rectTransform() const {
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) return *rt;
  return sceneObject().addComponent<RectTransform>();
}

// Disabled canvases above do not count, so disabling a parent canvas can turn a nested one into a
// root.
bool Canvas::isRootCanvas() const {
  for (SceneObject* o = sceneObject().parent(); o; o = o->parent())
    for (Canvas* c : o->getComponents<Canvas>())
      if (c->enabled()) return false;
  return true;
}

Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  // There is no early exit: each enabled canvas further up replaces the one before, which leaves
  // the topmost.
  for (SceneObject* o = sceneObject().parent(); o; o = o->parent())
    for (Canvas* c : o->getComponents<Canvas>())
      if (c->enabled()) root = c;
  return const_cast<Canvas&>(*root);
}

bool Canvas::drawsItself() const {
  return isRootCanvas() || overrideSorting;
}

RenderMode Canvas::effectiveRenderMode() const {
  const Canvas& root = rootCanvas();
  if (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera.alive())
    return RenderMode::ScreenSpaceOverlay;
  return root.renderMode;
}

Camera* Canvas::eventCamera() const {
  const Canvas& root = rootCanvas();
  switch (effectiveRenderMode()) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      // The camera is alive here, because effectiveRenderMode reports an overlay otherwise.
      return root.worldCamera.get();
    case RenderMode::WorldSpace:
      return root.worldCamera.alive() ? root.worldCamera.get() : Camera::main(engine());
  }
  return nullptr;
}

void Canvas::updatePlacement(int width, int height) {
  // Nested canvases and world-space roots keep the placement they have.
  if (!isRootCanvas()) return;
  const RenderMode mode = effectiveRenderMode();
  if (mode == RenderMode::WorldSpace) return;
  RectTransform& rt = rectTransform();
  Vector2 pixels{static_cast<float>(width), static_cast<float>(height)};
  // In overlay mode one world unit is one pixel, and the centred pivot set below sits at the
  // middle of the screen.
  Vector3 position{pixels.x * 0.5f, pixels.y * 0.5f, 0.0f};
  Quaternion rotation = Quaternion::identity();
  float unitsPerPixel = 1.0f;
  if (mode == RenderMode::ScreenSpaceCamera) {
    const Camera* cam = worldCamera.get();
    // No null check is needed: this canvas is its own root, and the mode in effect is
    // ScreenSpaceCamera only while its camera is alive.
    const CameraProjection proj = cam->projection();
    const Rect pr = proj.pixelRect();
    pixels = {pr.width, pr.height};
    position = proj.viewportToWorldPoint({0.5f, 0.5f, planeDistance});
    rotation = cam->transform().rotation();
    unitsPerPixel = proj.unitsPerPixel(planeDistance);
  }
  const float s = scaleFactor_;
  // Size and scale cancel out, so the canvas covers the view at any factor: an overlay of 1920 x
  // 1080 pixels at factor 2 is 960 x 540 units scaled by 2.
  const Vector2 size{pixels.x / s, pixels.y / s};
  // Here and below a setter is called only when its value differs, so placing the canvas again on
  // an unchanged screen writes nothing to the transform.
  if (!rt.pivot().exactlyEquals({0.5f, 0.5f})) rt.setPivot({0.5f, 0.5f});
  if (!rt.sizeDelta().exactlyEquals(size)) rt.setSizeDelta(size);
  // For a camera canvas this also turns pixels into world units at planeDistance, so the rect
  // fills the view at that depth.
  const float k = s * unitsPerPixel;
  if (differs(rt.localScale(), {k, k, k})) rt.setLocalScale({k, k, k});
  const Quaternion q = rt.localRotation();
  if (q.x != rotation.x || q.y != rotation.y || q.z != rotation.z || q.w != rotation.w)
    rt.setLocalRotation(rotation);
  if (differs(rt.position(), position)) rt.setPosition(position);
}

// Made on the first call and shared by all callers, so a change to it shows on every graphic that
// uses it.
const std::shared_ptr<Material>& Canvas::defaultUIMaterial() {
  static const std::shared_ptr<Material> m = [] {
    auto mat = std::make_shared<Material>();
    mat->setName("Default UI Material");
    return mat;
  }();
  return m;
}

void Canvas::render(RenderContext& ctx) {
  if (!drawsItself()) return;
  if (auto* ui = engine().module<UIModule>()) ui->prepare();
  switch (effectiveRenderMode()) {
    case RenderMode::ScreenSpaceOverlay:
      return;  // the UI module's overlay pass draws it
    case RenderMode::ScreenSpaceCamera:
      // render can be called for several cameras; without this test each of them would draw a
      // canvas that belongs to one.
      if (ctx.camera() != eventCamera()) return;
      break;
    case RenderMode::WorldSpace:
      break;
  }
  drawCanvas(*this, ctx);
}

Vector3 Canvas::sortingPosition() const {
  return transform().position();
}

// Called for its side effect: an object without a RectTransform gets one before the canvas is
// used.
void Canvas::awake() {
  (void)rectTransform();
}

void Canvas::onEnable() {
  Renderer::onEnable();
  // A new serial is taken only when add() returns true, so serials grow in the order canvases
  // joined the live set and are not reused.
  if (engine().live<Canvas>().add(*this)) serial_ = nextCanvasSerial++;
}

void Canvas::onDisable() {
  Renderer::onDisable();
  engine().live<Canvas>().remove(*this);
}

void Canvas::onTransformParentChanged() {}

void Canvas::fields(FieldVisitor& v) {
  v.field("renderMode", renderMode, kRenderModes);
  v.field("worldCamera", worldCamera);
  v.field("planeDistance", planeDistance);
  v.field("overrideSorting", overrideSorting);
  // Sorting layer and order sit behind the renderer's accessors, so they pass through locals:
  // filled from the getters, visited, and set back only when reading.
  std::string layer = sortingLayerName();
  v.field("sortingLayer", layer);
  if (v.reading()) setSortingLayerName(layer);
  int order = sortingOrder();
  v.field("sortingOrder", order);
  if (v.reading()) setSortingOrder(order);
  v.field("referencePixelsPerUnit", referencePixelsPerUnit);
  // Also goes through its setter, so a stored factor of 0 loads as 1.
  float s = scaleFactor_;
  v.field("scaleFactor", s);
  if (v.reading()) setScaleFactor(s);
}

}  // namespace engine
