#include "Assets/Code/Models/Clock.hpp"

#include <atomic>

#include "engine/core/Engine.hpp"

namespace Assets::Code::Models {

namespace sys = com::quillbeam::WrenLib::system;

Clock::DateTime Clock::localNow() const {
  const DateTime utc = utcNow();
  return DateTime(utc.ticks() + localOffsetAt(utc), sys::DateTimeKind::Local);
}

Clock::DateTime Clock::dayOf(DateTime local) {
  return DateTime(local.ticks() - local.ticks() % DateTime::TicksPerDay, sys::DateTimeKind::Local);
}

std::int64_t Clock::daysBetween(DateTime from, DateTime to) {
  return to.ticks() / DateTime::TicksPerDay - from.ticks() / DateTime::TicksPerDay;
}

namespace {
std::atomic<std::int64_t>& systemShiftTicks() {
  static std::atomic<std::int64_t> shift{0};
  return shift;
}

class SystemClock final : public Clock {
 public:
  DateTime utcNow() const override {
    return DateTime(DateTime::utcNow().ticks() + systemShiftTicks().load(), sys::DateTimeKind::Utc);
  }
  std::int64_t localOffsetAt(DateTime utc) const override {
    return sys::LocalTimeZone::offsetAtUtc(utc.ticks());
  }
};

class EngineGameClock final : public GameClock {
 public:
  double secondsSinceStartup() const override {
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

void Clock::setSystemNow(DateTime utc) {
  systemShiftTicks() = utc.ticks() - DateTime::utcNow().ticks();
}

const std::shared_ptr<const GameClock>& GameClock::engine() {
  static const std::shared_ptr<const GameClock> clock = std::make_shared<EngineGameClock>();
  return clock;
}

}  // namespace Assets::Code::Models
