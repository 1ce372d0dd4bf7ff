#pragma once
// The headless engine fixture over a fresh simulated Android device, with the player's preferences in memory.

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Platform.hpp"
#include "engine/platform/android/FakeAndroid.hpp"
#include "engine/platform/java/Jvm.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace wren_test {

class AndroidFixture : public wren_test::HeadlessEngineTest {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    android = engine::android::FakeAndroid::install();
    engine::Platform::set({.android = true, .editor = false});
  }

  static engine::java::Jvm& jvm() { return engine::java::Jvm::instance(); }
  // Runs the Java threads, then one frame, which drains the main-thread queue.
  void deliver() {
    jvm().runAllExecutors();
    engine_->tick(0.02f);
  }

  std::shared_ptr<engine::android::FakeAndroid> android;
};

}  // namespace wren_test
