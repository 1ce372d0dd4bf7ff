#pragma once
// The UI canvas as an engine module.
//
// At the start of each frame (after input, so add it after the input module) it readies the canvases and
// sends the pointer events of the frame (EventSystem). Before drawing it readies them again: root canvases
// follow the screen size and their scalers, marked layouts are rebuilt, colour fades advance, and dirty
// graphic meshes are rebuilt as they are drawn. Overlay canvases are drawn by an overlay pass of the render
// module after the cameras; camera and world canvases are drawn by the cameras, among their sprites.
//
// Without a render module nothing is drawn, but layout and events work (the screen is then the input's
// screen size).
#include <memory>

#include "engine/core/EngineModule.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine {

struct OverlayContext;

class UIModule : public EngineModule {
 public:
  // Overlay passes with lower orders draw first; the UI's draws after passes of lower order.
  static constexpr int kOverlayOrder = 0;

  UIModule();
  ~UIModule() override;

  EventSystem& eventSystem() { return *events_; }
  int screenWidth() const;
  int screenHeight() const;

  // Places the canvases, rebuilds marked layouts and advances fades (once per frame). Cheap when nothing
  // changed; call it after changing UI from code to read settled sizes at once.
  void prepare();

  void onAttach() override;
  void onFrameStart() override;
  void onRender() override;
  void onShutdown() override;

 private:
  void hookRenderer();
  void drawOverlay(OverlayContext& ctx);

  std::unique_ptr<EventSystem> events_;
  int passToken_ = 0;
  bool hooked_ = false;
  long lastFadeFrame_ = -1;
};

// Registers the UI components by name (the module does it on attach).
void registerUIComponents();

}  // namespace engine
