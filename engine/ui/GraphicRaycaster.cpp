/*
 * Walks a canvas's objects depth first and appends a RaycastResult for each graphic hit by the
 * point. raycast() starts at the canvas's own object; walk() shares the point, camera, output and
 * running depth through one Walk, while the canvas group state goes by value, so one branch can't
 * affect its siblings. Results from earlier calls are kept, which lets several raycasters fill one
 * vector. Enabling and disabling add the raycaster to the engine's live list and take it out.
 */
#include "engine/ui/GraphicRaycaster.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ICanvasRaycastFilter.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine {

namespace {

struct Walk {
  Vector2 point;
  Camera* camera;
  const Canvas& canvas;
  bool ignoreReversed;
  std::vector<RaycastResult>& out;
  int depth = 0;
};

void walk(Walk& w, SceneObject& o, bool blocks, bool root) {
  if (!o.activeInHierarchy()) return;
  // The starting canvas is exempt, or one with overrideSorting would never search its own
  // graphics.
  if (!root) {
    for (Canvas* c : o.getComponents<Canvas>())
      if (c->enabled() && c->overrideSorting) return;
  }
  for (CanvasGroup* g : o.getComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // `blocks` true means graphics here can be hit. A group that ignores its parents starts again
    // from true, so under a parent with blocksRaycasts off it can turn hits back on.
    blocks = (g->ignoreParentGroups ? true : blocks) && g->blocksRaycasts;
  }
  // A filter (mask) that refuses the point refuses the whole subtree.
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    Component& c = o.componentAt(i);
    if (c.destroyed() || !c.isActiveAndEnabled()) continue;
    // A graphic's own test concerns that graphic alone and is made below; a refusal here would cut
    // off its children too.
    if (componentCast<Graphic>(&c) != nullptr) continue;
    if (auto* f = componentCast<ICanvasRaycastFilter>(&c)) {
      if (!f->isRaycastLocationValid(w.point, w.camera)) return;
    }
  }
  for (Graphic* g : o.getComponents<Graphic>()) {
    if (!g->isActiveAndEnabled()) continue;
    // Counted before the hit tests, so graphics that miss also take a number and a later hit has a
    // higher depth.
    const int depth = w.depth++;
    if (!blocks || !g->raycastTarget) continue;
    const RectTransform& rt = g->rectTransform();
    if (!RectTransformUtility::rectangleContainsScreenPoint(rt, w.point, w.camera, g->raycastPadding))
      continue;
    if (!g->isRaycastLocationValid(w.point, w.camera)) continue;
    const Vector3 camForward =
        w.camera ? w.camera->transform().rotation() * Vector3::forward() : Vector3::forward();
    // A dot product of 0 means edge-on, and is skipped along with the reversed ones.
    if (w.ignoreReversed && Vector3::dot(rt.rotation() * Vector3::forward(), camForward) <= 0) continue;
    Vector3 world;
    if (!RectTransformUtility::screenPointToWorldPointInRectangle(rt, w.point, w.camera, world)) continue;
    float distance = 0;
    if (w.camera) {
      // Measured along the view direction, not straight to the point: a hit 3 to the side and 4
      // ahead has distance 4.
      distance = Vector3::dot(world - w.camera->transform().position(), camForward);
      if (distance < 0 || distance > w.camera->farClipPlane) continue;
    }
    g->setDepth(depth);
    RaycastResult r;
    r.sceneObject = Handle<SceneObject>(g->sceneObject());
    r.graphic = Handle<Graphic>(g);
    r.canvas = Handle<Canvas>(const_cast<Canvas&>(w.canvas));
    r.camera = Handle<Camera>(w.camera);
    r.overlay = w.camera == nullptr;
    r.distance = distance;
    r.depth = depth;
    r.sortingLayer = SortingLayer::getLayerValueFromID(w.canvas.sortingLayerID());
    r.sortingOrder = w.canvas.sortingOrder();
    r.screenPosition = w.point;
    r.worldPosition = world;
    w.out.push_back(r);
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) walk(w, o.child(i), blocks, false);
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
  return getComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
  const Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
  Canvas* c = canvas();
  if (c == nullptr || !c->isActiveAndEnabled() || !c->drawsItself()) return;
  Walk w{screenPoint, c->eventCamera(), *c, ignoreReversedGraphics, results};
  walk(w, c->sceneObject(), true, true);
}

void GraphicRaycaster::onEnable() {
  engine().live<GraphicRaycaster>().add(*this);
}

void GraphicRaycaster::onDisable() {
  engine().live<GraphicRaycaster>().remove(*this);
}

void GraphicRaycaster::fields(FieldVisitor& v) {
  v.field("ignoreReversedGraphics", ignoreReversedGraphics);
}

}  // namespace engine
