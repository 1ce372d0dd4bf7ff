// The frame loop, hook dispatch, routines and the graveyard of destroyed objects.
#include "engine/core/Engine.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <typeinfo>

#include "engine/core/SceneObject.hpp"
#include "engine/core/detail/EngineInternal.hpp"
#include "engine/log/Log.hpp"

namespace engine {

namespace {
Engine*& currentEngine() {
  // A function-local static is set up on first use, so an engine built during static
  // initialisation still finds it ready.
  static Engine* current = nullptr;
  return current;
}

std::shared_ptr<RealtimeClock> clockFor(const EngineOptions& o) {
  if (o.realtimeClock) return o.realtimeClock;
  return std::make_shared<SimulatedRealtimeClock>();
}

// The values serve twice: as indexes into internal_->lists and as bit positions in a component's
// hookBits_. Changing one means changing the loops that test 1u << k.
enum Hook { kFixed = 0, kUpdate = 1, kLate = 2 };
}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Construction and services

Engine::Engine(EngineOptions options)
    : time_(clockFor(options)), internal_(std::make_unique<Internal>(*this)) {
  // Null when the caller supplied another kind of clock, and tick then leaves the clock alone. A
  // SimulatedRealtimeClock passed in through the options is found here too and is advanced by tick
  // like the default one.
  simulated_ = dynamic_cast<SimulatedRealtimeClock*>(time_.sharedRealtimeClock().get());
  scenes_ = std::make_unique<SceneManager>(*this);
  previous_ = currentEngine();
  currentEngine() = this;
}

Engine::~Engine() {
  // Comes before current() is handed back, so that quit hooks, scene unloading and module shutdown
  // still find this engine there when it is the newest.
  shutdown();
  if (currentEngine() == this) currentEngine() = previous_;
}

Engine* Engine::current() {
  return currentEngine();
}

void Engine::attachModule(std::unique_ptr<EngineModule> m) {
  m->engine_ = this;
  // Stored before onAttach runs, so the module can already be found through module<T>() from its
  // own hook. It stays registered when onAttach throws a std::exception. The reference below names
  // the module itself and so survives growth of the vector if onAttach adds further modules.
  modules_.push_back(std::move(m));
  EngineModule& ref = *modules_.back();
  try {
    ref.onAttach();
  } catch (const std::exception& e) {
    Log::error(fmt::format("Module {} failed to attach: {}", typeid(ref).name(), e.what()));
  }
}

template <class F>
static void forModules(std::vector<std::unique_ptr<EngineModule>>& modules, const char* what, F&& f) {
  // Walks by index and reads the size again on each turn, because a hook may add a module and
  // reallocate the vector. A module added that way is reached in the same pass. An exception from
  // one module is logged and the next one still gets its call.
  for (std::size_t i = 0; i < modules.size(); ++i) {
    try {
      f(*modules[i]);
    } catch (const std::exception& e) {
      Log::error(fmt::format("Exception in {} of module {}: {}", what, typeid(*modules[i]).name(), e.what()));
    } catch (...) {
      Log::error(fmt::format("Unknown exception in {} of module {}", what, typeid(*modules[i]).name()));
    }
  }
}

SceneObject& Engine::createObject(std::string name) {
  Scene* s = scenes_->activeScene();
  if (!s) s = &scenes_->createScene("Untitled");
  return s->createObject(std::move(name));
}

void Engine::logHookException(const Object& context, std::string_view hook, std::exception_ptr e) {
  std::string what;
  try {
    // Rethrowing is the way to get at the type behind an exception_ptr, and so at its message.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    what = ex.what();
  } catch (...) {
    what = "unknown exception";
  }
  Log::error(fmt::format("Exception in {} of \"{}\": {}", hook, context.name(), what), &context);
}

void Engine::leaveDispatch() {
  // Only the outermost dispatch frees buried objects, and not during a frame, since hook lists and
  // loops further up the stack may still hold raw pointers to them. With two nested hooks the
  // depth goes 2, 1, 0 and the flush comes at 0.
  if (--dispatchDepth_ == 0 && !inFrame_) internal_->flush();
}

void Engine::sendToComponents(SceneObject& object, const char* hook,
                              const std::function<void(Component&)>& f) {
  if (object.destroyed()) return;
  DispatchScope scope(*this);
  // A copy of the pointers, as a hook may add or remove components while the loop runs. Components
  // added by a hook do not get this notice, and each one's state is tested again just before its
  // turn.
  std::vector<Component*> cs;
  for (std::size_t i = 0; i < object.componentCount(); ++i) cs.push_back(&object.componentAt(i));
  for (Component* c : cs) {
    if (c->destroyed() || !c->isActiveAndEnabled()) continue;
    invokeHook(*c, hook, f);
  }
}

// Every active and enabled component of the loaded scenes and the survivors, gathered first so that hooks may
// create or destroy objects while the notice goes round.
void Engine::sendToAllComponents(const char* hook, const std::function<void(Component&)>& f) {
  DispatchScope scope(*this);
  std::vector<Handle<Component>> all;
  auto gather = [&](Scene& s) {
    for (std::size_t i = 0; i < s.rootCount(); ++i)
      s.root(i).forEachInTree([&](SceneObject& o) {
        for (std::size_t k = 0; k < o.componentCount(); ++k) all.emplace_back(&o.componentAt(k));
      });
  };
  for (std::size_t i = 0; i < scenes_->sceneCount(); ++i) gather(scenes_->sceneAt(i));
  // The survivors live in a scene of their own that has to be gathered separately from the indexed
  // ones.
  gather(scenes_->survivorsScene());
  for (auto& h : all) {
    Component* c = h.get();
    if (c && c->isActiveAndEnabled()) invokeHook(*c, hook, f);
  }
}

void Engine::setApplicationPaused(bool paused) {
  // Set before the notices go out, so a hook that asks applicationPaused() sees the new state.
  // Equal values are not filtered: pausing twice sends the notice twice.
  paused_ = paused;
  DispatchScope scope(*this);
  sendToAllComponents("onApplicationPause", [paused](Component& x) { x.onApplicationPause(paused); });
  forModules(modules_, "onApplicationPause", [paused](EngineModule& m) { m.onApplicationPause(paused); });
}

void Engine::quit() {
  if (quitSent_) return;
  // Set before sending, so a hook that calls quit() again returns at once instead of starting a
  // second round.
  quitSent_ = true;
  quitRequested_ = true;
  sendToAllComponents("onApplicationQuit", [](Component& x) { x.onApplicationQuit(); });
}

void Engine::shutdown() {
  if (shutDown_) return;
  quit();
  shutDown_ = true;
  {
    DispatchScope scope(*this);
    scenes_->unloadAll();
  }
  // Backwards, so a module shuts down before those added ahead of it, on which it may depend.
  for (std::size_t i = modules_.size(); i-- > 0;) {
    try {
      modules_[i]->onShutdown();
    } catch (const std::exception& e) {
      Log::error(
          fmt::format("Exception in onShutdown of module {}: {}", typeid(*modules_[i]).name(), e.what()));
    }
  }
  internal_->flush();
  // Callers may hold a Routine longer than the engine lives. Once it is marked Stopped,
  // Routine::stop() returns early and does not touch engine_.
  for (auto& r : internal_->routines) r->state_ = Routine::State::Stopped;
  internal_->routines.clear();
  // Resets the slots one by one from the back rather than clearing the vector. The slots stay in
  // place as null pointers, which module<T>() skips, so a module's destructor can still look up
  // those added before it.
  for (std::size_t i = modules_.size(); i-- > 0;) modules_[i].reset();
  modules_.clear();
  // The scenes go while internal_ still exists, because objects dying with them may be buried
  // there; the flush that follows frees those.
  scenes_.reset();
  internal_->flush();
}

// ---------------------------------------------------------------------------------------------------------
// The frame

void Engine::tick(float unscaledDelta) {
  if (inFrame_) throw std::logic_error("Engine::tick called from inside a frame");
  if (shutDown_) return;
  // The clock moves before beginFrame, so real time read during the frame already includes this
  // frame's delta.
  if (simulated_ && unscaledDelta > 0.0f) simulated_->advance(unscaledDelta);
  time_.beginFrame(unscaledDelta);
  inFrame_ = true;

  forModules(modules_, "onFrameStart", [](EngineModule& m) { m.onFrameStart(); });
  runStarts();
  runFixedSteps();
  runHookList(kUpdate);
  resumeRoutines(1);
  runHookList(kLate);
  forModules(modules_, "onRender", [](EngineModule& m) { m.onRender(); });
  endOfFrame();

  // Must drop before the frame returns: while it is set, leaveDispatch and flushIfIdle free
  // nothing, so whatever was buried during the frame piles up until the flush below.
  inFrame_ = false;
  internal_->flush();
}

void Engine::runStarts() {
  auto& q = internal_->startQueue;
  if (q.empty()) return;
  // The queue is emptied first, so components enabled by a start hook wait for the next frame. A
  // component created in update of frame 10 gets awake and onEnable at once if active and enabled,
  // joins the hook lists at the end of frame 10, and gets start early in frame 11, before its
  // first update.
  auto batch = std::move(q);
  q.clear();
  for (auto& h : batch) {
    Component* c = h.get();
    if (!c) continue;
    // Cleared even if the start is skipped below. A component disabled in the meantime can then be
    // queued again by queueStart after its next onEnable.
    c->startQueued_ = false;
    if (c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
    // Set before the call, so a start hook that throws is not tried again.
    c->started_ = true;
    invokeHook(*c, "start", [](Component& x) { x.start(); });
    if (!c->destroyed()) c->refreshRunnable();
  }
}

void Engine::runFixedSteps() {
  while (time_.beginFixedStep()) {
    // Counted up before the hooks, so a routine that yields inside this step is stamped with this
    // step's number and resumeRoutines(0) leaves it for the next one.
    ++internal_->fixedStepCount;
    runHookList(kFixed);
    resumeRoutines(0);
    const float dt = time_.fixedDeltaTime();
    forModules(modules_, "onFixedStep", [dt](EngineModule& m) { m.onFixedStep(dt); });
    forModules(modules_, "afterFixedStep", [](EngineModule& m) { m.afterFixedStep(); });
    time_.endFixedStep();
  }
}

namespace {
// One walk per hook kind, so the call in the loop is a plain virtual call.
template <unsigned H>
void walkHooks(Engine& e, const std::vector<Component*>& list) {
  // The length is fixed up front. Entries of components destroyed during the walk keep valid
  // pointers, as nothing is freed inside a frame, and isRunnable is asked right before each call.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c->isRunnable()) continue;
    try {
      if constexpr (H == kFixed) {
        c->fixedUpdate();
      } else if constexpr (H == kUpdate) {
        c->update();
      } else {
        c->lateUpdate();
      }
    } catch (...) {
      e.logHookException(*c, H == kFixed ? "fixedUpdate" : (H == kUpdate ? "update" : "lateUpdate"),
                         std::current_exception());
    }
  }
}
}  // namespace

void Engine::runHookList(unsigned hook) {
  // The list does not change during the walk: new components wait in `joining`, dead ones are purged later.
  const auto& list = internal_->lists[hook];
  // Raised once for the whole walk, where invokeHook would do it for each call. The walk catches
  // exceptions itself, so leaveDispatch below is always reached.
  ++dispatchDepth_;
  switch (hook) {
    case kFixed:
      walkHooks<kFixed>(*this, list);
      break;
    case kUpdate:
      walkHooks<kUpdate>(*this, list);
      break;
    default:
      walkHooks<kLate>(*this, list);
      break;
  }
  leaveDispatch();
}

// phase 0: physics step, 1: after update, 2: end of frame.
void Engine::resumeRoutines(int phase) {
  auto& rs = internal_->routines;
  // Routines started by a step are appended behind n. They have already run up to their first wait
  // in startRoutine and are not looked at in this pass.
  const std::size_t n = rs.size();
  const int frame = time_.frameCount();
  const long long stepNo = internal_->fixedStepCount;
  const double now = time_.timeAsDouble();
  const double real = time_.realtimeSinceStartupAsDouble();
  DispatchScope scope(*this);
  for (std::size_t i = 0; i < n; ++i) {
    // A copy, not a reference: the step may start another routine and make the vector reallocate.
    std::shared_ptr<Routine> r = rs[i];
    if (!r->running()) continue;
    bool due = false;
    switch (r->wait_) {
      case Routine::Wait::FixedStep:
        // A routine that yields in fixedUpdate of step 7 is stamped 7, so it is passed over at the
        // end of step 7 and resumed in step 8.
        due = phase == 0 && r->yieldedInStep_ != stepNo;
        break;
      case Routine::Wait::EndOfFrame:
        // Needs no frame stamp. A routine that yields in update resumes at the end of that same
        // frame, and one that yields again during this phase has had its turn in the pass.
        due = phase == 2;
        break;
      case Routine::Wait::NextFrame:
        due = phase == 1 && r->yieldedInFrame_ != frame;
        break;
      case Routine::Wait::Seconds:
        // The frame test makes even a zero wait last until the next frame. For a wait of 0.5 begun
        // at time 2.0, resumeAt_ is 2.5; with frames at 2.2, 2.4 and 2.6 the routine goes on at
        // 2.6, so waits end late rather than early.
        due = phase == 1 && r->yieldedInFrame_ != frame && now >= r->resumeAt_;
        break;
      case Routine::Wait::Realtime:
        due = phase == 1 && r->yieldedInFrame_ != frame && real >= r->resumeAt_;
        break;
      case Routine::Wait::Operation:
        // An empty operation counts as done, which turns the wait into one for the next frame.
        due = phase == 1 && r->yieldedInFrame_ != frame && (!r->operation_ || r->operation_->isDone());
        break;
      case Routine::Wait::None:
        due = false;
        break;
    }
    if (due) internal_->step(r);
  }
}

void Engine::endOfFrame() {
  resumeRoutines(2);
  forModules(modules_, "onEndOfFrame", [](EngineModule& m) { m.onEndOfFrame(); });
  {
    DispatchScope scope(*this);
    // Taken out first, so destroys queued while this batch is handled land in a fresh queue and
    // wait for the end of the next frame. An object that died before its turn has an empty handle
    // and is skipped.
    auto batch = std::move(internal_->destroyQueue);
    internal_->destroyQueue.clear();
    for (auto& h : batch) {
      Object* o = h.get();
      if (!o) continue;
      if (auto* so = dynamic_cast<SceneObject*>(o)) {
        so->destroyImmediate();
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        c->destroyImmediate();
      }
    }
    scenes_->advance();
  }
  // Comes after the destroys and the scene work, so components made by those join as well.
  // hookBits_ of 5, binary 101, puts a component in lists 0 and 2: fixedUpdate and lateUpdate.
  auto& in = internal_->joining;
  for (Component* c : in) {
    if (c->destroyed()) continue;
    for (unsigned k = 0; k < 3; ++k)
      if (c->hookBits_ & (1u << k)) internal_->lists[k].push_back(c);
  }
  in.clear();
  // Ended routines are removed only here, when no loop is indexing the vector. Dropping the stack
  // and the operation frees the step bodies and what they hold even if a caller keeps the Routine
  // itself.
  std::erase_if(internal_->routines, [](const std::shared_ptr<Routine>& r) {
    if (r->running()) return false;
    r->stack_.clear();
    r->operation_.reset();
    return true;
  });
}

int Engine::run(int maxFrames) {
  using clock = std::chrono::steady_clock;
  int frames = 0;
  auto last = clock::now();
  while (!quitRequested_ && (maxFrames < 0 || frames < maxFrames)) {
    const auto frameStart = clock::now();
    const float dt = std::chrono::duration<float>(frameStart - last).count();
    // Measured from start to start, so the sleep below counts towards the next delta. The first
    // frame has no predecessor and gets 0.
    last = frameStart;
    tick(frames == 0 ? 0.0f : dt);
    ++frames;
    if (targetFrameRate_ > 0) {
      const auto budget = std::chrono::duration<double>(1.0 / targetFrameRate_);
      const auto spent = clock::now() - frameStart;
      // At 60 frames per second the budget is about 16.7 ms; a frame that took 5 ms sleeps for
      // about 11.7 ms. A frame over budget does not sleep, and the lost time is not made up later.
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  return frames;
}

// ---------------------------------------------------------------------------------------------------------
// Bookkeeping

void Engine::Internal::registerComponent(Component& c) {
  if ((c.hookBits_ & kHookAll) == 0) return;
  // Appending to a list while it is being walked could reallocate it, so during a frame newcomers
  // wait in joining until endOfFrame. Outside a frame they go straight into the lists.
  if (engine.inFrame_) {
    joining.push_back(&c);
    return;
  }
  for (unsigned k = 0; k < 3; ++k)
    if (c.hookBits_ & (1u << k)) lists[k].push_back(&c);
}

void Engine::Internal::queueStart(Component& c) {
  // The two flags keep a component from being queued twice and from starting again when it is
  // re-enabled.
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue.emplace_back(&c);
}

void Engine::Internal::bury(std::unique_ptr<Object> o) {
  graveyard.push_back(std::move(o));
  flushIfIdle();
}

void Engine::Internal::flushIfIdle() {
  if (engine.dispatchDepth_ == 0 && !engine.inFrame_) flush();
}

void Engine::Internal::flush() {
  if (graveyard.empty()) return;
  auto dead = [](Component* c) { return c->destroyed(); };
  // Must come before the freeing: the lists hold raw pointers, and the test itself reads the
  // component.
  for (auto& l : lists) std::erase_if(l, dead);
  std::erase_if(joining, dead);
  // Freeing may run destructors that bury more (nothing should, but stay safe).
  while (!graveyard.empty()) {
    // Moved out first, so a destructor that buries something appends to the graveyard and not to
    // the vector being cleared.
    auto batch = std::move(graveyard);
    graveyard.clear();
    batch.clear();
  }
}

void Engine::Internal::dispatchActivation(const std::vector<SceneObject*>& on,
                                          const std::vector<SceneObject*>& off) {
  DispatchScope scope(engine);
  for (SceneObject* o : off) {
    std::vector<Component*> cs;
    for (auto& c : o->components_) cs.push_back(c.get());
    for (Component* c : cs) {
      if (c->destroyed()) continue;
      c->refreshRunnable();
      // Pairs the hooks: onDisable goes only to components that were sent onEnable. The flag drops
      // before the call, so a nested deactivation does not send it twice.
      if (c->enableNotified_) {
        c->enableNotified_ = false;
        engine.invokeHook(*c, "onDisable", [](Component& x) { x.onDisable(); });
      }
      // Deactivating an object ends its components' routines for good; reactivating it does not
      // resume them.
      if (c->routineCount_ > 0 && !c->destroyed()) stopRoutinesOf(*c);
    }
  }
  if (on.empty()) return;
  std::vector<Component*> cs;
  for (SceneObject* o : on)
    for (auto& c : o->components_) cs.push_back(c.get());
  // All awakes of the batch first, so that onEnable can rely on its neighbours being set up.
  for (Component* c : cs) {
    // awake comes once in a component's life and does not ask for enabled_, unlike onEnable below.
    // The hierarchy is tested again because an earlier awake may have switched this object off.
    if (c->destroyed() || c->awoken_ || !c->sceneObject_->activeInHierarchy_) continue;
    c->awoken_ = true;
    engine.invokeHook(*c, "awake", [](Component& x) { x.awake(); });
  }
  for (Component* c : cs) {
    if (c->destroyed() || !c->awoken_ || !c->enabled_ || c->enableNotified_ ||
        !c->sceneObject_->activeInHierarchy_)
      continue;
    c->enableNotified_ = true;
    engine.invokeHook(*c, "onEnable", [](Component& x) { x.onEnable(); });
    if (!c->destroyed()) queueStart(*c);
  }
  // A last pass, because the hooks above may have changed the state of components handled earlier
  // in the batch.
  for (Component* c : cs)
    if (!c->destroyed()) c->refreshRunnable();
}

// ---------------------------------------------------------------------------------------------------------
// Routines

std::shared_ptr<Routine> Engine::Internal::startRoutine(Component& host, std::shared_ptr<StepSequence> body) {
  auto r = std::make_shared<Routine>(Routine::Key{});
  r->engine_ = &engine;
  // The host is remembered by registry slot and generation instead of by pointer, so a routine
  // does not keep it alive and finds out through host() when it is gone.
  r->hostSlot_ = host.registrySlot();
  r->hostGeneration_ = host.registryGeneration();
  // A refused start still returns a Routine, already Stopped, so callers need not test for null.
  if (!body || host.destroyed()) {
    r->state_ = Routine::State::Stopped;
    return r;
  }
  if (!engine.playing_) {
    // Edit mode: routines never run.
    r->state_ = Routine::State::Stopped;
    return r;
  }
  if (!host.sceneObject_ || !host.sceneObject_->activeInHierarchy()) {
    Log::error(
        fmt::format("Routine couldn't be started because the object \"{}\" is not active", host.name()),
        &host);
    r->state_ = Routine::State::Stopped;
    return r;
  }
  r->stack_.push_back(std::move(body));
  ++host.routineCount_;
  // Listed before the first step, so that stopRoutinesOf finds the routine if its own body
  // deactivates the host. That step runs inside this call, up to the first wait, so the routine
  // may already have ended when the caller receives it.
  routines.push_back(r);
  step(r);
  return r;
}

void Engine::Internal::stopRoutinesOf(Component& host) {
  const auto slot = host.registrySlot(), gen = host.registryGeneration();
  for (auto& r : routines) {
    // endRoutine only marks the entry and leaves the vector alone, so the loop may go on.
    if (r->running() && r->hostSlot_ == slot && r->hostGeneration_ == gen) endRoutine(*r, false);
  }
  host.routineCount_ = 0;
}

void Engine::Internal::endRoutine(Routine& r, bool finished) {
  // Makes ending idempotent, so the host's count goes down once per routine. The stack is left for
  // endOfFrame to clear, as step may be running one of its sequences.
  if (!r.running()) return;
  r.state_ = finished ? Routine::State::Finished : Routine::State::Stopped;
  r.wait_ = Routine::Wait::None;
  if (Component* h = r.host())
    if (h->routineCount_ > 0) --h->routineCount_;
}

void Engine::Internal::step(const std::shared_ptr<Routine>& rp) {
  Routine& r = *rp;
  Component* host = r.host();
  // An absent or inactive host ends the routine here instead of delaying it.
  if (!host || !host->sceneObject_ || !host->sceneObject_->activeInHierarchy()) {
    endRoutine(r, false);
    return;
  }
  DispatchScope scope(engine);
  try {
    for (;;) {
      // Hold the sequence: the body may stop the routine, which must not free it mid-step.
      std::shared_ptr<StepSequence> seq = r.stack_.back();
      const bool more = seq->moveNext();
      // The body may have stopped its own routine; the result of moveNext then no longer matters.
      if (!r.running()) return;
      if (!more) {
        r.stack_.pop_back();
        if (r.stack_.empty()) {
          endRoutine(r, true);
          return;
        }
        continue;  // the outer sequence goes on in the same step
      }
      WaitValue w = seq->current();
      if (auto* nested = std::get_if<std::shared_ptr<StepSequence>>(&w)) {
        if (*nested) {
          // Pushing a sequence that is already on the stack would re-enter it from within itself,
          // so the routine is ended with an error.
          if (std::find(r.stack_.begin(), r.stack_.end(), *nested) != r.stack_.end()) {
            Log::error(fmt::format("A routine of \"{}\" waits on itself; stopped", host->name()), host);
            endRoutine(r, false);
            return;
          }
          // The inner sequence begins in this same step. If A yields B and B ends without waiting,
          // the stack goes A, A B, A and A moves on with no frame in between.
          r.stack_.push_back(*nested);
          continue;
        }
        w = NextFrame{};
      }
      // Stamped at each wait; resumeRoutines compares these to avoid resuming within the same
      // frame or physics step.
      r.yieldedInFrame_ = engine.time_.frameCount();
      r.yieldedInStep_ = fixedStepCount;
      r.operation_.reset();
      std::visit(
          [&](auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, NextFrame>) {
              r.wait_ = Routine::Wait::NextFrame;
            } else if constexpr (std::is_same_v<V, WaitForSeconds>) {
              r.wait_ = Routine::Wait::Seconds;
              // Counted in game time, while the realtime wait below uses the real-time clock;
              // resumeRoutines compares each with its matching clock.
              r.resumeAt_ = engine.time_.timeAsDouble() + v.seconds;
            } else if constexpr (std::is_same_v<V, WaitForSecondsRealtime>) {
              r.wait_ = Routine::Wait::Realtime;
              r.resumeAt_ = engine.time_.realtimeSinceStartupAsDouble() + v.seconds;
            } else if constexpr (std::is_same_v<V, WaitForFixedUpdate>) {
              r.wait_ = Routine::Wait::FixedStep;
            } else if constexpr (std::is_same_v<V, WaitForEndOfFrame>) {
              r.wait_ = Routine::Wait::EndOfFrame;
            } else if constexpr (std::is_same_v<V, std::shared_ptr<AsyncOperation>>) {
              r.wait_ = Routine::Wait::Operation;
              r.operation_ = v;
            } else {
              r.wait_ = Routine::Wait::NextFrame;
            }
          },
          w);
      return;
    }
  } catch (...) {
    engine.logHookException(*host, "a routine", std::current_exception());
    // An exception ends the whole routine: the outer sequences on the stack are not resumed
    // either.
    endRoutine(r, false);
  }
}

void Routine::stop() {
  if (!running()) return;
  engine_->internal().endRoutine(*this, false);
}

Component* Routine::host() const {
  // The slot and generation were taken from a Component in startRoutine, which is what permits the
  // static_cast from the registry's result.
  return static_cast<Component*>(ObjectRegistry::instance().lookup(hostSlot_, hostGeneration_));
}

}  // namespace engine
