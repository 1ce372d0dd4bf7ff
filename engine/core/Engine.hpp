#pragma once
// The engine: scenes, clocks, services and the frame loop.
//
// One frame (tick):
//   1. modules' onFrameStart (input); pending start hooks
//   2. physics steps, as many as game time has advanced by the fixed step (none at time scale 0); each:
//      fixedUpdate hooks, routines waiting for the step, modules' onFixedStep, modules' afterFixedStep
//   3. update hooks
//   4. routines whose wait is over
//   5. lateUpdate hooks
//   6. modules' onRender
//   7. end of frame: routines waiting for it, modules' onEndOfFrame, deferred destroys, asynchronous scene
//      loads and unloads; components created during the frame join the per-frame hooks from the next frame.
// Tests drive a headless engine by hand with tick(dt) on a simulated real-time clock; the game runs run().
// Everything is main-thread only but the real-time clock and the log.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/EngineModule.hpp"
#include "engine/core/LiveSet.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace engine {

class SceneObject;

struct EngineOptions {
  // The real-time clock; a SimulatedRealtimeClock (advanced by tick) when empty.
  std::shared_ptr<RealtimeClock> realtimeClock;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The most recently constructed engine still alive, or nullptr.
  static Engine* current();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneManager& scenes() { return *scenes_; }
  const SceneManager& scenes() const { return *scenes_; }
  ObjectRegistry& registry() const { return ObjectRegistry::instance(); }
  TypeRegistry& types() const { return TypeRegistry::instance(); }
  // The simulated real-time clock, or nullptr when the engine runs on another clock.
  SimulatedRealtimeClock* simulatedClock() const { return simulated_; }

  // Services.
  template <class T, class... Args>
  requires std::is_base_of_v<EngineModule, T> T& addModule(Args&&... args) {
    auto m = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *m;
    attachModule(std::move(m));
    return ref;
  }
  // The first module of type T (or derived), or nullptr.
  template <class T>
  T* module() const {
    for (const auto& m : modules_) {
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    }
    return nullptr;
  }

  // The live enabled objects of type T in this engine (cameras, renderers, canvases, selectables,
  // raycasters), made on first use.
  template <class T>
  LiveSet<T>& live() {
    auto& set = liveSets_[std::type_index(typeid(T))];
    if (!set) set = std::make_unique<LiveSet<T>>();
    return static_cast<LiveSet<T>&>(*set);
  }

  // Runs one frame of `unscaledDelta` seconds (advancing the simulated clock by as much, when there is one).
  void tick(float unscaledDelta);
  // Runs frames on the real-time clock until quit is requested, or `maxFrames` frames (when >= 0) have run.
  // Each frame's delta is the real time since the previous frame; the target frame rate, when set, is kept by
  // sleeping. Returns the number of frames run.
  int run(int maxFrames = -1);
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Frames per second that run() aims at; <= 0 runs as fast as it can.
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Application notices, sent to every active and enabled component and to the modules.
  void setApplicationPaused(bool paused);
  bool applicationPaused() const { return paused_; }
  // Sends onApplicationQuit (once); the destructor does it when nobody did.
  void quit();
  // False models an editor's edit mode (routines do not start); true by default.
  bool isPlaying() const { return playing_; }
  void setPlaying(bool playing) { playing_ = playing; }

  // A new root object in the active scene (an empty "Untitled" scene is made when none is loaded).
  SceneObject& createObject(std::string name);

  // Calls a hook on a component; an exception escaping it is logged with the object's name and swallowed.
  template <class F>
  bool invokeHook(Component& c, const char* hook, F&& f) {
    ++dispatchDepth_;
    bool ok = true;
    try {
      f(c);
    } catch (...) {
      ok = false;
      logHookException(c, hook, std::current_exception());
    }
    leaveDispatch();
    return ok;
  }
  // Sends a notice to every live, active and enabled component of `object` (e.g. onPostRender).
  // The same for every component of the loaded scenes.
  void sendToAllComponents(const char* hook, const std::function<void(Component&)>& f);
  void sendToComponents(SceneObject& object, const char* hook, const std::function<void(Component&)>& f);

  // True while tick runs.
  bool inFrame() const { return inFrame_; }

  // Internals used by the core classes.
  struct Internal;
  Internal& internal() { return *internal_; }
  void logHookException(const Object& context, std::string_view hook, std::exception_ptr e);
  void leaveDispatch();

 private:
  friend class Component;
  friend class SceneObject;
  friend class SceneManager;
  friend class Routine;
  friend class DispatchScope;

  void attachModule(std::unique_ptr<EngineModule> m);
  void runStarts();
  void runFixedSteps();
  void runHookList(unsigned bit);
  void resumeRoutines(int phase);
  void endOfFrame();
  void shutdown();

  Time time_;
  // Before the scenes, so that it outlives the components that leave it.
  std::unordered_map<std::type_index, std::unique_ptr<LiveSetBase>> liveSets_;
  SimulatedRealtimeClock* simulated_ = nullptr;
  std::unique_ptr<Internal> internal_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  Engine* previous_ = nullptr;
  int dispatchDepth_ = 0;
  int targetFrameRate_ = -1;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  bool quitSent_ = false;
  bool paused_ = false;
  bool playing_ = true;
  bool shutDown_ = false;
};

}  // namespace engine
