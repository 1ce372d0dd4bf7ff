#pragma once
// A headless engine with simulated input and the UI module on a 400 x 300 screen, with the library's
// process-wide services reset, and helpers that build UI elements and press pointers frame by frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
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

namespace console_test {

namespace W = com::quillbeam::WrenLib;

class UIFixture : public ::testing::Test {
 protected:
  UIFixture() {
    engine::LayoutRebuilder::reset();
    engine_ = std::make_unique<engine::Engine>();
    input = &engine_->addModule<engine::InputModule>(engine::InputModule::Source::Simulated);
    input->input().setScreenSize(400, 300);
    ui = &engine_->addModule<engine::UIModule>();
    engine_->scenes().createScene("Test");
    W::Logger::Log::resetForTests();
    W::Concurrent::ASync::resetForTests();
    W::Concurrent::OnMainThread::resetForTests();
    W::Components::DebugConsole::DConsole::resetForTests();
  }
  ~UIFixture() override {
    tracker.Dispose();
    W::Components::DebugConsole::DConsole::resetForTests();
    engine_.reset();
    W::Concurrent::ASync::resetForTests();
  }

  engine::Engine& eng() { return *engine_; }

  engine::Canvas& makeCanvas() {
    engine::SceneObject& o = eng().createObject("Canvas");
    o.addComponent<engine::RectTransform>();
    auto& c = o.addComponent<engine::Canvas>();
    o.addComponent<engine::GraphicRaycaster>();
    return c;
  }

  // An image centred at `pos` (from the canvas centre), `size` canvas units.
  engine::Image& image(engine::SceneObject& parent, const std::string& name, engine::Vector2 pos = {},
                       engine::Vector2 size = {100, 60}) {
    engine::SceneObject& o = parent.createChild(name);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return o.addComponent<engine::Image>();
  }

  // Screen point of a canvas position (the canvas centre is the screen centre).
  static engine::Vector2 screen(engine::Vector2 canvasPos) { return canvasPos + engine::Vector2{200, 150}; }

  void frame() { eng().tick(1.0f / 60.0f); }
  engine::SimulatedInput& sim() { return input->simulated(); }

  void click(engine::Vector2 at, int button = 0) {
    sim().moveMouse(at);
    frame();
    sim().mouseButtonDown(button);
    frame();
    sim().mouseButtonUp(button);
    frame();
  }

  engine::LogCapture log_;
  std::unique_ptr<engine::Engine> engine_;
  engine::InputModule* input = nullptr;
  engine::UIModule* ui = nullptr;
  W::Functional::DisposableTracker tracker;
};

}  // namespace console_test
