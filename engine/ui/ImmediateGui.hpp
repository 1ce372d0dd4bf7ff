#pragma once
// A small immediate-mode GUI for developer overlays (frame-rate meters, timing bars): components derived from
// GUIBehaviour draw in onGUI, once per frame, with the static GUI calls below. Everything is in screen
// pixels with a top-left origin. Windows can be dragged with the mouse (or the first touch).
//
// The GUI draws in its own overlay pass above the UI canvases, through Dear ImGui: one ImGui frame per
// engine frame, windows as ImGui windows, text and boxes on their draw lists, drawn by ImGui's SDL renderer
// backend on the engine's own SDL renderer (headless too). The first enabled GUIBehaviour of an engine
// adds the ImmediateGuiModule that runs it, so nothing needs to be set up for it. Outside that pass the
// drawing calls do nothing.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/EngineModule.hpp"
#include "engine/core/Rect.hpp"
#include "engine/render/TextLayout.hpp"

namespace engine {

struct OverlayContext;

struct GUIStyle {
  Color textColor{0.9f, 0.9f, 0.9f, 1.0f};
  TextAnchor alignment = TextAnchor::UpperLeft;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  bool wordWrap = false;
  // A flat background drawn under the content, tinted by the GUI colour; none when its alpha is 0.
  Color background{0, 0, 0, 0};
  // Rounds the background's corners, in pixels.
  float cornerRadius = 0.0f;
};

struct GUISkin {
  GUIStyle label;
  GUIStyle box;
  GUIStyle window;
  GUIStyle button;
  static GUISkin standard();
};

// The face the GUI draws a font style with: the font's own file upright, its bold file for bold, and for
// italic the italic or oblique face installed beside that file ("DejaVuSans-Oblique.ttf" beside
// "DejaVuSans.ttf", "X-BoldItalic.ttf" beside "X-Bold.ttf"). A font without one is `slanted`: its upright
// glyphs are drawn leaning, as the engine's other texts make italic up.
struct GUIFace {
  std::string file;
  bool slanted = false;
};
GUIFace guiFaceFor(const Font& font, FontStyle style);

class GUIBehaviour : public Component {
 public:
  virtual void onGUI() = 0;
  void onEnable() override;
  void onDisable() override;
};

class GUI {
 public:
  // Multiplies every colour drawn (backgrounds and text). White outside the GUI pass and at its start.
  static Color color();
  static void setColor(Color c);
  static const GUISkin& skin();

  static void label(Rect position, const std::string& text, const GUIStyle& style);
  static void label(Rect position, const std::string& text) { label(position, text, skin().label); }
  static void box(Rect position, const std::string& text, const GUIStyle& style);
  static void box(Rect position, const std::string& text) { box(position, text, skin().box); }
  // True in the frame the primary button is released over it.
  static bool button(Rect position, const std::string& text);

  // A window at `position` whose content `fn(id)` draws relative to the window's top-left corner. Returns
  // the window's rectangle after this frame's dragging: keep it and pass it next frame. The id is the
  // window's among those of the calling component.
  static Rect window(int id, Rect position, const std::function<void(int)>& fn, const std::string& title);
  // Inside a window's content: the window can be dragged by a press inside `area` (window coordinates).
  static void dragWindow(Rect area);

  // The mouse (or first touch) in GUI pixels, top-left origin.
  static Vector2 mousePosition();
};

// Runs onGUI of the enabled GUIBehaviours in its overlay pass and keeps the windows' drag state.
class ImmediateGuiModule : public EngineModule {
 public:
  static constexpr int kOverlayOrder = 1000;  // above the UI canvases
  ~ImmediateGuiModule() override;
  void onAttach() override;
  void onRender() override { hook(); }
  void onShutdown() override;

  // Calls onGUI of every enabled GUIBehaviour now, with drawing switched off (tests of what a GUI returns).
  void runWithoutDrawing();

 private:
  friend class GUI;
  struct Imgui;  // this module's ImGui context and backends
  void hook();
  void pass(OverlayContext* ctx);
  void releaseImgui();
  std::unique_ptr<Imgui> imgui_;
  struct Drag {
    int owner = 0;  // instance id of the component
    int id = 0;
    Vector2 mouseStart;
    Rect rectStart;
  };
  std::unique_ptr<Drag> drag_;
  int passToken_ = 0;
  bool hooked_ = false;
};

}  // namespace engine
