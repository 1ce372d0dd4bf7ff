/*
 * Runs a trigger's code events, and its editor event where it has one, once an engine callback, a
 * finished wait or a direct call meets the trigger's condition. Where a trigger holds both kinds,
 * the code events run first. Callbacks that may come later hold an engine::Handle and test it,
 * because the component can be gone by then. Named reference events go through a process-wide
 * registry that enabling and disabling keep current, while the legacy pair searches the scenes on
 * each run.
 */
#include "Assets/Plugins/modules/code-events/Triggers/TimedTriggers.hpp"

#include <array>
#include <stdexcept>

#include "Assets/Plugins/modules/code-events/Triggers/StageEventOnTagBase.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/log/Log.hpp"

namespace Assets::modules::code_events::Triggers {

using Events::CodeEventExts::invoke;
using Events::CodeEventExts::isSet;
namespace Concurrent = com::quillbeam::WrenLib::Concurrent;

// --- StageEventOnStart

void StageEventOnStart::start() {
  // Either kind of event is enough to run; the warning is for a component that has neither.
  if (stageEvent.present() || isSet(codeEvent)) {
    invoke(codeEvent);
    if (stageEvent.present()) stageEvent.invoke();
  } else {
    engine::Log::warning(
        "StageEventOnStart events are not set on scene object '" + sceneObject().name() + "'!", this);
  }
}

void StageEventOnStart::fields(engine::FieldVisitor& v) {
  v.field("codeEvent", codeEvent);
  v.field("stageEvent", stageEvent);
}

// --- StageEventDelayed

void StageEventDelayed::onEnable() {
  // The delay can outlast the component, so the callback holds a handle and does nothing once that
  // is empty. Each enable begins a new delay and replaces the stored action.
  engine::Handle<StageEventDelayed> self(this);
  finishAction_ = Concurrent::ASync::WithDelayFixedUpdate(sceneObject(), delaySeconds, [self] {
    if (self) self->run();
  });
}

void StageEventDelayed::onDisable() {
  // With stopOnDisable off, the pending run is left alone and can still fire after the disable.
  if (stopOnDisable) finishAction_();
}

void StageEventDelayed::run() {
  invoke(codeEvents);
  if (stageEvent.present()) stageEvent.invoke();
}

void StageEventDelayed::fields(engine::FieldVisitor& v) {
  v.field("delaySeconds", delaySeconds);
  v.field("stopOnDisable", stopOnDisable);
  v.field("codeEvents", codeEvents);
  v.field("stageEvent", stageEvent);
}

// --- StageEventRepeatedly

namespace {
engine::Steps repeatRoutine(StageEventRepeatedly* self) {
  // The routine ends with its host, so `self` outlives every resumption.
  if (self->invokeBeforeDelay) self->tick();
  // With intervals {1, 2} the routine waits 1 second, ticks, waits 2 seconds, ticks, then wraps to
  // index 0. `loop` is read only at that wrap, so clearing it midway still lets the current pass
  // finish.
  std::size_t index = 0;
  while (true) {
    co_yield engine::WaitForSeconds{self->cachedIntervals[index]};
    ++index;
    self->tick();
    if (index >= self->cachedIntervals.size()) {
      index = 0;
      if (!self->loop) co_return;
    }
  }
}
}  // namespace

void StageEventRepeatedly::startRepeating() {
  if (!cached) {
    cachedIntervals = intervals;
    cached = true;
  }
  // The routine reads cachedIntervals[0] before it checks the size, so an empty list must be
  // turned away here.
  if (cachedIntervals.empty()) {
    engine::Log::error("cachedIntervals must contain at least one element", this);
    return;
  }
  // Ends an earlier run first; otherwise a second start would leave two routines ticking side by
  // side.
  stopAllRoutines();
  startRoutine(repeatRoutine(this));
}

void StageEventRepeatedly::tick() {
  invoke(codeEvent);
  if (stageEvent.present()) stageEvent.invoke();
}

void StageEventRepeatedly::fields(engine::FieldVisitor& v) {
  v.field("codeEvent", codeEvent);
  v.field("stageEvent", stageEvent);
  v.field("intervals", intervals);
  v.field("loop", loop);
  v.field("invokeBeforeDelay", invokeBeforeDelay);
}

void StageEventRepeatedly::editorMethods(engine::EditorMethodTable<StageEventRepeatedly>& m) {
  // The data name "start" leads to startRepeating, not to the engine's start callback.
  m.method("start", &StageEventRepeatedly::startRepeating);
  m.method("stop", &StageEventRepeatedly::stop);
}

// --- StageEventRunnable

void StageEventRunnable::runEvents() {
  invoke(codeEvents);
}
void StageEventRunnable::fields(engine::FieldVisitor& v) {
  v.field("codeEvents", codeEvents);
}
void StageEventRunnable::editorMethods(engine::EditorMethodTable<StageEventRunnable>& m) {
  m.method("runEvents", &StageEventRunnable::runEvents);
}

// --- StageEventWhileColliding

void StageEventWhileColliding::awake() {
  rigidbody2D_ = engine::Handle<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>());
  // Begins past the grace period. Left at 0 with a durationInFrames of 3, the first step without
  // contact would count as grace and run the start events.
  framesNotColliding = durationInFrames + 1;
}

