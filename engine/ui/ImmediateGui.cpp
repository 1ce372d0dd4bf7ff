#include "engine/ui/ImmediateGui.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/RenderModule.hpp"

namespace engine {

namespace {

// The state of the one GUI pass running now (passes never nest: one main thread, one pass per frame).
struct PassState {
  ImmediateGuiModule* module = nullptr;
  OverlayContext* ctx = nullptr;  // nullptr: calls lay out and take input but draw nothing
  int owner = 0;                  // the component whose onGUI runs
  Color color{1, 1, 1, 1};
  std::vector<Vector2> origins;   // window content offsets
  struct WindowFrame {
    int id;
    Rect rect;
  };
  std::vector<WindowFrame> windows;
};

PassState* current = nullptr;

Vector2 origin() { return current && !current->origins.empty() ? current->origins.back() : Vector2{}; }

Rect toScreen(Rect r) {
  const Vector2 o = origin();
  return {r.x + o.x, r.y + o.y, r.width, r.height};
}

SDL_Color sdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color tinted(Color c) {
  const Color g = current ? current->color : Color{1, 1, 1, 1};
  return {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
}

void fillRect(OverlayContext& ctx, Rect r, Color c, float radius) {
  if (c.a <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  const SDL_Color col = sdl(c);
  ctx.batch.setTexture(nullptr);
  auto quad = [&](float x0, float y0, float x1, float y1) {
    if (x1 <= x0 || y1 <= y0) return;
    ctx.batch.addQuad({{x0, y0}, col, {0, 0}}, {{x1, y0}, col, {0, 0}}, {{x1, y1}, col, {0, 0}},
                      {{x0, y1}, col, {0, 0}});
  };
  const float rad = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2.0f);
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  if (rad < 0.5f) {
    quad(x0, y0, x1, y1);
    return;
  }
  quad(x0 + rad, y0, x1 - rad, y1);
  quad(x0, y0 + rad, x0 + rad, y1 - rad);
  quad(x1 - rad, y0 + rad, x1, y1 - rad);
  // Quarter-circle fans at the corners.
  constexpr int kSteps = 8;
  const Vector2 centres[4] = {{x1 - rad, y0 + rad}, {x0 + rad, y0 + rad}, {x0 + rad, y1 - rad}, {x1 - rad, y1 - rad}};
  for (int corner = 0; corner < 4; ++corner) {
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.push_back({{centres[corner].x, centres[corner].y}, col, {0, 0}});
    for (int s = 0; s <= kSteps; ++s) {
      // Corner 0 is top-right (angles -90..0 with y down), then counter-clockwise on screen.
      const float a = std::numbers::pi_v<float> * 0.5f * (static_cast<float>(corner) + static_cast<float>(s) / kSteps);
      v.push_back({{centres[corner].x + rad * std::cos(a), centres[corner].y - rad * std::sin(a)}, col, {0, 0}});
      if (s > 0) {
        idx.push_back(0);
        idx.push_back(s);
        idx.push_back(s + 1);
      }
    }
    ctx.batch.add(v, idx);
  }
}

void drawContent(Rect r, const std::string& text, const GUIStyle& style) {
  if (!current || !current->ctx) return;
  OverlayContext& ctx = *current->ctx;
  const Rect s = toScreen(r);
  fillRect(ctx, s, tinted(style.background), style.cornerRadius);
  if (text.empty()) return;
  TextSettings t;
  t.fontSize = style.fontSize;
  t.style = style.fontStyle;
  t.color = tinted(style.textColor);
  t.alignment = style.alignment;
  t.richText = false;
  t.wrap = style.wordWrap;
  t.width = std::max(0.0f, s.width);
  t.height = std::max(0.0f, s.height);
  drawText(ctx.device, ctx.batch, layoutText(text, t), s.x, s.y);
}

const Input* currentInput() {
  if (!current || !current->module) return nullptr;
  auto* in = current->module->engine().module<InputModule>();
  return in ? &in->input() : nullptr;
}

}  // namespace

GUISkin GUISkin::standard() {
  GUISkin s;
  s.label.textColor = {0.9f, 0.9f, 0.9f, 1};
  s.box.background = {0.1f, 0.1f, 0.12f, 0.75f};
  s.box.alignment = TextAnchor::UpperCenter;
  s.box.cornerRadius = 6;
  s.window = s.box;
  s.window.background = {0.12f, 0.12f, 0.16f, 0.85f};
  s.window.cornerRadius = 8;
  s.button = s.box;
  s.button.background = {0.3f, 0.3f, 0.36f, 0.9f};
  s.button.alignment = TextAnchor::MiddleCenter;
  return s;
}

void GUIBehaviour::onEnable() {
  Engine& e = engine();
  if (e.module<ImmediateGuiModule>() == nullptr) e.addModule<ImmediateGuiModule>();
  e.live<GUIBehaviour>().add(*this);
}

void GUIBehaviour::onDisable() { engine().live<GUIBehaviour>().remove(*this); }

Color GUI::color() { return current ? current->color : Color{1, 1, 1, 1}; }
void GUI::setColor(Color c) {
  if (current) current->color = c;
}

const GUISkin& GUI::skin() {
  static const GUISkin s = GUISkin::standard();
  return s;
}

void GUI::label(Rect position, const std::string& text, const GUIStyle& style) {
  GUIStyle s = style;
  s.background.a = 0;  // labels have no background even when the style has one
  drawContent(position, text, s);
}

void GUI::box(Rect position, const std::string& text, const GUIStyle& style) { drawContent(position, text, style); }

bool GUI::button(Rect position, const std::string& text) {
  drawContent(position, text, skin().button);
  const Input* in = currentInput();
  return in && in->getMouseButtonUp(0) && toScreen(position).contains(mousePosition());
}

Vector2 GUI::mousePosition() {
  const Input* in = currentInput();
  if (!in) return {-1, -1};
  const Vector3 m = in->mousePosition();
  return {m.x, static_cast<float>(in->screenHeight()) - m.y};
}

Rect GUI::window(int id, Rect position, const std::function<void(int)>& fn, const std::string& title) {
  if (!current) return position;
  ImmediateGuiModule& mod = *current->module;
  Rect rect = position;
  if (mod.drag_ && mod.drag_->owner == current->owner && mod.drag_->id == id) {
    const Input* in = currentInput();
    if (in && in->getMouseButton(0)) {
      const Vector2 m = mousePosition();
      rect.x = mod.drag_->rectStart.x + (m.x - mod.drag_->mouseStart.x);
      rect.y = mod.drag_->rectStart.y + (m.y - mod.drag_->mouseStart.y);
    } else {
      mod.drag_.reset();
    }
  }
  drawContent(rect, title, skin().window);
  current->origins.push_back(origin() + rect.position());
  current->windows.push_back({id, rect});
  if (fn) fn(id);
  current->windows.pop_back();
  current->origins.pop_back();
  return rect;
}

void GUI::dragWindow(Rect area) {
  if (!current || current->windows.empty()) return;
  ImmediateGuiModule& mod = *current->module;
  const Input* in = currentInput();
  if (mod.drag_ || !in || !in->getMouseButtonDown(0)) return;
  const auto& w = current->windows.back();
  const Vector2 m = mousePosition();
  const Rect windowOnScreen = toScreen({0, 0, w.rect.width, w.rect.height});
  const Rect areaOnScreen = toScreen(area);
  if (!windowOnScreen.contains(m) || !areaOnScreen.contains(m)) return;
  mod.drag_ = std::make_unique<ImmediateGuiModule::Drag>(
      ImmediateGuiModule::Drag{current->owner, w.id, m, w.rect});
}

ImmediateGuiModule::~ImmediateGuiModule() = default;

void ImmediateGuiModule::onAttach() { hook(); }

void ImmediateGuiModule::hook() {
  if (hooked_) return;
  auto* r = engine().module<RenderModule>();
  if (r == nullptr) return;
  passToken_ = r->addOverlayPass(kOverlayOrder, [this](OverlayContext& ctx) { pass(&ctx); });
  hooked_ = true;
}

void ImmediateGuiModule::onShutdown() {
  if (hooked_) {
    if (auto* r = engine().module<RenderModule>()) r->removeOverlayPass(passToken_);
    hooked_ = false;
  }
}

void ImmediateGuiModule::runWithoutDrawing() { pass(nullptr); }

void ImmediateGuiModule::pass(OverlayContext* ctx) {
  PassState state;
  state.module = this;
  state.ctx = ctx;
  PassState* outer = current;
  current = &state;
  engine().live<GUIBehaviour>().forEach([&](GUIBehaviour& b) {
    if (!b.isActiveAndEnabled()) return;
    state.owner = b.instanceId();
    state.color = {1, 1, 1, 1};
    state.origins.clear();
    b.onGUI();
  });
  current = outer;
  if (ctx) ctx->batch.flush();
}

}  // namespace engine
