#pragma once
// A headless engine per test with input, rendering and UI, the data root at the repo's Assets, and the
// scheduler, main-thread queue, logger and console reset.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/Resources.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UIModule.hpp"
#include "SourceDir.hpp"

namespace overlay_test {

namespace W = com::quillbeam::WrenLib;
using W::Components::DebugConsole::DConsole;

class OverlayFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 480;

  OverlayFixture() {
    input = &eng.addModule<engine::InputModule>(engine::InputModule::Source::Simulated);
    input->input().setScreenSize(kWidth, kHeight);
    engine::DeviceOptions o;
    o.headless = true;
    o.width = kWidth;
    o.height = kHeight;
    render = &eng.addModule<engine::RenderModule>(o);
    eng.addModule<engine::UIModule>();
    eng.scenes().createScene("Test");
    engine::Resources::instance().setDataRoot(std::filesystem::path(WREN_SOURCE_DIR) / "Assets");
    W::Logger::Log::resetForTests();
    W::Concurrent::ASync::resetForTests();
    W::Concurrent::OnMainThread::resetForTests();
    DConsole::resetForTests();
  }
  ~OverlayFixture() override {
    DConsole::resetForTests();
    W::Concurrent::ASync::resetForTests();
  }

  void frame(float dt = 1.0f / 60.0f) { eng.tick(dt); }
  engine::SimulatedInput& sim() { return input->simulated(); }

  engine::LogCapture capture;
  engine::Engine eng;
  engine::InputModule* input = nullptr;
  engine::RenderModule* render = nullptr;
};

}  // namespace overlay_test
