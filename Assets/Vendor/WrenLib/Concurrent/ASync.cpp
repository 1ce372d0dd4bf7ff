/*
 * Builds step sequences for delayed, next-frame, repeated and chained work and starts them as
 * routines on a host component. The public overloads narrow down to a few enumerator factories,
 * whose result goes to start() together with the chosen host. Calls without a host use the shared
 * helper, which behaviour() creates on demand and keeps in one process-wide handle. The
 * physics-step delay stands apart: it counts down in a component of its own instead of a routine.
 * The application streams come from the same helper.
 */
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "Assets/Vendor/WrenLib/Concurrent/ASyncFixedUpdateHelperBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASyncHelperBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASyncHelperBehaviourEmpty.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/CoroutineUtils.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/StageCoroutine.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeContext.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/WaitForSecondsRealtimeReusable.hpp"
#include "Assets/Vendor/WrenLib/Functional/IllegalStateException.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Observable.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

using Data::Duration;

namespace {

constexpr const char* kHelperName = "ASync Helper";

struct State {
  engine::Handle<ASyncHelperBehaviour> helper;
};
// The reset hook is registered the first time the state is touched, and only once, because it
// hangs on a static initialiser.
State& state() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&ASync::resetForTests);
  static State s;
  return s;
}

// The sequences below end for good: a step after the end answers false again.

class WithDelaySequence final : public engine::StepSequence {
 public:
  WithDelaySequence(Duration duration, Act<> action, std::shared_ptr<ITimeContext> timeContext)
      : timeContext_(std::move(timeContext)), duration_(duration), action_(std::move(action)) {}

  bool moveNext() override {
    if (done_) return false;
    if (first_) {
      first_ = false;
      // Clocks are told apart by pointer, so only the playMode instance itself gets the engine's
      // timed wait; every other clock is polled.
      if (timeContext_.get() == TimeContext::playMode().get()) {
        // The engine's timed wait; even a zero delay comes back at a later frame.
        scaled_ = true;
        // 1500 ms gives 1.5f.
        current_ = engine::WaitForSeconds{static_cast<float>(duration_.millis()) / 1000.0f};
        return true;
      }
      waiter_ = timeContext_.get() == TimeContext::fixedTime().get() ? CoroutineUtils::waitFixed()
                                                                     : engine::WaitValue{engine::NextFrame{}};
      // The deadline is set at the first step, not at construction, so a sequence built early
      // still waits its full delay once started. First stepped at 2000 ms with a delay of 500 ms,
      // it waits at 2490 and finishes at 2500.
      waitTime_ = timeContext_->passedSinceStartup() + duration_;
      return check();
    }
    // A second step on this path means the engine's wait is over, so the clock is not asked again.
    if (scaled_) return finish();
    return check();
  }
  engine::WaitValue current() const override { return current_; }

 private:
  bool check() {
    if (timeContext_->passedSinceStartup() >= waitTime_) return finish();
    current_ = waiter_;
    return true;
  }
  bool finish() {
    // Set before the action runs, so an action that throws or steps this sequence again cannot be
    // run twice.
    done_ = true;
    current_ = engine::NextFrame{};
    action_();
    return false;
  }

  std::shared_ptr<ITimeContext> timeContext_;
  Duration duration_;
  Act<> action_;
  // The wait repeated between polls; current_ is what the routine is told to wait for now.
  engine::WaitValue waiter_{engine::NextFrame{}};
  engine::WaitValue current_{engine::NextFrame{}};
  Duration waitTime_;
  bool first_ = true;
  bool scaled_ = false;
  bool done_ = false;
};

class NextFrameSequence final : public engine::StepSequence {
 public:
  explicit NextFrameSequence(Act<> action) : action_(std::move(action)) {}
  bool moveNext() override {
    // The counter moves on before the action runs: the first step waits, the second runs the
    // action, and later or nested steps fall through to the default.
    switch (step_++) {
      case 0:
        return true;
      case 1:
        action_();
        return false;
      default:
        return false;
    }
  }
  engine::WaitValue current() const override { return engine::NextFrame{}; }

