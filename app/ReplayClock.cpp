#include "app/ReplayClock.hpp"

#include <chrono>

#include "Assets/Vendor/WrenLib/System/UtcNowSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"

namespace app {

namespace {
namespace sys = com::quillbeam::WrenLib::system;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

std::chrono::system_clock::time_point timePointOf(sys::DateTime utc) {
  return std::chrono::system_clock::time_point{} +
         std::chrono::duration_cast<std::chrono::system_clock::duration>(
             Ticks(utc.ticks() - sys::DateTime::UnixEpochTicks));
}

sys::DateTime dateTimeOf(std::chrono::system_clock::time_point at) {
  const auto ticks = std::chrono::duration_cast<Ticks>(at.time_since_epoch()).count();
  return sys::DateTime(sys::DateTime::UnixEpochTicks + ticks, sys::DateTimeKind::Utc);
}

// The engine's wall clock at `utc`, in the system's zone as it is there (a run lasts minutes: a change of the
// zone's offset during one is not followed).
void setWallClock(engine::Engine& engine, sys::DateTime utc) {
  const auto offset = sys::LocalTimeZone::offsetAtUtc(utc.ticks()) / sys::DateTime::TicksPerMinute;
  engine.time().wallClock().set(timePointOf(utc), std::chrono::minutes(offset));
}
}  // namespace

ReplayClock::ReplayClock(engine::Engine& engine) : engine_(engine) {
  setWallClock(engine_, dateTimeOf(std::chrono::system_clock::now()));
  sys::setUtcNowSource([&wall = engine_.time().wallClock()] { return dateTimeOf(wall.now()); });
}

ReplayClock::~ReplayClock() {
  sys::setUtcNowSource({});
  engine_.time().wallClock().useSystem();
}

void ReplayClock::set(DateTime utc) {
  setWallClock(engine_, utc);
}

}  // namespace app
