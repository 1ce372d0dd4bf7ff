#pragma once
// The engine's UI fixture (a headless engine with simulated input and the UI module on a 400 x 300 screen)
// with the library's process-wide services reset, and a tracker for the test's subscriptions.

#include <gtest/gtest.h>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/engine/ui/UIFixture.hpp"

namespace console_test {

namespace W = com::quillbeam::WrenLib;

class UIFixture : public engine::testing::UIFixture {
 protected:
  UIFixture() {
    W::Logger::Log::resetForTests();
    W::Concurrent::ASync::resetForTests();
    W::Concurrent::OnMainThread::resetForTests();
    W::Components::DebugConsole::DConsole::resetForTests();
  }
  ~UIFixture() override {
    tracker.Dispose();
    W::Components::DebugConsole::DConsole::resetForTests();
    endEngine();
    W::Concurrent::ASync::resetForTests();
  }

  engine::Engine& eng() { return engine; }

  // Screen point of a canvas position (the canvas centre is the screen centre).
  static engine::Vector2 screen(engine::Vector2 canvasPos) { return canvasPos + engine::Vector2{200, 150}; }

  engine::LogCapture log_;
  W::Functional::DisposableTracker tracker;
};

}  // namespace console_test