 private:
  Act<> action_;
  int step_ = 0;
};

class EveryWaitSequence final : public engine::StepSequence {
 public:
  EveryWaitSequence(engine::WaitValue wait, Fn<bool> f) : wait_(std::move(wait)), f_(std::move(f)) {}
  bool moveNext() override {
    if (done_) return false;
    // The call comes before the wait, so answers of true, true, false make three calls with two
    // waits between them.
    if (!f_()) {
      done_ = true;
      return false;
    }
    return true;
  }
  engine::WaitValue current() const override { return wait_; }

 private:
  engine::WaitValue wait_;
  Fn<bool> f_;
  bool done_ = false;
};

class AfterSequence final : public engine::StepSequence {
 public:
  AfterSequence(std::shared_ptr<engine::StepSequence> enumerator, Act<> action)
      : enumerator_(std::move(enumerator)), action_(std::move(action)) {}
  bool moveNext() override {
    if (done_) return false;
    // The inner sequence's waits are passed on unchanged. When it ends, the action runs in that
    // same step, with no extra frame between; an inner sequence that is empty from the start runs
    // the action on the first step.
    if (enumerator_->moveNext()) {
      current_ = enumerator_->current();
      return true;
    }
    done_ = true;
    current_ = engine::NextFrame{};
    action_();
    return false;
  }
  engine::WaitValue current() const override { return current_; }

 private:
  std::shared_ptr<engine::StepSequence> enumerator_;
  Act<> action_;
  engine::WaitValue current_{engine::NextFrame{}};
  bool done_ = false;
};

// Turns a missing helper into an exception for callers that must return a running routine. The
// stream getters use helperStream instead, which does not throw.
engine::Component& helperOrThrow() {
  auto h = ASync::behaviour();
  if (h.isNone()) throw IllegalStateException(fmt::format("{0} is not available", kHelperName));
  return *h.unsafeGetValue().get();
}

// The calls that run work before returning depend on the routine taking its first step while it is
// constructed here.
std::shared_ptr<Coroutine> start(engine::Component& host, std::shared_ptr<engine::StepSequence> seq) {
  return std::make_shared<StageCoroutine>(host, std::move(seq));
}

}  // namespace

Functional::Option<engine::Handle<ASyncHelperBehaviour>> ASync::behaviour() {
  // Must stay a reference: the thread check below can re-enter this method and store a helper,
  // which the alive check then has to see.
  auto& s = state();
  // Asked first: the main thread's one-time set-up starts the queue's drain on the helper, so it may
  // make the helper itself.
  const bool onMainThread = OnMainThread::isMainThread();
  // A helper destroyed with its engine (each test makes its own) is made again in the current one.
  if (s.helper.alive()) return Functional::Option<engine::Handle<ASyncHelperBehaviour>>(s.helper);
  // The failures thrown here are caught below, so a missing engine or a wrong thread is logged and
  // answered with None like a failed creation.
  try {
    auto* e = engine::Engine::current();
    if (!e) throw std::logic_error("no engine is running");
    if (!onMainThread) throw std::logic_error("not on the main thread");
    auto& go = e->createObject(kHelperName);
    if (e->isPlaying()) go.surviveSceneLoads();
    auto* c = go.getComponent<ASyncHelperBehaviour>();
    if (!c) c = &go.addComponent<ASyncHelperBehaviour>();
    // Stored only once the component exists, so a failed attempt leaves no live handle and the
    // next call tries again.
    s.helper = engine::Handle<ASyncHelperBehaviour>(*c);
    return Functional::Option<engine::Handle<ASyncHelperBehaviour>>(s.helper);
  } catch (const std::exception& ex) {
    Logger::ILogExts::error(
        Logger::Log::d(),
        fmt::format("Failed to create {0}! Make sure {1} is initialized from main thread!", kHelperName,
                    "ASync"),
        ex);
    return Functional::None{};
  }
}

