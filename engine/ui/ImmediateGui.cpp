#include "engine/ui/ImmediateGui.hpp"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Engine.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {

namespace {

// A baked font and the size to draw it at for the size asked for.
struct Face {
  ImFont* font = nullptr;
  float drawSize = 0;
  bool slanted = false;  // no italic face: lean the upright glyphs
};

// The fonts of every GUI context: one atlas, hence one texture, shared by the contexts of all engines.
// ImGui bakes a font at fixed pixel sizes, and the atlas cannot change during an ImGui frame: a size first
// asked for inside a frame is drawn scaled from the nearest baked one until the next frame bakes it.
// Sizes are em sizes, as the engine's text takes them (ImGui's own are line heights).
class SharedFonts {
 public:
  using Key = std::pair<std::string, int>;  // font file (empty: ImGui's own font), pixel size

  static SharedFonts& instance() {
    // Never destroyed: engines (and the devices holding the atlas texture) may outlive static destruction.
    static auto* fonts = new SharedFonts();
    return *fonts;
  }

  ImFontAtlas* atlas() { return &atlas_; }
  Texture2D* texture() { return texture_.get(); }

  Face font(FontStyle style, int size) {
    const GUIFace& chosen = faceFor(style);
    Face face = baked(Key{chosen.file, std::clamp(size, 1, 256)});
    face.slanted = chosen.slanted;
    return face;
  }

  Face baked(const Key& key) {
    if (auto it = fonts_.find(key); it != fonts_.end()) return {it->second, it->second->FontSize};
    pending_.insert(key);
    const std::pair<const Key, ImFont*>* best = nullptr;
    int bestScore = 0;
    for (const auto& entry : fonts_) {
      const int score =
          std::abs(entry.first.second - key.second) + (entry.first.first == key.first ? 0 : 1000);
      if (best == nullptr || score < bestScore) {
        best = &entry;
        bestScore = score;
      }
    }
    if (best == nullptr) return {nullptr, static_cast<float>(key.second)};
    return {best->second,
            best->second->FontSize * static_cast<float>(key.second) / static_cast<float>(best->first.second)};
  }

  // Bakes the fonts asked for since the last call and refreshes the texture. Outside ImGui frames only.
  void bakePending() {
    if (atlas_.Locked || pending_.empty()) return;
    for (const Key& key : pending_) fonts_.emplace(key, add(key));
    pending_.clear();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    atlas_.GetTexDataAsRGBA32(&pixels, &w, &h);
    PixelBuffer buffer(w, h);
    std::memcpy(buffer.rgba.data(), pixels, buffer.rgba.size());
    if (texture_ && texture_->width() == w && texture_->height() == h) {
      texture_->pixels() = std::move(buffer);
      texture_->apply();
    } else {
      texture_ = std::make_shared<Texture2D>(std::move(buffer));
      texture_->setName("gui font atlas");
    }
  }

 private:
  SharedFonts() { pending_.insert({faceFor(FontStyle::Normal).file, GUISkin::standard().label.fontSize}); }

  // The engine's standard font, so the overlays read like the rest of the text. Looked up once per font
  // and style: finding the italic face asks the file system.
  const GUIFace& faceFor(FontStyle style) {
    std::shared_ptr<Font> f;
    try {
      f = Font::standard();
    } catch (const std::exception&) {
      static const GUIFace none;
      return none;
    }
    const auto key = std::make_tuple(f->path(), f->boldPath(), static_cast<int>(style));
    auto it = faces_.find(key);
    if (it == faces_.end()) it = faces_.emplace(key, guiFaceFor(*f, style)).first;
    return it->second;
  }

  ImFont* add(const Key& key) {
    ImFontConfig cfg;
    // Whole-pixel glyphs at whole-pixel places: crisp small text.
    cfg.OversampleH = 1;
    cfg.OversampleV = 1;
    cfg.PixelSnapH = true;
    cfg.SizePixels = static_cast<float>(key.second);
    std::string data;
    if (!key.first.empty()) {
      std::ifstream in(key.first, std::ios::binary);
      data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    stbtt_fontinfo info;
    const int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes, 0);
    if (offset < 0 || stbtt_InitFont(&info, bytes, offset) == 0) return atlas_.AddFontDefault(&cfg);
    // ImGui sizes a font by its line (ascent to descent); the em of `key.second` pixels makes this line.
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    cfg.SizePixels = static_cast<float>(key.second) * static_cast<float>(ascent - descent) *
                     stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
    // Latin-1, general punctuation (dashes, quotes, bullets, ellipsis) and the euro sign.
    static const ImWchar kRanges[] = {0x0020, 0x00FF, 0x2010, 0x205E, 0x20AC, 0x20AC, 0};
    void* owned = IM_ALLOC(data.size());  // the atlas frees it
    std::memcpy(owned, data.data(), data.size());
    return atlas_.AddFontFromMemoryTTF(owned, static_cast<int>(data.size()), cfg.SizePixels, &cfg, kRanges);
  }

