/*
 * Connects the UI to the engine's frame: it registers the component types, keeps the event system,
 * and brings canvases, layouts and fades up to date before events, rendering and overlay drawing.
 * These three callbacks all go through prepare, so it can run several times a frame, and
 * lastFadeFrame_ holds the time-based part to one run. The overlay pass is hooked up once a render
 * module is found and removed at shutdown. onAttach must come before the first frame, because it
 * creates events_.
 */
#include "engine/ui/UIModule.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasDrawing.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/Outline.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

namespace engine {

void registerUIComponents() {
  registerComponentType<RectTransform>("RectTransform");
  registerComponentType<Canvas>("Canvas");
  registerComponentType<CanvasScaler>("CanvasScaler");
  registerComponentType<GraphicRaycaster>("GraphicRaycaster");
  registerComponentType<CanvasGroup>("CanvasGroup");
  registerComponentType<Image>("Image");
  registerComponentType<RawImage>("RawImage");
  registerComponentType<Text>("Text");
  registerComponentType<Button>("Button");
  registerComponentType<Toggle>("Toggle");
  registerComponentType<ToggleGroup>("ToggleGroup");
  registerComponentType<Slider>("Slider");
  registerComponentType<ScrollRect>("ScrollRect");
  registerComponentType<InputField>("InputField");
  registerComponentType<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registerComponentType<VerticalLayoutGroup>("VerticalLayoutGroup");
  registerComponentType<GridLayoutGroup>("GridLayoutGroup");
  registerComponentType<LayoutElement>("LayoutElement");
  registerComponentType<ContentSizeFitter>("ContentSizeFitter");
  registerComponentType<RectMask2D>("RectMask2D");
  registerComponentType<Mask>("Mask");
  registerComponentType<Shadow>("Shadow");
  registerComponentType<Outline>("Outline");
}

UIModule::UIModule() = default;

UIModule::~UIModule() = default;

// The render device decides when there is a render module, then the input's size, and 1280 by 720
// is used when neither module is there. screenHeight follows the same order, so both numbers come
// from one source.
int UIModule::screenWidth() const {
  if (auto* r = engine().module<RenderModule>()) return r->device().width();
  if (auto* in = engine().module<InputModule>()) return in->input().screenWidth();
  return 1280;
}

int UIModule::screenHeight() const {
  if (auto* r = engine().module<RenderModule>()) return r->device().height();
  if (auto* in = engine().module<InputModule>()) return in->input().screenHeight();
  return 720;
}

void UIModule::onAttach() {
  registerUIComponents();
  events_ = std::make_unique<EventSystem>(engine());
  hookRenderer();
}

// Tried again at each frame start and render, so a render module added after this one is still
// found. hooked_ keeps the pass from being added twice.
void UIModule::hookRenderer() {
  if (hooked_) return;
  auto* r = engine().module<RenderModule>();
  if (r == nullptr) return;
  passToken_ = r->addOverlayPass(kOverlayOrder, [this](OverlayContext& ctx) { drawOverlay(ctx); });
  hooked_ = true;
}

void UIModule::prepare() {
  Engine& e = engine();
  const float w = static_cast<float>(screenWidth()), h = static_cast<float>(screenHeight());
  // Scalers run before updatePlacement within a canvas, and the active root canvases are placed
  // before marked layouts are rebuilt. The layout loop ends at the first round that returns false,
  // or after four.
  e.live<Canvas>().forEach([&](Canvas& c) {
    if (!c.isActiveAndEnabled() || !c.isRootCanvas()) return;
    for (CanvasScaler* s : c.sceneObject().getComponents<CanvasScaler>())
      if (s->isActiveAndEnabled()) s->handle(w, h);
    c.updatePlacement(screenWidth(), screenHeight());
  });
  // A layout can change sizes that mark further layouts (a fitter's parent); a few rounds settle them.
  for (int round = 0; round < 4 && LayoutRebuilder::rebuildMarked(); ++round) {
  }
  // Fades move by the frame's delta time, so a second run in the same frame would advance them
  // twice. The first run gets through because lastFadeFrame_ starts at -1.
  const long frame = static_cast<long>(e.time().frameCount());
  if (frame != lastFadeFrame_) {
    lastFadeFrame_ = frame;
    Graphic::advanceAllFades(e.time().deltaTime(), e.time().unscaledDeltaTime());
    e.live<Selectable>().forEach([](Selectable& s) { s.refreshState(); });
  }
}

void UIModule::onFrameStart() {
  hookRenderer();
  prepare();
  if (auto* in = engine().module<InputModule>()) events_->process(in->input());
}

void UIModule::onRender() {
  hookRenderer();
  prepare();
}

// Prepares once more, so UI changes made since onRender are placed and laid out before they are
// drawn.
void UIModule::drawOverlay(OverlayContext& ctx) {
  prepare();
  const CameraProjection proj = overlayProjection(ctx.width, ctx.height);
  RenderContext rc(ctx.device, ctx.batch, ctx.tints, proj, nullptr);
  for (Canvas* c : selfDrawingCanvases(engine(), true)) drawCanvas(*c, rc);
}

// The pass captured a pointer to this module, so it has to go before the module does. The render
// module may already be gone, hence the null check.
void UIModule::onShutdown() {
  if (hooked_) {
    if (auto* r = engine().module<RenderModule>()) r->removeOverlayPass(passToken_);
    hooked_ = false;
  }
  LayoutRebuilder::reset();
}

}  // namespace engine
