#pragma once
// A service plugged into the frame loop (physics world, renderer, input, audio). Register it with
// Engine::addModule; the engine calls the hooks below at their place in the frame, in the order the modules
// were added (onShutdown in reverse order).

namespace engine {

class Engine;

class EngineModule {
 public:
  virtual ~EngineModule() = default;
  Engine& engine() const { return *engine_; }

  // Right after addModule has attached it.
  virtual void onAttach() {}
  // First thing in a frame (read input).
  virtual void onFrameStart() {}
  // Once per physics step, after the step's fixedUpdate hooks and routines; dt is the fixed step.
  virtual void onFixedStep(float dt) { (void)dt; }
  // After every module's onFixedStep of the step (deliver contact notices).
  virtual void afterFixedStep() {}
  // After the lateUpdate hooks.
  virtual void onRender() {}
  // At the end of the frame, after the end-of-frame routines and before deferred destroys.
  virtual void onEndOfFrame() {}
  virtual void onApplicationPause(bool paused) { (void)paused; }
  // When the engine shuts down, after every scene has been unloaded.
  virtual void onShutdown() {}

 private:
  friend class Engine;
  Engine* engine_ = nullptr;
};

}  // namespace engine