  ImFontAtlas atlas_;
  std::map<Key, ImFont*> fonts_;
  std::map<std::tuple<std::string, std::string, int>, GUIFace> faces_;  // regular file, bold file, style
  std::set<Key> pending_;
  std::shared_ptr<Texture2D> texture_;
};

// Makes a context current for a scope and gives the previous one back.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* c) : previous_(ImGui::GetCurrentContext()) {
    ImGui::SetCurrentContext(c);
  }
  ~ContextScope() { ImGui::SetCurrentContext(previous_); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* previous_;
};

// The state of the one GUI pass running now (passes never nest: one main thread, one pass per frame).
struct PassState {
  ImmediateGuiModule* module = nullptr;
  Vector2 display;  // screen pixels
  int owner = 0;    // the component whose onGUI runs
  Color color{1, 1, 1, 1};
  std::vector<Vector2> origins;  // window content offsets
  struct WindowFrame {
    int id;
    Rect rect;
  };
  std::vector<WindowFrame> windows;
  int windowsBegun = 0;  // windows of this component so far in the frame
};

PassState* current = nullptr;

constexpr ImGuiWindowFlags kWindowFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav;
constexpr ImGuiWindowFlags kLayerFlags =
    kWindowFlags | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoInputs;

Vector2 origin() {
  return current && !current->origins.empty() ? current->origins.back() : Vector2{};
}

Rect toScreen(Rect r) {
  const Vector2 o = origin();
  return {r.x + o.x, r.y + o.y, r.width, r.height};
}