bool StageEventWhileColliding::touching() const {
  // Without a body the object counts as not touching, so the start events do not run.
  auto* body = rigidbody2D_.get();
  return body != nullptr && body->isTouchingLayers(layerMask);
}

// Debounces contact over fixed steps. With durationInFrames = 2, the first two steps after the
// last touch still run the "while" events, and the third raises the counter to 3 and runs the end
// events. With 0, the end comes on the first step without contact.
void StageEventWhileColliding::fixedUpdate() {
  if (touching()) {
    framesNotColliding = 0;
  } else {
    // The count stops one past the duration, so a long time without contact cannot overflow it.
    if (framesNotColliding <= durationInFrames) ++framesNotColliding;
    if (framesNotColliding > durationInFrames) {
      if (prevColliding) {
        invoke(endCollidingCodeEvents);
        if (endCollidingStageEvent.present()) endCollidingStageEvent.invoke();
      }
      prevColliding = false;
      return;
    }
  }
  // The first touching step runs the start events and then the "while" events in the same step.
  if (!prevColliding) {
    invoke(startCollidingCodeEvents);
    if (startCollidingStageEvent.present()) startCollidingStageEvent.invoke();
  }
  invoke(whileCollidingCodeEvents);
  if (whileCollidingStageEvent.present()) whileCollidingStageEvent.invoke();
  prevColliding = true;
}

void StageEventWhileColliding::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
  v.field("durationInFrames", durationInFrames);
  v.field("startCollidingCodeEvents", startCollidingCodeEvents);
  v.field("whileCollidingCodeEvents", whileCollidingCodeEvents);
  v.field("endCollidingCodeEvents", endCollidingCodeEvents);
  v.field("startCollidingStageEvent", startCollidingStageEvent);
  v.field("whileCollidingStageEvent", whileCollidingStageEvent);
  v.field("endCollidingStageEvent", endCollidingStageEvent);
}

// --- NumericEvent

namespace {
// Pairs each enum value with its data name; the numbers must stay equal to those in the enum.
constexpr std::array<engine::EnumEntry, 3> kComparers{{{"Equal", 0}, {"GreaterThan", 1}, {"LessThan", 2}}};
constexpr std::array<engine::EnumEntry, 2> kOperators{{{"GreaterOrEqual", 0}, {"LessOrEqual", 1}}};
}  // namespace

std::span<const engine::EnumEntry> enumEntries(NumericEvent::Comparers) {
  return kComparers;
}
std::span<const engine::EnumEntry> enumEntries(HealthEvent::Operator) {
  return kOperators;
}

void NumericEvent::OnNumber::fields(engine::FieldVisitor& v) {
  v.field("comparer", comparer);
  v.field("number", number);
  v.field("codeEvents", codeEvents);
}

void NumericEvent::awake() {
  // From here on number_ holds the current value, and number() and changeNumber stop using
  // startingNumber.
  number_ = com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>::a(startingNumber);
  engine::Handle<NumericEvent> self(this);
  number_->subscribe(tracker_, [self](const std::int32_t& value) {
    if (self) self->onValue(value);
  });
}

// Tests every rule in list order, and more than one can run: a value of 5 meets both Equal 5 and
// GreaterThan 4. GreaterThan and LessThan leave out the number itself.
void NumericEvent::onValue(std::int32_t value) {
  for (const auto& e : onNumberEvents) {
    bool holds = false;
    switch (e.comparer) {
      case Comparers::Equal:
        holds = value == e.number;
        break;
      case Comparers::GreaterThan:
        holds = value > e.number;
        break;
      case Comparers::LessThan:
        holds = value < e.number;
        break;
      default:
        throw std::logic_error("NumericEvent: unknown comparer " + std::to_string(int(e.comparer)));
    }
    if (holds) invoke(e.codeEvents);
  }
}

// Before awake there is no reactive value yet, so the change goes into startingNumber, which awake
// then uses.
void NumericEvent::changeNumber(std::int32_t value) {
  if (number_)
    number_->setValue(value);
  else
    startingNumber = value;
}

// Adds in unsigned arithmetic because signed overflow is undefined: 2147483647 plus 1 becomes
// -2147483648.
void NumericEvent::addNumber(std::int32_t value) {
  // Wraps like the counters of the stored values instead of overflowing.
  changeNumber(
      static_cast<std::int32_t>(static_cast<std::uint32_t>(number()) + static_cast<std::uint32_t>(value)));
}

void NumericEvent::fields(engine::FieldVisitor& v) {
  v.field("startingNumber", startingNumber);
  v.field("onNumberEvents", onNumberEvents);
}

void NumericEvent::editorMethods(engine::EditorMethodTable<NumericEvent>& m) {
  m.method("changeNumber", &NumericEvent::changeNumber);
  m.method("addNumber", &NumericEvent::addNumber);
}

