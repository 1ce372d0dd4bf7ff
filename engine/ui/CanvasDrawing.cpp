/*
 * Walks a canvas's object tree depth first and draws it through the context's triangle batch.
 * drawCanvas sets up the walk; drawObject recurses with the alpha and clip rect inherited from
 * above and hands subtrees without a rect transform to drawPlainRenderers. SDL's clip rect is
 * state outside the batch, so queued triangles are flushed before it changes, and a level that
 * narrows it puts back the one it was given. selfDrawingCanvases lists the canvases to draw in
 * order, and overlayProjection maps world units to screen pixels.
 */
#include "engine/ui/CanvasDrawing.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/TriangleBatch.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {

// depth numbers the graphics in draw order across the whole walk and starts at 0 for each
// drawCanvas call.
struct Walk {
  RenderContext& ctx;
  int depth = 0;
};

bool intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}

// The bounding box of a rect on the target, shrunk by padding (left, bottom, right, top) in its units.
bool targetBox(RenderContext& ctx, const RectTransform& rt, Vector4 padding, SDL_Rect& out) {
  const Rect r = rt.rect();
  // Padding of 10 left and 20 right turns 0..100 into 10..80. If nothing remains there is no box.
  const float x0 = r.xMin() + padding.x, x1 = r.xMax() - padding.z;
  const float y0 = r.yMin() + padding.y, y1 = r.yMax() - padding.w;
  if (x1 <= x0 || y1 <= y0) return false;
  const Matrix4x4 m = rt.localToWorldMatrix();
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  // Rotation can make any corner the extreme one, so all four are projected. A turned rect yields
  // its upright bounding box.
  for (Vector3 p : {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}}) {
    SDL_FPoint t;
    float depth = 0;
    if (!ctx.projection().toTarget(m.multiplyPoint3x4(p), t, depth)) return false;
    minX = std::min(minX, t.x), maxX = std::max(maxX, t.x);
    minY = std::min(minY, t.y), maxY = std::max(maxY, t.y);
  }
  // The edges are rounded, not the size: 10.4 to 20.6 gives x = 10 and w = 21 - 10 = 11.
  out.x = static_cast<int>(std::lround(minX));
  out.y = static_cast<int>(std::lround(minY));
  out.w = static_cast<int>(std::lround(maxX)) - out.x;
  out.h = static_cast<int>(std::lround(maxY)) - out.y;
  return out.w > 0 && out.h > 0;
}

void setClip(RenderContext& ctx, const SDL_Rect& clip) {
  // Triangles still queued belong to the old clip; without this flush the new one would cut them.
  ctx.batch().flush();
  SDL_RenderSetClipRect(ctx.device().sdl(), &clip);
}

// A plain object (no rect transform) inside a canvas holds world renderers, such as a car look shown in a
// menu: its whole subtree is drawn in place, in the renderers' own sorting order, in canvas units.
void drawPlainRenderers(Walk& w, SceneObject& o) {
  std::vector<Renderer*> rs;
  for (Renderer* r : o.getComponentsInChildren<Renderer>(false))
    if (r->isActiveAndEnabled() && dynamic_cast<Canvas*>(r) == nullptr) rs.push_back(r);
  // The sort is stable, so renderers with equal layer and order keep the order they were gathered
  // in.
  std::stable_sort(rs.begin(), rs.end(), [](const Renderer* a, const Renderer* b) {
    const int la = SortingLayer::getLayerValueFromID(a->sortingLayerID());
    const int lb = SortingLayer::getLayerValueFromID(b->sortingLayerID());
    if (la != lb) return la < lb;
    return a->sortingOrder() < b->sortingOrder();
  });
  for (Renderer* r : rs) r->render(w.ctx);
  w.ctx.batch().flush();
}

