/*
 * Decides when nested events run: onEvent tests a condition, a counter, a clock or a random draw,
 * or sets up a wait. Both delay events share schedule(), which rounds the time and hands the run
 * to ASync, while the frame wait is a routine of its own. A wait reads its event array when it
 * ends, so edits made in the meantime count. State that outlives a call sits in the component: the
 * skip counter, the cooldown time, the generator and the last delay.
 */
#include "Assets/Plugins/modules/code-events/Events/FlowControl.hpp"

#include <array>
#include <cmath>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogEntry.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Random.hpp"
#include "engine/log/Log.hpp"

namespace Assets::modules::code_events::Events {

namespace Concurrent = com::quillbeam::WrenLib::Concurrent;
namespace Logger = com::quillbeam::WrenLib::Logger;
namespace F = com::quillbeam::WrenLib::Functional;

namespace {
constexpr std::array<engine::EnumEntry, 4> kTimeScales{
    {{"Realtime", 0}, {"Stage", 1}, {"FixedTime", 2}, {"UnscaledTime", 3}}};
constexpr std::array<engine::EnumEntry, 5> kLevels{
    {{"VERBOSE", 10}, {"DEBUG", 20}, {"INFO", 30}, {"WARN", 40}, {"ERROR", 50}}};
// The numbers repeat the Mode enumerators, so a change to one needs the same change in the other.
constexpr std::array<engine::EnumEntry, 2> kModes{{{"All", 0}, {"Any", 1}}};

// Delays are taken to the millisecond.
float toMillis(float seconds) {
  // For example 0.12345 s becomes 123.45, rounds to 123 and comes back as 0.123 s.
  return std::round(seconds * 1000.0f) / 1000.0f;
}

// `events` must be a member of `self`: the callback keeps a bare pointer to it, and the handle
// test on `me` is what stops it from being read after the component is gone. Without `onSelf` the
// host stays None, so that test is then the guard the callback relies on.
std::shared_ptr<Concurrent::Coroutine> schedule(CodeEvent& self, float seconds, TimeScale ts, bool onSelf,
                                                const CodeEvents* events) {
  engine::Handle<CodeEvent> me(&self);
  Concurrent::ASync::Host host = F::None{};
  if (onSelf) host = Concurrent::ASync::Host(engine::Handle<engine::Component>(&self));
  // The events are read when the delay ends, as the component holds them then.
  return Concurrent::ASync::WithDelay(
      toMillis(seconds),
      [me, events] {
        if (me) CodeEventExts::invoke(*events);
      },
      host, ts);
}
}  // namespace

std::span<const engine::EnumEntry> timeScaleEntries() {
  return kTimeScales;
}
std::span<const engine::EnumEntry> enumEntries(CodeEventIfObjectsAlive::Mode) {
  return kModes;
}

void CodeEventDelayed::onEvent() {
  if (!CodeEventExts::isSet(codeEvents)) return;
  delayCoroutine_ = schedule(*this, delaySeconds, timeScale, runOnSelf, &codeEvents);
}

void CodeEventDelayed::onDisable() {
  // The coroutine is null until the first call with a non-empty array, hence the second test.
  if (stopOnDisable && delayCoroutine_) delayCoroutine_->Dispose();
}

void CodeEventDelayed::fields(engine::FieldVisitor& v) {
  v.field("codeEvents", codeEvents);
  v.field("delaySeconds", delaySeconds);
  v.field("timeScale", timeScale, kTimeScales);
  v.field("runOnSelf", runOnSelf);
  v.field("stopOnDisable", stopOnDisable);
}

void CodeEventRandomDelayed::onEvent() {
  if (!CodeEventExts::isSet(codeEvents)) return;
  // A new delay is drawn for each call, so overlapping calls may finish in a different order than
  // they began. The coroutine is not kept, which leaves this class nothing to cancel on disable.
  const float delay = engine::Random::global().range(delaySecondsFrom, delaySecondsTo);
  schedule(*this, delay, timeScale, runOnSelf, &codeEvents);
}

void CodeEventRandomDelayed::fields(engine::FieldVisitor& v) {
  v.field("codeEvents", codeEvents);
  v.field("delaySecondsFrom", delaySecondsFrom);
  v.field("delaySecondsTo", delaySecondsTo);
  v.field("timeScale", timeScale, kTimeScales);
  v.field("runOnSelf", runOnSelf);
}

namespace {
// Yields once per skipped frame and then runs the array. The limit is read again at each
// resumption, so changing skipFrames during the wait lengthens or shortens it.
engine::Steps afterFrames(AfterFramesCodeEvent* self) {
  // The routine ends with its host, so `self` is valid at every resumption.
  for (std::uint32_t i = 0; i < self->skipFrames; ++i) co_yield engine::NextFrame{};
  CodeEventExts::invoke(self->onFrame);
}
}  // namespace

void AfterFramesCodeEvent::onEvent() {
  // Zero frames means a run inside this very call, still within the caller's nesting depth, with
  // no routine started.
  if (skipFrames == 0) {
    CodeEventExts::invoke(onFrame);
    return;
  }
  startRoutine(afterFrames(this));
}

void AfterFramesCodeEvent::fields(engine::FieldVisitor& v) {
  v.field("skipFrames", skipFrames);
  v.field("onFrame", onFrame);
}

void CodeEventSkipXEvents::onEvent() {
  // With skipEvents at 2, the first two calls raise count to 1 and 2, and the third and later ones
  // run the array. The counter stops there and is not reset.
  if (count >= skipEvents) {
    CodeEventExts::invoke(codeEvents);
  } else {
    ++count;
  }
}

void CodeEventSkipXEvents::fields(engine::FieldVisitor& v) {
  v.field("codeEvents", codeEvents);
  v.field("skipEvents", skipEvents);
}

void SelectRandom::onEvent() {
  if (events.empty()) {
    // An empty range has no index to draw.
    engine::Log::warning("SelectRandom has no events to choose from", this);
    return;
  }
  auto rng = random.rng();
  com::quillbeam::WrenLib::Data::Rng next;
  // Both ends of the range can be drawn, hence the minus one: three events give an index from 0 to
  // 2.
  const auto index = rng.nextIntInRange(
      com::quillbeam::WrenLib::Data::Range(0, static_cast<std::int32_t>(events.size()) - 1), next);
  // Keeps the advanced generator so that the next call continues the sequence instead of repeating
  // this draw.
  random.rng_ = next;
  // An unset or destroyed entry still takes part in the draw; picking it runs nothing.
  if (auto* e = events[static_cast<std::size_t>(index)].get()) e->onEvent();
}

void SelectRandom::fields(engine::FieldVisitor& v) {
  v.field("events", events);
  v.field("random", random);
}

void CodeEventIfObjectAlive::onEvent() {
  if (objectToCheck) CodeEventExts::invoke(codeEvents);
}

void CodeEventIfObjectAlive::fields(engine::FieldVisitor& v) {
  v.field("objectToCheck", objectToCheck);
  v.field("codeEvents", codeEvents);
}

void CodeEventIfObjectsAlive::onEvent() {
  if (!CodeEventExts::isSet(codeEvents)) return;
  bool holds = false;
  switch (mode) {
    case Mode::All:
      // The starting values settle an empty list: All holds and runs the events, Any does not.
      holds = true;
      for (const auto& o : objectsToCheck) holds = holds && o.alive();
      break;
    case Mode::Any:
      for (const auto& o : objectsToCheck) holds = holds || o.alive();
      break;
  }
  if (holds) CodeEventExts::invoke(codeEvents);
}

void CodeEventIfObjectsAlive::fields(engine::FieldVisitor& v) {
  v.field("objectsToCheck", objectsToCheck);
  v.field("mode", mode);
  v.field("codeEvents", codeEvents);
}

void StageEventWithCooldown::onEvent() {
  const float now = Concurrent::TimeScaleExts::now(timeScale);
  if (now >= _savedTime + cooldownSeconds) {
    // Saved before the invoke, so an evt that leads back here finds a positive cooldown already
    // running. With 1.5 s and a run at 10.0, calls before 11.5 are dropped and do not push that
    // time back.
    _savedTime = now;
    if (evt.present()) evt.invoke();
  }
}

void StageEventWithCooldown::fields(engine::FieldVisitor& v) {
  v.field("cooldownSeconds", cooldownSeconds);
  v.field("timeScale", timeScale, kTimeScales);
  v.field("evt", evt);
}

void LogMessage::onEvent() {
  auto log = Logger::Log::d();
  // Asked first so that the entry and its context are built only for a level that will be logged.
  if (!log->willLog(Level)) return;
  log->log(Level, Logger::LogEntry::simple(Message, true, F::None{}, Logger::LogEntry::contextOf(*this)));
}

void LogMessage::fields(engine::FieldVisitor& v) {
  v.field("Level", Level, kLevels);
  v.field("Message", Message);
}

}  // namespace Assets::modules::code_events::Events
