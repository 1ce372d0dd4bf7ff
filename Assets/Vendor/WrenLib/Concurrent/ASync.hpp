// ASync: the library's scheduler. Delayed, repeated and per-frame work runs as routines on a host
// component; without one, on the process-wide "ASync Helper" scene object, which is created on first
// use, survives scene loads and also turns the engine's pause, quit and late-frame callbacks into
// streams. Main thread only, except OnMainThread.
//
// Which forms run inside the call:
//   WithDelay on the scaled game clock (Stage / TimeContext::playMode): never; even a zero delay runs at
//     a later frame (the engine's timed wait).
//   WithDelay on any other clock: a delay that is already due runs before WithDelay returns; otherwise
//     it is checked every frame (every physics step on TimeContext::fixedTime).
//   EveryFrame, EveryXSeconds: the first call of f is inside the call.
//   NextFrame: never.
//   WithDelayFixedUpdate: a delay below 1e-6 s runs inside the call; otherwise it is counted down in
//     physics steps.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ITimeContext.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeScale.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneObject.hpp"

namespace com::quillbeam::WrenLib::Reactive {
template <class A>
class IRxObservable;
}

namespace com::quillbeam::WrenLib::Concurrent {

class ASyncHelperBehaviour;
class ASyncHelperBehaviourEmpty;

class ASync {
 public:
  using Host = Functional::Option<engine::Handle<engine::Component>>;

  // Starts the sequence as a routine on the helper object.
  static std::shared_ptr<Coroutine> StartCoroutine(std::shared_ptr<engine::StepSequence> coroutine);

  // Seconds are rounded to whole milliseconds.
  static std::shared_ptr<Coroutine> WithDelay(float seconds, Act<> action,
                                              Host behaviour = Functional::None{},
                                              TimeScale timeScale = TimeScale::Stage);
  static std::shared_ptr<Coroutine> WithDelay(Data::Duration duration, Act<> action,
                                              Host behaviour = Functional::None{},
                                              TimeScale timeScale = TimeScale::Stage);
  // Runs action once after `duration` on the clock; on `behaviour` while it lives, else on the helper.
  static std::shared_ptr<Coroutine> WithDelay(Data::Duration duration, Act<> action,
                                              std::shared_ptr<ITimeContext> timeContext,
                                              Host behaviour = Functional::None{});

  static std::shared_ptr<Coroutine> NextFrame(Act<> action);
  static std::shared_ptr<Coroutine> NextFrame(engine::SceneObject& sceneObject, Act<> action);
  static std::shared_ptr<Coroutine> NextFrame(engine::Component& behaviour, Act<> action);

  // Calls f now, then once per frame while it returns true.
  static std::shared_ptr<Coroutine> EveryFrame(Fn<bool> f);
  static std::shared_ptr<Coroutine> EveryFrame(engine::SceneObject& go, Fn<bool> f);
  static std::shared_ptr<Coroutine> EveryFrame(engine::Component& behaviour, Fn<bool> f);

  // Calls f now, then after every `seconds` of real time while it returns true.
  static std::shared_ptr<Coroutine> EveryXSeconds(float seconds, Fn<bool> f);
  static std::shared_ptr<Coroutine> EveryXSeconds(float seconds, engine::Component& behaviour, Fn<bool> f);

  // Runs act after `delay` seconds counted down in physics steps, on a component of its own added to go.
  // Returns the action that cancels it.
  static Act<> WithDelayFixedUpdate(engine::SceneObject& go, float delay, Act<> act);

  // A sequence that runs `enumerator` to its end and then action; starts nothing.
  static std::shared_ptr<engine::StepSequence> afterThis(std::shared_ptr<engine::StepSequence> enumerator,
                                                         Act<> action);
  static std::shared_ptr<engine::StepSequence> WithDelayEnumerator(Data::Duration duration, Act<> action,
                                                                   std::shared_ptr<ITimeContext> timeContext);
  static std::shared_ptr<engine::StepSequence> NextFrameEnumerator(Act<> action);
  // Calls f at each step and yields `wait` while it returns true.
  static std::shared_ptr<engine::StepSequence> EveryWaitEnumerator(engine::WaitValue wait, Fn<bool> f);

  // Runs action on the main thread: at once when called there and allowed, else at the next drain of the
  // main-thread queue. Safe from any thread.
  static void OnMainThread(Act<> action, bool runNowIfOnMainThread = true);

  // True when the application is paused, false when it resumes.
  static std::shared_ptr<Reactive::IRxObservable<bool>> onAppPause();
  static std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> onAppQuit();
  // Once per frame, after the frame's update hooks and routine steps.
  static std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> onLateUpdate();

  // The helper component, created on first use; None when it cannot be created (logged).
  static Functional::Option<engine::Handle<ASyncHelperBehaviour>> behaviour();
  // The routine host component of go, added when go has none.
  static ASyncHelperBehaviourEmpty& coroutineHelper(engine::SceneObject& go);

  // Forgets the helper object, so the next use creates one in the current engine (for tests that make
  // an engine per test).
  static void resetForTests();
};

}  // namespace com::quillbeam::WrenLib::Concurrent
