/*
 * Tests derive from the fixture, build a canvas and rects, set input through sim() and call
 * frame() to let the engine act on it. Shared static state is reset around each test, so one test
 * does not see what another left. The near() overloads compare vectors with a tolerance.
 */
#pragma once
// A headless engine with simulated input and the UI module on a 400 x 300 screen, with helpers that build
// UI elements and move pointers frame by frame.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Components/Misc/GyroOffset.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIModule.hpp"

namespace uicomp_test {

namespace W = com::quillbeam::WrenLib;
using engine::Vector2;
using engine::Vector3;

class UIComponentsFixture : public ::testing::Test {
 protected:
  UIComponentsFixture() {
    // Static state outlives a single test, so it is cleared here as well as in the destructor.
    engine::LayoutRebuilder::reset();
    engine_ = std::make_unique<engine::Engine>();
    input = &engine_->addModule<engine::InputModule>(engine::InputModule::Source::Simulated);
    input->input().setScreenSize(400, 300);
    ui = &engine_->addModule<engine::UIModule>();
    engine_->scenes().createScene("Test");
    W::Logger::Log::resetForTests();
    W::Concurrent::ASync::resetForTests();
    W::Components::GyroOffset::resetForTests();
  }
  ~UIComponentsFixture() override {
    // Subscriptions end first, while the engine and its components still exist; the engine goes
    // after them.
    tracker.Dispose();
    W::Components::GyroOffset::resetForTests();
    engine_.reset();
    W::Concurrent::ASync::resetForTests();
  }

  engine::Engine& eng() { return *engine_; }

  engine::Canvas& makeCanvas() {
    engine::SceneObject& o = eng().createObject("Canvas");
    o.addComponent<engine::RectTransform>();
    auto& c = o.addComponent<engine::Canvas>();
    // The raycaster lets simulated pointers find the graphics on this canvas.
    o.addComponent<engine::GraphicRaycaster>();
    return c;
  }

  // A rect centred at `pos` (from the parent's centre), `size` canvas units.
  engine::RectTransform& rect(engine::SceneObject& parent, const std::string& name, Vector2 pos = {},
                              Vector2 size = {100, 60}) {
    engine::SceneObject& o = parent.createChild(name);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return rt;
  }

  // Screen point of a canvas position (the canvas centre is the screen centre).
  static Vector2 screen(Vector2 canvasPos) { return canvasPos + Vector2{200, 150}; }

  void frame(float dt = 1.0f / 60.0f) { eng().tick(dt); }
  engine::SimulatedInput& sim() { return input->simulated(); }

  // Declared before the engine, so it is constructed earlier and destroyed later.
  engine::LogCapture log_;
  std::unique_ptr<engine::Engine> engine_;
  // These two point at modules created through the engine and are not to be used once it is reset.
  engine::InputModule* input = nullptr;
  engine::UIModule* ui = nullptr;
  W::Functional::DisposableTracker tracker;
};

// Each component must differ by less than eps; a difference of exactly eps, or a NaN, gives false.
inline bool near(Vector3 a, Vector3 b, float eps = 1e-4f) {
  return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}
inline bool near(Vector2 a, Vector2 b, float eps = 1e-4f) {
  return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps;
}

}  // namespace uicomp_test