Color tinted(Color c) {
  const Color g = current ? current->color : Color{1, 1, 1, 1};
  return {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
}

ImVec4 imColor(Color c) {
  return {c.r, c.g, c.b, c.a};
}

// Ends an ImGui window however its content is left (an exception from onGUI must not unbalance ImGui's
// window stack, which it checks at the end of the frame).
struct WindowEnd {
  ~WindowEnd() {
    ImGui::GetWindowDrawList()->PopClipRect();
    ImGui::End();
  }
};

// The draw list the next drawing call goes to: the current window's, or, outside windows, a full-screen
// layer without input, one for each run of drawing between two of a component's windows. Every window and
// layer is brought to the front as it begins, so on screen things stack in the order they were drawn (and
// the press goes to what was drawn last).
template <class F>
void withDrawList(F&& f) {
  if (!current) return;
  if (!current->windows.empty()) {
    f(*ImGui::GetWindowDrawList());
    return;
  }
  char name[64];
  std::snprintf(name, sizeof name, "##gui-%d-layer-%d", current->owner, current->windowsBegun);
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({std::max(1.0f, current->display.x), std::max(1.0f, current->display.y)});
  ImGui::Begin(name, nullptr, kLayerFlags);
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  ImGui::GetWindowDrawList()->PushClipRectFullScreen();
  WindowEnd end;
  f(*ImGui::GetWindowDrawList());
}

float whole(float v) {
  return std::floor(v + 0.5f);
}

// Leans the glyphs drawn from vertex `first` on, about their baseline: a made-up italic for a font
// without an italic face. 0.2 of the height per height, the slant of most obliques (about 11 degrees).
void lean(ImDrawList& dl, int first, float baseline) {
  for (int i = first; i < dl.VtxBuffer.Size; ++i)
    dl.VtxBuffer[i].pos.x += (baseline - dl.VtxBuffer[i].pos.y) * 0.2f;
}

// Text in `r` (screen pixels) as the style places it: lines broken at newlines (and at the width when the
// style wraps), the block aligned by the style's anchor.
void drawText(ImDrawList& dl, Rect r, const std::string& text, const GUIStyle& style) {
  if (text.empty()) return;
  Face face = SharedFonts::instance().font(style.fontStyle, style.fontSize);
  if (face.font == nullptr) face = {ImGui::GetFont(), static_cast<float>(std::max(1, style.fontSize))};
  ImFont* font = face.font;
  const float size = face.drawSize;  // also the line height
  const float scale = size / font->FontSize;
  const bool wrap = style.wordWrap && r.width > 0;
  std::vector<std::pair<const char*, const char*>> lines;
  auto paragraph = [&](const char* b, const char* e) {
    if (!wrap || b == e) {
      lines.emplace_back(b, e);
      return;
    }
    while (b < e) {
      const char* brk = font->CalcWordWrapPositionA(scale, b, e, r.width);
      if (brk <= b) {  // not even one character fits: it takes the line anyway
        brk = b + 1;
        while (brk < e && (static_cast<unsigned char>(*brk) & 0xC0) == 0x80) ++brk;
      }
      const char* le = brk;
      while (le > b && (le[-1] == ' ' || le[-1] == '\t')) --le;
      lines.emplace_back(b, le);
      b = brk;
      while (b < e && (*b == ' ' || *b == '\t')) ++b;
    }
  };
  const char* p = text.data();
  const char* end = p + text.size();
  for (;;) {
    const char* nl = std::find(p, end, '\n');
    paragraph(p, nl);
    if (nl == end) break;
    p = nl + 1;
  }
  const int anchor = static_cast<int>(style.alignment);
  const int column = anchor % 3, row = anchor / 3;
  const float blockHeight = size * static_cast<float>(lines.size());
  float y = row == 0 ? r.y : row == 1 ? r.y + (r.height - blockHeight) / 2 : r.y + r.height - blockHeight;
  const ImU32 col = ImGui::ColorConvertFloat4ToU32(imColor(tinted(style.textColor)));
  for (const auto& [b, e] : lines) {
    if (b != e) {
      const float w = font->CalcTextSizeA(size, FLT_MAX, 0.0f, b, e).x;
      const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
      const int firstVertex = dl.VtxBuffer.Size;
      dl.AddText(font, size, {whole(x), whole(y)}, col, b, e);
      if (face.slanted) lean(dl, firstVertex, whole(y) + font->Ascent * scale);
    }
    y += size;
  }
}

void drawBackground(ImDrawList& dl, Rect r, const GUIStyle& style) {
  const Color c = tinted(style.background);
  if (c.a <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  dl.AddRectFilled({r.x, r.y}, {r.x + r.width, r.y + r.height}, ImGui::ColorConvertFloat4ToU32(imColor(c)),
                   std::clamp(style.cornerRadius, 0.0f, std::min(r.width, r.height) / 2.0f));
}

void drawContent(Rect r, const std::string& text, const GUIStyle& style) {
  withDrawList([&](ImDrawList& dl) {
    const Rect s = toScreen(r);
    drawBackground(dl, s, style);
    drawText(dl, s, text, style);
  });
}

Input* inputOf(Engine& e) {
  auto* in = e.module<InputModule>();
  return in ? &in->input() : nullptr;
}

}  // namespace

GUIFace guiFaceFor(const Font& font, FontStyle style) {
  const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
  const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
  const std::string& upright = bold && !font.boldPath().empty() ? font.boldPath() : font.path();
  if (!italic) return {upright, false};
  // "Family-Weight.ttf" has its italic in "Family-WeightItalic.ttf" (or Oblique); a regular weight, named
  // or not, in "Family-Italic.ttf".
  const std::filesystem::path path(upright);
  const std::string stem = path.stem().string();
  const auto dash = stem.rfind('-');
  std::string family = stem, weight;
  if (dash != std::string::npos) {
    family = stem.substr(0, dash);
    weight = stem.substr(dash + 1);
  }
  if (weight == "Regular" || weight == "Book") weight.clear();
  for (const char* slant : {"Italic", "Oblique"}) {
    const std::filesystem::path candidate =
        path.parent_path() / (family + "-" + weight + slant + path.extension().string());
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return {candidate.string(), false};
  }
  return {upright, true};
}

struct ImmediateGuiModule::Imgui {
  ImGuiContext* context = nullptr;
  SDL_Renderer* renderer = nullptr;  // the one the renderer backend draws on
  bool platform = false;             // the SDL platform backend runs (with a window only)
};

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

void GUIBehaviour::onDisable() {
  engine().live<GUIBehaviour>().remove(*this);
}

Color GUI::color() {
  return current ? current->color : Color{1, 1, 1, 1};
}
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

void GUI::box(Rect position, const std::string& text, const GUIStyle& style) {
  drawContent(position, text, style);
}

bool GUI::button(Rect position, const std::string& text) {
  if (!current) return false;
  drawContent(position, text, skin().button);
  return ImGui::IsMouseReleased(ImGuiMouseButton_Left) && toScreen(position).contains(mousePosition());
}

Vector2 GUI::mousePosition() {
  if (!current) return {-1, -1};
  const ImVec2 m = ImGui::GetIO().MousePos;
  if (!ImGui::IsMousePosValid(&m)) return {-1, -1};
  return {m.x, m.y};
}

Rect GUI::window(int id, Rect position, const std::function<void(int)>& fn, const std::string& title) {
  if (!current) return position;
  ImmediateGuiModule& mod = *current->module;
  Rect rect = position;
  if (mod.drag_ && mod.drag_->owner == current->owner && mod.drag_->id == id) {
    if (ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
      const Vector2 m = mousePosition();
      rect.x = mod.drag_->rectStart.x + (m.x - mod.drag_->mouseStart.x);
      rect.y = mod.drag_->rectStart.y + (m.y - mod.drag_->mouseStart.y);
    } else {
      mod.drag_.reset();
    }
  }
  const Rect screen = toScreen(rect);
  const GUIStyle& style = skin().window;
  Color background = tinted(style.background);
  if (screen.width <= 0 || screen.height <= 0) background.a = 0;  // ImGui windows are at least a pixel
  char name[64];
  std::snprintf(name, sizeof name, "##gui-%d-window-%d", current->owner, id);
  ImGui::SetNextWindowPos({screen.x, screen.y});
  ImGui::SetNextWindowSize({std::max(1.0f, screen.width), std::max(1.0f, screen.height)});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, imColor(background));
  ImGui::PushStyleVar(
      ImGuiStyleVar_WindowRounding,
      std::clamp(style.cornerRadius, 0.0f, std::max(0.0f, std::min(screen.width, screen.height) / 2)));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2{0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2{1, 1});
  ImGui::Begin(name, nullptr, kWindowFlags);
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  ImGui::PopStyleVar(4);
  ImGui::PopStyleColor();
  // Content is not clipped to the window.
  ImGui::GetWindowDrawList()->PushClipRectFullScreen();
  WindowEnd end;
  ++current->windowsBegun;
  struct Frame {
    PassState& s;
    ~Frame() {
      s.windows.pop_back();
      s.origins.pop_back();
    }
  };
  current->origins.push_back(screen.position());
  current->windows.push_back({id, rect});
  Frame frame{*current};
  GUIStyle titleStyle = style;
  titleStyle.background.a = 0;
  drawText(*ImGui::GetWindowDrawList(), screen, title, titleStyle);
  if (fn) fn(id);
  return rect;
}