void ASync::resetForTests() {
  state().helper.reset();
}

ASyncHelperBehaviourEmpty& ASync::coroutineHelper(engine::SceneObject& go) {
  if (auto* c = go.getComponent<ASyncHelperBehaviourEmpty>()) return *c;
  return go.addComponent<ASyncHelperBehaviourEmpty>();
}

std::shared_ptr<Coroutine> ASync::StartCoroutine(std::shared_ptr<engine::StepSequence> coroutine) {
  return start(helperOrThrow(), std::move(coroutine));
}

// Each overload converts one argument and passes on: seconds to a Duration, then the time scale to
// a clock. The last one picks the host and starts the routine.
std::shared_ptr<Coroutine> ASync::WithDelay(float seconds, Act<> action, Host behaviour,
                                            TimeScale timeScale) {
  return WithDelay(Duration::fromSeconds(seconds), std::move(action), std::move(behaviour), timeScale);
}

std::shared_ptr<Coroutine> ASync::WithDelay(Duration duration, Act<> action, Host behaviour,
                                            TimeScale timeScale) {
  return WithDelay(duration, std::move(action), TimeScaleExts::asContext(timeScale), std::move(behaviour));
}

std::shared_ptr<Coroutine> ASync::WithDelay(Duration duration, Act<> action,
                                            std::shared_ptr<ITimeContext> timeContext, Host behaviour) {
  // Null covers both no host given and a host that has since been destroyed. The helper is looked
  // up only then, so a live host works even when no helper can be made.
  engine::Component* host = behaviour.isSome() ? behaviour.unsafeGetValue().get() : nullptr;
  if (!host) host = &helperOrThrow();
  return start(*host, WithDelayEnumerator(duration, std::move(action), std::move(timeContext)));
}

std::shared_ptr<Coroutine> ASync::NextFrame(Act<> action) {
  return start(helperOrThrow(), NextFrameEnumerator(std::move(action)));
}
// Routines need a component as host, so a bare scene object gets one through coroutineHelper.
std::shared_ptr<Coroutine> ASync::NextFrame(engine::SceneObject& sceneObject, Act<> action) {
  return start(coroutineHelper(sceneObject), NextFrameEnumerator(std::move(action)));
}
std::shared_ptr<Coroutine> ASync::NextFrame(engine::Component& behaviour, Act<> action) {
  return start(behaviour, NextFrameEnumerator(std::move(action)));
}

std::shared_ptr<Coroutine> ASync::EveryFrame(Fn<bool> f) {
  // The engine:: prefix is needed, since plain NextFrame names the method inside this class.
  return start(helperOrThrow(), EveryWaitEnumerator(engine::NextFrame{}, std::move(f)));
}
std::shared_ptr<Coroutine> ASync::EveryFrame(engine::SceneObject& go, Fn<bool> f) {
  return start(coroutineHelper(go), EveryWaitEnumerator(engine::NextFrame{}, std::move(f)));
}
std::shared_ptr<Coroutine> ASync::EveryFrame(engine::Component& behaviour, Fn<bool> f) {
  return start(behaviour, EveryWaitEnumerator(engine::NextFrame{}, std::move(f)));
}

std::shared_ptr<Coroutine> ASync::EveryXSeconds(float seconds, Fn<bool> f) {
  return EveryXSeconds(seconds, helperOrThrow(), std::move(f));
}
std::shared_ptr<Coroutine> ASync::EveryXSeconds(float seconds, engine::Component& behaviour, Fn<bool> f) {
  // One wait object per routine, yielded again for every period.
  auto wait = std::make_shared<WaitForSecondsRealtimeReusable>(seconds);
  return start(behaviour, EveryWaitEnumerator(std::shared_ptr<engine::StepSequence>(wait), std::move(f)));
}