// On entry `clip` is already in force in SDL, and it is in force again on return. The early
// returns all come before setClip, so they have nothing to restore.
void drawObject(Walk& w, SceneObject& o, float alpha, const SDL_Rect& clip, bool root) {
  if (!o.activeInHierarchy()) return;
  auto* rt = componentCast<RectTransform>(&o.transform());
  if (!root && rt == nullptr) {
    drawPlainRenderers(w, o);
    return;
  }
  // The root is exempt because it holds the very canvas being drawn, which may itself override
  // sorting.
  if (!root) {
    for (Canvas* c : o.getComponents<Canvas>())
      if (c->enabled() && c->overrideSorting) return;
  }
  for (CanvasGroup* g : o.getComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // Under an inherited 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents.
    alpha = (g->ignoreParentGroups ? 1.0f : alpha) * std::clamp(g->alpha, 0.0f, 1.0f);
  }
  if (alpha <= 0.0f) return;

  SDL_Rect inner = clip;
  bool clipped = false;
  bool showGraphics = true;
  if (rt != nullptr) {
    for (RectMask2D* m : o.getComponents<RectMask2D>()) {
      if (!m->enabled()) continue;
      SDL_Rect box;
      if (!targetBox(w.ctx, *rt, m->padding, box) || !intersect(inner, box, inner)) return;
      clipped = true;
    }
    // A Mask clips to the bounding box of its rect; the shape of its graphic plays no part.
    for (Mask* m : o.getComponents<Mask>()) {
      if (!m->enabled()) continue;
      SDL_Rect box;
      if (!targetBox(w.ctx, *rt, {}, box) || !intersect(inner, box, inner)) return;
      clipped = true;
      showGraphics = showGraphics && m->showMaskGraphic;
    }
  }
  if (clipped) {
    // The mask's own graphic is clipped by the masks above it only.
    if (showGraphics) {
      for (Graphic* g : o.getComponents<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        g->rebuild();
        g->setDepth(w.depth++);
        g->draw(w.ctx, g->transform().localToWorldMatrix(), alpha);
      }
    }
    setClip(w.ctx, inner);
  } else {
    for (Graphic* g : o.getComponents<Graphic>()) {
      if (!g->isActiveAndEnabled()) continue;
      g->rebuild();
      g->setDepth(w.depth++);
      g->draw(w.ctx, g->transform().localToWorldMatrix(), alpha);
    }
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) drawObject(w, o.child(i), alpha, inner, false);
  // The next sibling expects the parent's clip.
  if (clipped) setClip(w.ctx, clip);
}

}  // namespace

void drawCanvas(Canvas& canvas, RenderContext& ctx) {
  SDL_Renderer* r = ctx.device().sdl();
  ctx.batch().flush();
  const bool hadClip = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
  // Without a clip in force the walk starts from the whole target, so masks always have a rect to
  // intersect.
  SDL_Rect clip{0, 0, ctx.device().targetWidth(), ctx.device().targetHeight()};
  if (hadClip) SDL_RenderGetClipRect(r, &clip);
  Walk w{ctx};
  drawObject(w, canvas.sceneObject(), 1.0f, clip, true);
  ctx.batch().flush();
  if (hadClip) {
    SDL_RenderSetClipRect(r, &clip);
  } else {
    // A null rect turns clipping off again, which a full-size rect would not.
    SDL_RenderSetClipRect(r, nullptr);
  }
}

CameraProjection overlayProjection(int width, int height) {
  ViewSettings v;
  v.orthographic = true;
  // The size is half the height: for 1920x1080 it is 540 around a centre of (960, 540), so y spans
  // 0..1080.
  v.orthographicSize = static_cast<float>(height) * 0.5f;
  // The huge depth range keeps elements with a z offset from being cut away.
  v.nearClipPlane = -1e7f;
  v.farClipPlane = 1e7f;
  v.position = {static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f, 0.0f};
  return CameraProjection(v, width, height);
}

std::vector<Canvas*> selfDrawingCanvases(Engine& engine, bool overlay) {
  std::vector<Canvas*> out;
  engine.live<Canvas>().forEach([&](Canvas& c) {
    if (!c.isActiveAndEnabled() || !c.drawsItself()) return;
    if ((c.effectiveRenderMode() == RenderMode::ScreenSpaceOverlay) != overlay) return;
    out.push_back(&c);
  });
  // Drawing follows this list, so the last canvas ends on top; EventSystem::raycastAll sorts the
  // opposite way.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    const int la = SortingLayer::getLayerValueFromID(a->sortingLayerID());
    const int lb = SortingLayer::getLayerValueFromID(b->sortingLayerID());
    if (la != lb) return la < lb;
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->canvasSerial() < b->canvasSerial();
  });
  return out;
}

}  // namespace engine