void GUI::dragWindow(Rect area) {
  if (!current || current->windows.empty()) return;
  ImmediateGuiModule& mod = *current->module;
  if (mod.drag_ || !ImGui::IsMouseClicked(ImGuiMouseButton_Left)) return;
  // A window above this one under the mouse takes the press (ImGui knows which is on top as of the last
  // frame; a window new under the mouse is not known yet and does not block).
  constexpr ImGuiHoveredFlags kAny = ImGuiHoveredFlags_AllowWhenBlockedByActiveItem;
  if (!ImGui::IsWindowHovered(kAny) && ImGui::IsWindowHovered(kAny | ImGuiHoveredFlags_AnyWindow)) return;
  const auto& w = current->windows.back();
  const Vector2 m = mousePosition();
  const Rect windowOnScreen = toScreen({0, 0, w.rect.width, w.rect.height});
  const Rect areaOnScreen = toScreen(area);
  if (!windowOnScreen.contains(m) || !areaOnScreen.contains(m)) return;
  mod.drag_ =
      std::make_unique<ImmediateGuiModule::Drag>(ImmediateGuiModule::Drag{current->owner, w.id, m, w.rect});
}

ImmediateGuiModule::~ImmediateGuiModule() {
  releaseImgui();
}

void ImmediateGuiModule::onAttach() {
  hook();
}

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
  releaseImgui();
}

void ImmediateGuiModule::releaseImgui() {
  if (!imgui_) return;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(imgui_->context);
  // The atlas texture is the engine's, not the renderer backend's: its shutdown frees nothing on the device.
  if (imgui_->renderer != nullptr) ImGui_ImplSDLRenderer_Shutdown();
  if (imgui_->platform) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(imgui_->context);
  ImGui::SetCurrentContext(previous == imgui_->context ? nullptr : previous);
  imgui_.reset();
}

