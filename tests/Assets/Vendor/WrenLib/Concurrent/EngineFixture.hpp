#pragma once
// A headless engine per test, with the process-wide scheduler, main-thread queue and logger reset, and the
// engine log captured.

#include <gtest/gtest.h>

#include <memory>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/LogCapture.hpp"

namespace wren_test {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace W = com::quillbeam::WrenLib;
    engine_ = std::make_unique<engine::Engine>();
    W::Logger::Log::resetForTests();
    W::Concurrent::ASync::resetForTests();
    W::Concurrent::OnMainThread::resetForTests();
  }
  void TearDown() override {
    engine_.reset();
    com::quillbeam::WrenLib::Concurrent::ASync::resetForTests();
  }

  engine::Engine& eng() { return *engine_; }
  // Runs `n` frames of `dt` seconds each.
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine_->tick(dt);
  }

  engine::LogCapture log_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace wren_test
