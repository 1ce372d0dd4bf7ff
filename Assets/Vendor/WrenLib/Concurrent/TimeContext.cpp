/*
 * Reads the four engine clocks through one helper and offers each in two forms: as float seconds
 * chosen by a TimeScale, and as a shared TimeContext object. Both forms call the same reader
 * functions, so a TimeScale and its context follow the same clock. Delays started from a context
 * go to ASync, which receives the context itself as the clock to wait on.
 */
#include "Assets/Vendor/WrenLib/Concurrent/TimeContext.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeScale.hpp"
#include "engine/core/Engine.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

using Data::Duration;

namespace {
// Seconds of one engine clock, 0 while no engine runs.
template <class Read>
float engineSeconds(Read read) {
  // Looked up at every read, not stored, so the shared clocks outlive an engine and follow
  // whichever one is current.
  auto* e = engine::Engine::current();
  return e ? read(e->time()) : 0.0f;
}
float scaledSeconds() {
  return engineSeconds([](const engine::Time& t) { return t.time(); });
}
float unscaledSeconds() {
  return engineSeconds([](const engine::Time& t) { return t.unscaledTime(); });
}
float fixedSeconds() {
  return engineSeconds([](const engine::Time& t) { return t.fixedTime(); });
}
float realSeconds() {
  return engineSeconds([](const engine::Time& t) { return t.realtimeSinceStartup(); });
}
// The cast prints the number: a TimeScale made from 7 ends the message with "Actual value was 7."
std::string outOfRangeMessage(TimeScale ts) {
  return fmt::format(
      "Specified argument was out of the range of valid values. (Parameter 'ts') Actual value was {0}.",
      static_cast<std::int32_t>(ts));
}
}  // namespace

TimeContext::TimeContext(Fn<Duration> passedSinceStartup,
                         Functional::Option<engine::Handle<engine::Component>> behaviour)
    : _passedSinceStartup(std::move(passedSinceStartup)), behaviour_(std::move(behaviour)) {}

// shared_from_this requires that a shared_ptr already owns this context; otherwise it throws
// std::bad_weak_ptr. The optional name is ignored.
std::shared_ptr<Coroutine> TimeContext::after(Duration duration, Act<> act, Functional::Option<std::string>) {
  return ASync::WithDelay(duration, std::move(act), std::shared_ptr<ITimeContext>(shared_from_this()),
                          behaviour_);
}

// Only the time function is taken over; a host set on this context is replaced in the new one, and
// this context stays as it was.
std::shared_ptr<TimeContext> TimeContext::withBehaviour(engine::Component& behaviour) const {
  return std::make_shared<TimeContext>(_passedSinceStartup,
                                       Functional::Option<engine::Handle<engine::Component>>(behaviour));
}

// The local static is built at the first call, and later calls return the same pointer. The
// scheduler's identity check depends on that, so this must not build a new object per call.
const std::shared_ptr<TimeContext>& TimeContext::playMode() {
  static const auto tc = std::make_shared<TimeContext>([] { return Duration::fromSeconds(scaledSeconds()); });
  return tc;
}
const std::shared_ptr<TimeContext>& TimeContext::unscaledTime() {
  static const auto tc =
      std::make_shared<TimeContext>([] { return Duration::fromSeconds(unscaledSeconds()); });
  return tc;
}
const std::shared_ptr<TimeContext>& TimeContext::fixedTime() {
  static const auto tc = std::make_shared<TimeContext>([] { return Duration::fromSeconds(fixedSeconds()); });
  return tc;
}
const std::shared_ptr<TimeContext>& TimeContext::realTime() {
  static const auto tc = std::make_shared<TimeContext>([] { return Duration::fromSeconds(realSeconds()); });
  return tc;
}

std::string toString(TimeScale ts) {
  switch (ts) {
    case TimeScale::Realtime:
      return "Realtime";
    case TimeScale::Stage:
      return "Stage";
    case TimeScale::FixedTime:
      return "FixedTime";
    case TimeScale::UnscaledTime:
      return "UnscaledTime";
  }
  // Reached by a value cast from a number outside the enumerators, for example 7, which gives "7".
  return std::to_string(static_cast<std::int32_t>(ts));
}
std::ostream& operator<<(std::ostream& os, TimeScale ts) {
  return os << toString(ts);
}

namespace TimeScaleExts {
// Reads the clock directly in float seconds, without the conversion to Duration that the context
// objects make.
float now(TimeScale ts) {
  switch (ts) {
    case TimeScale::Realtime:
      return realSeconds();
    case TimeScale::Stage:
      return scaledSeconds();
    case TimeScale::FixedTime:
      return fixedSeconds();
    case TimeScale::UnscaledTime:
      return unscaledSeconds();
  }
  throw Collection::ArgumentOutOfRangeException("ts", outOfRangeMessage(ts));
}
// Returns the shared objects themselves, not copies, so Stage keeps the identity of playMode and
// with it the engine's timed wait.
std::shared_ptr<ITimeContext> asContext(TimeScale ts) {
  switch (ts) {
    case TimeScale::Realtime:
      return TimeContext::realTime();
    case TimeScale::Stage:
      return TimeContext::playMode();
    case TimeScale::FixedTime:
      return TimeContext::fixedTime();
    case TimeScale::UnscaledTime:
      return TimeContext::unscaledTime();
  }
  throw Collection::ArgumentOutOfRangeException("ts", outOfRangeMessage(ts));
}
}  // namespace TimeScaleExts

}  // namespace com::quillbeam::WrenLib::Concurrent
