/*
 * Writes what a player could see and tap on overlay canvases as one JSON line per call of write.
 * It walks the object trees of the engine's scenes and sorts what it finds into controls, texts
 * and sprites, each with its path and screen box. The walk only reads the scenes, and an object
 * may appear in more than one list.
 */
#include "app/LayoutLog.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace app {

namespace {

// Takes the nearest canvas, starting at the object itself, but asks that canvas's root for the
// mode, so nested canvases follow their root. Without a canvas the answer is false.
bool onOverlayCanvas(const engine::SceneObject& o) {
  const engine::Canvas* canvas = nullptr;
  for (const engine::SceneObject* p = &o; p != nullptr && canvas == nullptr; p = p->parent())
    canvas = p->getComponent<engine::Canvas>();
  return canvas != nullptr && canvas->rootCanvas().renderMode == engine::RenderMode::ScreenSpaceOverlay;
}

// Smallest upright box around the corners, as left, lowest y, right, highest y; a rotated
// rectangle gets a box larger than itself. Needs at least one corner, since c[0] is read first.
template <class Corners>
nlohmann::json boxOf(const Corners& c) {
  float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1, y1};
}

// Its place on an overlay canvas in screen pixels, or nothing for objects elsewhere.
bool screenRect(const engine::SceneObject& o, nlohmann::json& out) {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&o.transform());
  if (rect == nullptr || !onOverlayCanvas(o)) return false;
  out = boxOf(rect->worldCorners());
  return true;
}

// Where a sprite drawn on an overlay canvas (a car built from its parts in a menu) covers the screen.
bool spriteRect(const engine::SceneObject& o, nlohmann::json& out) {
  const auto* r = o.getComponent<engine::SpriteRenderer>();
  if (r == nullptr || !r->isActiveAndEnabled() || !r->sprite() || r->color.a <= 0 || !onOverlayCanvas(o))
    return false;
  const engine::Rect b = r->sprite()->localBounds();
  // A flip mirrors about the sprite's local origin, not its middle: bounds from -1 to 3 flipped in
  // x cover -3 to 1. The corners then come in reverse order, which boxOf does not mind.
  const float fx = r->flipX ? -1.0f : 1.0f, fy = r->flipY ? -1.0f : 1.0f;
  std::array<engine::Vector3, 4> c{};
  std::size_t i = 0;
  for (const float x : {b.xMin(), b.xMax()})
    for (const float y : {b.yMin(), b.yMax()}) c[i++] = o.transform().transformPoint({x * fx, y * fy, 0});
  out = boxOf(c);
  return true;
}

// Something of it or below it is drawn.
bool drawn(const engine::SceneObject& o) {
  for (const auto* g : o.getComponentsInChildren<engine::Graphic>())
    if (g->isActiveAndEnabled() && g->color().a > 0) return true;
  return false;
}

// Something of it or below it takes a pointer's raycast, so that a tap reaches its handler.
bool hit(const engine::SceneObject& o) {
  // Unlike drawn, this ignores colour: a fully transparent graphic can still take the tap.
  for (const auto* g : o.getComponentsInChildren<engine::Graphic>())
    if (g->isActiveAndEnabled() && g->raycastTarget) return true;
  return false;
}

void walk(const engine::SceneObject& o, nlohmann::json& controls, nlohmann::json& texts,
          nlohmann::json& sprites) {
  // Returning here drops the whole subtree, so children of a hidden object are never logged.
  if (!o.activeInHierarchy() || engine::canvasGroupStateOf(o).alpha <= 0) return;
  nlohmann::json rect;
  // Both helpers share rect, so the sprite's box must be pushed before screenRect overwrites it.
  if (spriteRect(o, rect)) sprites.push_back({{"path", o.path()}, {"rect", rect}});
  if (screenRect(o, rect)) {
    bool clickable = false;
    for (const auto* c : o.getComponents<engine::Component>())
      clickable =
          clickable || (c->isActiveAndEnabled() && dynamic_cast<const engine::IPointerClickHandler*>(c));
    // hit is recorded, not required: a visible control that no tap can reach is still listed, with
    // hit false.
    if (clickable && drawn(o)) controls.push_back({{"path", o.path()}, {"rect", rect}, {"hit", hit(o)}});
    const auto* text = o.getComponent<engine::Text>();
    if (text != nullptr && text->isActiveAndEnabled() && !text->text().empty() && text->color().a > 0) {
      // The reference cast cannot throw here, because screenRect returned true only for a
      // RectTransform.
      const auto& r = dynamic_cast<const engine::RectTransform&>(o.transform()).rect();
      // A pixel of slack for rounding.
      bool fits = text->verticalOverflow() == engine::Text::VerticalWrapMode::Overflow ||
                  text->preferredHeight() <= r.height + 1;
      // Width matters only for text that does not wrap. With a width of 120, a preferred width of
      // 121 still fits and 130 does not.
      if (text->horizontalOverflow() == engine::Text::HorizontalWrapMode::Overflow)
        fits = fits && text->preferredWidth() <= r.width + 1;
      texts.push_back({{"path", o.path()}, {"rect", rect}, {"text", text->text()}, {"fits", fits}});
    }
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) walk(o.child(i), controls, texts, sprites);
}

}  // namespace

// Null when the variable is unset or empty, or when the file cannot be opened.
std::unique_ptr<LayoutLog> LayoutLog::fromEnvironment() {
  const char* path = std::getenv("WREN_LAYOUT_LOG");
  if (path == nullptr || *path == '\0') return nullptr;
  std::FILE* out = std::fopen(path, "w");
  if (out == nullptr) return nullptr;
  return std::unique_ptr<LayoutLog>(new LayoutLog(out));
}

LayoutLog::~LayoutLog() {
  std::fclose(out_);
}

void LayoutLog::write(int frame, engine::Engine& engine, int screenWidth, int screenHeight) {
  // Created as arrays so that an empty list is written as [] and not as null.
  nlohmann::json controls = nlohmann::json::array(), texts = nlohmann::json::array(),
                 sprites = nlohmann::json::array();
  auto& scenes = engine.scenes();
  for (std::size_t s = 0; s < scenes.sceneCount(); ++s) {
    auto& scene = scenes.sceneAt(s);
    for (std::size_t r = 0; r < scene.rootCount(); ++r) walk(scene.root(r), controls, texts, sprites);
  }
  auto& kept = scenes.survivorsScene();
  for (std::size_t r = 0; r < kept.rootCount(); ++r) walk(kept.root(r), controls, texts, sprites);
  const nlohmann::json line = {{"frame", frame},
                               {"screen", {screenWidth, screenHeight}},
                               {"controls", controls},
                               {"texts", texts},
                               {"sprites", sprites}};
  std::fprintf(out_, "%s\n", line.dump().c_str());
  // Flushed for each line, so the lines written so far survive a crash.
  std::fflush(out_);
}

}  // namespace app