Act<> ASync::WithDelayFixedUpdate(engine::SceneObject& go, float delay, Act<> act) {
  static const Act<> noOp = [] {};
  // Zero and negative delays also end here. The action has already run, so the returned cancel
  // does nothing.
  if (static_cast<double>(delay) < 1e-6) {
    act();
    return noOp;
  }
  // A new component each time, so several delays on one object count down and cancel
  // independently.
  auto& c = go.addComponent<ASyncFixedUpdateHelperBehaviour>();
  c.init(delay, std::move(act));
  // The cancel action may outlive the component, which destroys itself after firing; the handle
  // then gives null and cancelling does nothing.
  engine::Handle<ASyncFixedUpdateHelperBehaviour> handle(c);
  return [handle] {
    // At once, so that a step later in this frame cannot fire it.
    if (auto* live = handle.get()) live->destroyImmediate();
  };
}

void ASyncFixedUpdateHelperBehaviour::fixedUpdate() {
  // Empty before init and after firing, so a further step before the destruction takes effect does
  // nothing.
  if (!act) return;
  timeLeft -= engine().time().fixedDeltaTime();
  // Repeated float subtraction can leave a tiny remainder, so the tolerance keeps it from costing
  // one more step: 0.1 s in steps of 0.02 s fires on the fifth.
  if (static_cast<double>(timeLeft) <= 1e-5) {
    // The action is moved to a local and called last, so it may destroy this object without any
    // member being touched afterwards. The explicit null matters because a move alone does not
    // promise an empty source.
    auto a = std::move(act);
    act = nullptr;
    destroy();
    a();
  }
}

std::shared_ptr<engine::StepSequence> ASync::afterThis(std::shared_ptr<engine::StepSequence> enumerator,
                                                       Act<> action) {
  return std::make_shared<AfterSequence>(std::move(enumerator), std::move(action));
}
std::shared_ptr<engine::StepSequence> ASync::WithDelayEnumerator(Duration duration, Act<> action,
                                                                 std::shared_ptr<ITimeContext> timeContext) {
  return std::make_shared<WithDelaySequence>(duration, std::move(action), std::move(timeContext));
}
std::shared_ptr<engine::StepSequence> ASync::NextFrameEnumerator(Act<> action) {
  return std::make_shared<NextFrameSequence>(std::move(action));
}
std::shared_ptr<engine::StepSequence> ASync::EveryWaitEnumerator(engine::WaitValue wait, Fn<bool> f) {
  return std::make_shared<EveryWaitSequence>(std::move(wait), std::move(f));
}

namespace {
// The helper's stream, or one that never delivers when there is no helper (logged).
template <class A, class Get>
std::shared_ptr<Reactive::IRxObservable<A>> helperStream(Get get) {
  // The helper is looked up, and if need be created, when the stream is asked for, not when it is
  // subscribed to.
  auto h = ASync::behaviour();
  if (h.isSome()) {
    if (auto* c = h.unsafeGetValue().get()) return get(*c);
  }
  return Reactive::Observable<A>::empty();
}
}  // namespace

std::shared_ptr<Reactive::IRxObservable<bool>> ASync::onAppPause() {
  return helperStream<bool>([](ASyncHelperBehaviour& c) { return c.onPause(); });
}
std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> ASync::onAppQuit() {
  return helperStream<Functional::Unit>([](ASyncHelperBehaviour& c) { return c.onQuit(); });
}
std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> ASync::onLateUpdate() {
  return helperStream<Functional::Unit>([](ASyncHelperBehaviour& c) { return c.onLateUpdate(); });
}

void ASync::OnMainThread(Act<> action, bool runNowIfOnMainThread) {
  // The Concurrent:: prefix reaches the class; plain OnMainThread followed by a call would name
  // this method.
  Concurrent::OnMainThread::run(std::move(action), runNowIfOnMainThread);
}

}  // namespace com::quillbeam::WrenLib::Concurrent
