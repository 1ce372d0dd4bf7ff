#pragma once
// A headless engine with simulated input and the UI module, and helpers to build canvases and press
// pointers frame by frame. The library's UI tests build on it too.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIModule.hpp"

namespace engine::testing {

class UIFixture : public ::testing::Test {
 protected:
  explicit UIFixture(int width = 400, int height = 300) : engine(*engineOwner_) {
    LayoutRebuilder::reset();
    input = &engine.addModule<InputModule>(InputModule::Source::Simulated);
    input->input().setScreenSize(width, height);
    ui = &engine.addModule<UIModule>();
    engine.scenes().createScene("Test");
  }

  // A screen-overlay canvas that takes pointer events; canvas units are pixels unless scaled.
  Canvas& makeCanvas(const std::string& name = "Canvas", int order = 0) {
    SceneObject& o = engine.createObject(name);
    o.addComponent<RectTransform>();
    Canvas& c = o.addComponent<Canvas>();
    c.setSortingOrder(order);
    o.addComponent<GraphicRaycaster>();
    return c;
  }

  // A rect under `parent`, centred on its anchor point at `pos` (from the parent's centre).
  RectTransform& rect(SceneObject& parent, const std::string& name, Vector2 pos, Vector2 size) {
    SceneObject& o = parent.createChild(name);
    auto& rt = o.addComponent<RectTransform>();
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return rt;
  }

  Image& image(SceneObject& parent, const std::string& name, Vector2 pos = {}, Vector2 size = {100, 60}) {
    RectTransform& rt = rect(parent, name, pos, size);
    return rt.sceneObject().addComponent<Image>();
  }

  Button& button(SceneObject& parent, const std::string& name, Vector2 pos, Vector2 size, int* clicks) {
    Image& img = image(parent, name, pos, size);
    Button& b = img.sceneObject().addComponent<Button>();
    b.onClick.addListener([clicks] { ++*clicks; });
    return b;
  }

  void frame() { engine.tick(1.0f / 60.0f); }

  SimulatedInput& sim() { return input->simulated(); }

  // A left click at a screen point (pixels, bottom-left origin): move, press, release, a frame each.
  void click(Vector2 at, int button = 0) {
    sim().moveMouse(at);
    frame();
    sim().mouseButtonDown(button);
    frame();
    sim().mouseButtonUp(button);
    frame();
  }

  // A left-button drag from `from` to `to` in `steps` moves, a frame each.
  void drag(Vector2 from, Vector2 to, int steps) {
    sim().moveMouse(from);
    frame();
    sim().mouseButtonDown(0);
    frame();
    for (int i = 1; i <= steps; ++i) {
      sim().moveMouse(Vector2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      frame();
    }
    sim().mouseButtonUp(0);
    frame();
  }

  // Ends the engine before the fixture does, for fixtures that reset services after it.
  void endEngine() { engineOwner_.reset(); }

  std::unique_ptr<Engine> engineOwner_ = std::make_unique<Engine>();
  Engine& engine;
  InputModule* input = nullptr;
  UIModule* ui = nullptr;
};

}  // namespace engine::testing