// --- ReferenceEvent

std::map<std::string, std::vector<engine::Handle<ReferenceEvent>>>& ReferenceEvent::enabled() {
  // A function-local static is built on first use, so it does not depend on the initialisation
  // order of other globals.
  static std::map<std::string, std::vector<engine::Handle<ReferenceEvent>>> registry;
  return registry;
}

void ReferenceEvent::onEnable() {
  // Kept for onDisable, since ID may be changed while the component is enabled.
  registeredId_ = ID;
  // The duplicate check below keeps a component from being listed, and so run, twice under one ID.
  auto& set = enabled()[ID];
  for (const auto& h : set)
    if (h.get() == this) return;
  set.emplace_back(this);
}

void ReferenceEvent::onDisable() {
  // Leaves the set of the ID read now, as designers see it; also the one it joined, should they differ.
  for (const std::string& id : {ID, registeredId_}) {
    // Looks up with find because operator[] would add an empty entry for an unknown ID. When both
    // IDs are equal, the second pass finds nothing more to erase.
    auto it = enabled().find(id);
    if (it == enabled().end()) continue;
    auto& set = it->second;
    // Also drops handles whose component no longer exists.
    std::erase_if(set, [this](const engine::Handle<ReferenceEvent>& h) { return !h || h.get() == this; });
  }
}

void ReferenceEvent::fields(engine::FieldVisitor& v) {
  v.field("ID", ID);
  v.field("codeEvents", codeEvents);
}

void ReferenceEvent::editorMethods(engine::EditorMethodTable<ReferenceEvent>& m) {
  m.method("triggerEvents", &ReferenceEvent::triggerEvents);
}

void DoReferenceEvent::onEvent() {
  auto& set = ReferenceEvent::enabled()[ID];
  // Clears dead handles before the emptiness test, so a set holding nothing else still gives the
  // warning.
  std::erase_if(set, [](const engine::Handle<ReferenceEvent>& h) { return !h; });
  if (set.empty()) {
    engine::Log::warning("Could not find any events with ID [" + ID + "]", this);
    return;
  }
  // A snapshot: events enabled or disabled by the run do not change it.
  const auto snapshot = set;
  // onEnable may append to the live vector during the run and reallocate it, hence the loop over a
  // copy. Each handle is tested again because an earlier event may have destroyed a later
  // component.
  for (const auto& h : snapshot)
    if (h) invoke(h->codeEvents);
}

void ReferenceEventLegacy::fields(engine::FieldVisitor& v) {
  v.field("ID", ID);
  v.field("codeEvent", codeEvent);
}

void DoReferenceEventLegacy::onEvent() {
  // Matches are collected as handles before any runs, since running one may destroy another. No
  // match ends quietly, without a warning.
  std::vector<engine::Handle<ReferenceEventLegacy>> matching;
  for (auto* e : engine().scenes().findComponentsOfType<ReferenceEventLegacy>())
    if (e->isActiveAndEnabled() && e->ID == ID) matching.emplace_back(e);
  for (const auto& h : matching)
    if (h) invoke(h->codeEvent);
}

// --- HealthEvent

void HealthEvent::tryInvoke(float currentHealth) {
  // Once blocked, the record returns before it looks at the operator or the health.
  if (onlyOnce && wasInvoked) return;
  bool holds = false;
  // Both comparisons include the threshold: with LessOrEqual and health 30, a value of 30 runs the
  // events and 30.5 does not. This tests the level, not a crossing, so without onlyOnce each call
  // that holds runs them again.
  switch (_operator) {
    case Operator::GreaterOrEqual:
      holds = currentHealth >= health;
      break;
    case Operator::LessOrEqual:
      holds = currentHealth <= health;
      break;
    default:
      throw std::out_of_range("_operator");
  }
  if (!holds) return;
  invoke(codeEvents);
  wasInvoked = true;
}

void HealthEvent::fields(engine::FieldVisitor& v) {
  v.field("health", health);
  v.field("_operator", _operator);
  v.field("onlyOnce", onlyOnce);
  v.field("codeEvents", codeEvents);
}

// --- DisableEnableSceneObjectOnTrigger

void DisableEnableSceneObjectOnTrigger::start() {
  // Without a target the component has no work, so it logs and removes itself.
  if (!go) {
    engine::Log::info("SceneObject not assigned: " + sceneObject().name(), this);
    destroy();
  }
}

void DisableEnableSceneObjectOnTrigger::onTriggerEnter2D(engine::Collider2D& other) {
  // `go` is tested again because the target may have been destroyed since start.
  if (!enabled() || !go) return;
  const int layer = other.sceneObject().layer();
  // Reacts to layers 8 and 9 only. It sets a fixed state and does not toggle, so repeated contacts
  // leave `go` as it is.
  if (layer == 9 || layer == 8) go->setActive(enable);
}

void DisableEnableSceneObjectOnTrigger::fields(engine::FieldVisitor& v) {
  v.field("go", go);
  v.field("enable", enable);
}

}  // namespace Assets::modules::code_events::Triggers
