/*
 * Derives local readings and calendar-day arithmetic from raw ticks, and hands out the shared
 * clocks backed by the system and by the running engine. The local reading is built from the two
 * virtual methods, so a substituted clock changes it too.
 */
#include "Assets/Code/Models/Clock.hpp"

#include "engine/core/Engine.hpp"

namespace Assets::Code::Models {

namespace sys = com::quillbeam::WrenLib::system;

Clock::DateTime Clock::localNow() const {
  // One UTC reading serves both terms, so the offset matches its instant even across a
  // daylight-saving change.
  const DateTime utc = utcNow();
  return DateTime(utc.ticks() + localOffsetAt(utc), sys::DateTimeKind::Local);
}

Clock::DateTime Clock::dayOf(DateTime local) {
  return DateTime(local.ticks() - local.ticks() % DateTime::TicksPerDay, sys::DateTimeKind::Local);
}

// Each side is cut to a day number before subtracting: 23:59 to 00:01 the next day gives 1, and an
// earlier `to` gives a negative count.
std::int64_t Clock::daysBetween(DateTime from, DateTime to) {
  return to.ticks() / DateTime::TicksPerDay - from.ticks() / DateTime::TicksPerDay;
}

namespace {
class SystemClock final : public Clock {
 public:
  DateTime utcNow() const override { return DateTime::utcNow(); }
  std::int64_t localOffsetAt(DateTime utc) const override {
    return sys::LocalTimeZone::offsetAtUtc(utc.ticks());
  }
};

class EngineGameClock final : public GameClock {
 public:
  double secondsSinceStartup() const override {
    // Looked up on each call, so the shared clock never holds on to an engine.
    const engine::Engine* e = engine::Engine::current();
    // The float clock widened, as every other reader of the game time sees it.
    return e == nullptr ? 0.0 : static_cast<double>(e->time().time());
  }
};
}  // namespace

const std::shared_ptr<const Clock>& Clock::system() {
  static const std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
  return clock;
}

const std::shared_ptr<const GameClock>& GameClock::engine() {
  static const std::shared_ptr<const GameClock> clock = std::make_shared<EngineGameClock>();
  return clock;
}

double GameClock::realtimeSinceStartup() {
  const engine::Engine* e = engine::Engine::current();
  return e == nullptr ? 0.0 : e->time().realtimeSinceStartupAsDouble();
}

}  // namespace Assets::Code::Models
