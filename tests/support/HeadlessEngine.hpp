#pragma once
// The tests' headless engine: an Engine on its simulated clock, with SDL's dummy video and audio drivers,
// the modules a test asks for, and every process-wide single object returned to its first-use state when the
// engine is made and again when it is gone (those objects join engine::ResetRegistry on first use, so no
// fixture lists them).
//
// Time moves only when the test steps it: `frame(dt)` runs one frame of `dt` seconds, `frames(n, dt)` n.
//
//   class MyTest : public wren_test::HeadlessEngineTest {
//    protected:
//     MyTest() : HeadlessEngineTest(wren_test::HeadlessOptions().withInput().withUi().withScene("Test")) {}
//   };

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioModule.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/data/Resources.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UIModule.hpp"

namespace wren_test {

// What a test asks of its engine, built by chained calls; modules are added in the order input, render, ui,
// audio.
struct HeadlessOptions {
  bool input = false;   // simulated input on a screen of width x height pixels
  bool render = false;  // the headless renderer, width x height pixels
  bool ui = false;      // the UI module
  bool audio = false;   // the audio module on its null (recording) device
  int width = 400;
  int height = 300;
  std::string scene;               // a scene of this name is created when not empty
  std::filesystem::path dataRoot;  // the resources' data root, set when not empty

  HeadlessOptions& withInput() { return set(input); }
  HeadlessOptions& withRender() { return set(render); }
  HeadlessOptions& withUi() { return set(ui); }
  HeadlessOptions& withAudio() { return set(audio); }
  HeadlessOptions& screen(int w, int h) {
    width = w;
    height = h;
    return *this;
  }
  HeadlessOptions& withScene(std::string name) {
    scene = std::move(name);
    return *this;
  }
  HeadlessOptions& withDataRoot(std::filesystem::path root) {
    dataRoot = std::move(root);
    return *this;
  }

 private:
  HeadlessOptions& set(bool& flag) {
    flag = true;
    return *this;
  }
};

// An engine owned by a test (or by a fixture that is not a gtest fixture).
class HeadlessEngine {
 public:
  explicit HeadlessEngine(HeadlessOptions options = {}) : options_(std::move(options)) {
    // Explicit choices from the environment win; the test presets set the same.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    start();
  }
  ~HeadlessEngine() { stop(); }
  HeadlessEngine(const HeadlessEngine&) = delete;
  HeadlessEngine& operator=(const HeadlessEngine&) = delete;

  // A fresh engine with the same modules, as at the start of a test (for tables of cases that each need one).
  void restart() {
    stop();
    start();
  }

  engine::Engine& eng() { return *engine_; }
  // One frame of `dt` seconds.
  void frame(float dt = 1.0f / 60.0f) { engine_->tick(dt); }
  // `n` frames of `dt` seconds each.
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine_->tick(dt);
  }
  // The simulated input (only with `input`).
  engine::SimulatedInput& sim() { return input->simulated(); }

  // Declared first: it outlives the engine, so the engine's last words are captured too.
  engine::LogCapture log_;
  std::unique_ptr<engine::Engine> engine_;
  engine::InputModule* input = nullptr;
  engine::RenderModule* render = nullptr;
  engine::UIModule* ui = nullptr;
  engine::AudioModule* audio = nullptr;

 private:
  void start() {
    const HeadlessOptions& options = options_;
    engine_ = std::make_unique<engine::Engine>();
    if (options.input) {
      input = &engine_->addModule<engine::InputModule>(engine::InputModule::Source::Simulated);
      input->input().setScreenSize(options.width, options.height);
    }
    if (options.render) {
      engine::DeviceOptions device;
      device.headless = true;
      device.width = options.width;
      device.height = options.height;
      render = &engine_->addModule<engine::RenderModule>(device);
    }
    if (options.ui) ui = &engine_->addModule<engine::UIModule>();
    if (options.audio) audio = &engine_->addModule<engine::AudioModule>();
    if (!options.scene.empty()) engine_->scenes().createScene(options.scene);
    if (!options.dataRoot.empty()) engine::Resources::instance().setDataRoot(options.dataRoot);
    // After the engine is made: some single objects (the main-thread queue) attach to the current engine.
    engine::ResetRegistry::resetAll();
  }
  void stop() {
    input = nullptr;
    render = nullptr;
    ui = nullptr;
    audio = nullptr;
    engine_.reset();
    engine::ResetRegistry::resetAll();
  }

  HeadlessOptions options_;
};

// The gtest fixture over a HeadlessEngine.
class HeadlessEngineTest : public ::testing::Test, public HeadlessEngine {
 protected:
  explicit HeadlessEngineTest(HeadlessOptions options = {}) : HeadlessEngine(std::move(options)) {}
};

}  // namespace wren_test
