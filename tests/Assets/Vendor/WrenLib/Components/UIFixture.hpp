#pragma once
// The headless engine with simulated input and the UI module on a 400 x 300 screen, and helpers that build
// UI elements and press pointers frame by frame.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace wren_test {

class UIFixture : public HeadlessEngineTest {
 protected:
  UIFixture()
      : HeadlessEngineTest(
            wren_test::HeadlessOptions().withInput().withUi().screen(400, 300).withScene("Test")) {}
  ~UIFixture() override { tracker.Dispose(); }

  engine::Canvas& makeCanvas() {
    engine::SceneObject& o = eng().createObject("Canvas");
    o.addComponent<engine::RectTransform>();
    auto& c = o.addComponent<engine::Canvas>();
    o.addComponent<engine::GraphicRaycaster>();
    return c;
  }

  // A rect centred at `pos` (from the parent's centre), `size` canvas units.
  engine::RectTransform& rect(engine::SceneObject& parent, const std::string& name, engine::Vector2 pos = {},
                              engine::Vector2 size = {100, 60}) {
    engine::SceneObject& o = parent.createChild(name);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return rt;
  }

  // An image on such a rect.
  engine::Image& image(engine::SceneObject& parent, const std::string& name, engine::Vector2 pos = {},
                       engine::Vector2 size = {100, 60}) {
    return rect(parent, name, pos, size).sceneObject().addComponent<engine::Image>();
  }

  // Screen point of a canvas position (the canvas centre is the screen centre).
  static engine::Vector2 screen(engine::Vector2 canvasPos) { return canvasPos + engine::Vector2{200, 150}; }

  // A click at a screen point: move, press, release, a frame each.
  void click(engine::Vector2 at, int button = 0) {
    sim().moveMouse(at);
    frame();
    sim().mouseButtonDown(button);
    frame();
    sim().mouseButtonUp(button);
    frame();
  }

  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
};

inline bool near(engine::Vector3 a, engine::Vector3 b, float eps = 1e-4f) {
  return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}
inline bool near(engine::Vector2 a, engine::Vector2 b, float eps = 1e-4f) {
  return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps;
}

}  // namespace wren_test

// The names the console's and the components' tests know the fixture by.
namespace console_test {
namespace W = com::quillbeam::WrenLib;
using wren_test::UIFixture;
}  // namespace console_test

namespace uicomp_test {
namespace W = com::quillbeam::WrenLib;
using engine::Vector2;
using engine::Vector3;
using UIComponentsFixture = wren_test::UIFixture;
using wren_test::near;
}  // namespace uicomp_test
