#pragma once
// A headless engine over a fresh simulated Android device: the Java runtime, the device, the player's
// preferences (in memory), the platform flags and the library's process-wide state start clean.

#include <gtest/gtest.h>

#include <memory>

#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/support/v4/app/ActivityCompat.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/android/FakeAndroid.hpp"
#include "engine/platform/java/Jvm.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace wren_test {

class AndroidFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace W = com::quillbeam::WrenLib;
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    engine_ = std::make_unique<engine::Engine>();
    W::Logger::Log::resetForTests();
    W::Concurrent::ASync::resetForTests();
    W::Concurrent::OnMainThread::resetForTests();
    jvm().resetForTests();
    android = engine::android::FakeAndroid::install();
    engine::Platform::set({.android = true, .editor = false});
    W::Android::AndroidActivity::resetForTests();
    W::Android::Bindings::android::support::v4::app::ActivityCompat::resetForTests();
  }
  void TearDown() override {
    namespace W = com::quillbeam::WrenLib;
    W::Android::AndroidActivity::resetForTests();
    W::Android::Bindings::android::support::v4::app::ActivityCompat::resetForTests();
    jvm().resetForTests();
    engine::Platform::resetForTests();
    engine_.reset();
    W::Concurrent::ASync::resetForTests();
  }

  static engine::java::Jvm& jvm() { return engine::java::Jvm::instance(); }
  // Runs the Java threads, then one frame, which drains the main-thread queue.
  void deliver() {
    jvm().runAllExecutors();
    engine_->tick(0.02f);
  }

  engine::LogCapture log_;
  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<engine::android::FakeAndroid> android;
};

}  // namespace wren_test
