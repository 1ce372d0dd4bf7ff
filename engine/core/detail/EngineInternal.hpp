#pragma once
// The engine's bookkeeping shared by the core classes: per-frame hook lists, start and destroy queues, the
// graveyard of destroyed objects whose memory must outlive the current dispatch, and the running routines.
// Not part of the public interface.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"

namespace engine {

struct Engine::Internal {
  explicit Internal(Engine& e) : engine(e) {}

  Engine& engine;
  // Indexed by hook: 0 fixedUpdate, 1 update, 2 lateUpdate. Raw pointers: purged of destroyed components
  // before the graveyard is freed.
  std::array<std::vector<Component*>, 3> lists;
  std::vector<Component*> joining;  // created during the frame; join the lists at its end
  std::vector<Handle<Component>> startQueue;
  std::vector<Handle<Object>> destroyQueue;
  std::vector<std::unique_ptr<Object>> graveyard;
  std::vector<std::shared_ptr<Routine>> routines;
  long long fixedStepCount = 0;

  void registerComponent(Component& c);
  void queueStart(Component& c);
  void queueDestroy(Object& o) { destroyQueue.emplace_back(&o); }
  // Keeps a destroyed object's memory until no dispatch can still see it.
  void bury(std::unique_ptr<Object> o);
  // Frees the graveyard when no hook is running.
  void flushIfIdle();
  void flush();

  // Sends awake/onEnable to objects that became active and onDisable to those that became inactive.
  void dispatchActivation(const std::vector<SceneObject*>& on, const std::vector<SceneObject*>& off);

  std::shared_ptr<Routine> startRoutine(Component& host, std::shared_ptr<StepSequence> body);
  void stopRoutinesOf(Component& host);
  void step(const std::shared_ptr<Routine>& r);
  void endRoutine(Routine& r, bool finished);
};

// Holds off freeing destroyed objects while code walks raw pointers across hook calls.
class DispatchScope {
 public:
  explicit DispatchScope(Engine& e) : engine_(e) { ++engine_.dispatchDepth_; }
  ~DispatchScope() { engine_.leaveDispatch(); }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  Engine& engine_;
};

}  // namespace engine