void ImmediateGuiModule::runWithoutDrawing() {
  pass(nullptr);
}

void ImmediateGuiModule::pass(OverlayContext* ctx) {
  if (engine().live<GUIBehaviour>().size() == 0) return;
  SharedFonts& fonts = SharedFonts::instance();
  fonts.bakePending();
  if (!imgui_) {
    imgui_ = std::make_unique<Imgui>();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    imgui_->context = ImGui::CreateContext(fonts.atlas());
    ImGui::SetCurrentContext(imgui_->context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // windows are placed by code; nothing to remember
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;  // the game owns the cursor
    ImGui::SetCurrentContext(previous);
  }
  ContextScope scope(imgui_->context);
  ImGuiIO& io = ImGui::GetIO();

  Vector2 display;
  Input* in = inputOf(engine());
  if (ctx != nullptr) {
    SDL_Renderer* r = ctx->device.sdl();
    // A headless resize remakes the device's renderer: the backend follows.
    if (r != imgui_->renderer) {
      if (imgui_->renderer != nullptr) ImGui_ImplSDLRenderer_Shutdown();
      ImGui_ImplSDLRenderer_Init(r);
      imgui_->renderer = r;
    }
    if (!imgui_->platform && ctx->device.window() != nullptr) {
      ImGui_ImplSDL2_InitForSDLRenderer(ctx->device.window());
      imgui_->platform = true;
    }
    // The atlas goes up like any texture of the device, so it follows the device's renderer through
    // resizes; the renderer backend's own font texture (its NewFrame) is never made.
    Texture2D* atlas = fonts.texture();
    io.Fonts->SetTexID(atlas ? ctx->device.upload(atlas->gpuKey(), atlas->version(), atlas->pixels(), true)
                             : nullptr);
    if (imgui_->platform) ImGui_ImplSDL2_NewFrame();
    display = {static_cast<float>(ctx->width), static_cast<float>(ctx->height)};
  } else if (auto* rm = engine().module<RenderModule>()) {
    display = {static_cast<float>(rm->device().width()), static_cast<float>(rm->device().height())};
  } else if (in != nullptr) {
    display = {static_cast<float>(in->screenWidth()), static_cast<float>(in->screenHeight())};
  }
  // The GUI works in the engine's screen pixels, and its mouse is the engine's (SDL's events in a window,
  // a test's or a headless run's simulated input otherwise), whatever the platform backend read.
  io.DisplaySize = {std::max(0.0f, display.x), std::max(0.0f, display.y)};
  io.DisplayFramebufferScale = {1, 1};
  const float dt = engine().time().unscaledDeltaTime();
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
  if (in != nullptr) {
    const Vector3 m = in->mousePosition();
    io.MousePos = {m.x, static_cast<float>(in->screenHeight()) - m.y};
    // A press released within the frame still counts as down for it, so ImGui sees the click.
    for (int b = 0; b < 3; ++b) io.MouseDown[b] = in->getMouseButton(b) || in->getMouseButtonDown(b);
    io.MouseWheel = in->mouseScrollDelta().y;
    io.MouseWheelH = in->mouseScrollDelta().x;
  } else {
    io.MousePos = {-FLT_MAX, -FLT_MAX};
    for (bool& d : io.MouseDown) d = false;
  }

  ImGui::NewFrame();
  PassState state;
  state.module = this;
  state.display = display;
  PassState* outer = current;
  current = &state;
  std::exception_ptr failure;
  try {
    engine().live<GUIBehaviour>().forEach([&](GUIBehaviour& b) {
      if (!b.isActiveAndEnabled()) return;
      state.owner = b.instanceId();
      state.color = {1, 1, 1, 1};
      state.origins.clear();
      state.windows.clear();
      state.windowsBegun = 0;
      b.onGUI();
    });
  } catch (...) {
    failure = std::current_exception();  // the frame is still closed, then the failure goes on
  }
  current = outer;
  if (ctx != nullptr) {
    ImGui::Render();
    ctx->batch.submit();  // what was drawn before goes first (ImGui draws on SDL itself)
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    SDL_SetRenderDrawBlendMode(imgui_->renderer, SDL_BLENDMODE_BLEND);
  } else {
    ImGui::EndFrame();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
