#include "app/ReplayClock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>

#include "Assets/Code/Models/Clock.hpp"
#include "engine/core/Engine.hpp"

namespace {

using app::ReplayClock;
using DateTime = com::quillbeam::WrenLib::system::DateTime;
using com::quillbeam::WrenLib::system::DateTimeKind;

std::int64_t ticksOf(std::chrono::system_clock::time_point at) {
  return DateTime::UnixEpochTicks +
         std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
             at.time_since_epoch())
             .count();
}

// Every reader of the time (the library's, the models', the engine's own wall clock) reads the one clock, and
// it moves only with the frames: 90 headless frames are 1.5 s whatever the machine takes for them.
TEST(ReplayClock, EveryReaderFollowsTheSetTimeFrameByFrame) {
  engine::Engine engine;  // headless: a simulated real-time clock
  const auto before = DateTime::utcNow();
  std::optional<ReplayClock> clock(std::in_place, engine);
  // Until a time is set, the real time at start, held while no frame runs.
  const auto atStart = DateTime::utcNow();
  EXPECT_GE(atStart.ticks(), before.ticks());
  EXPECT_LE(atStart.ticks() - before.ticks(), 60 * DateTime::TicksPerSecond);
  EXPECT_EQ(DateTime::utcNow().ticks(), atStart.ticks());

  const DateTime set(2026, 12, 24, 9, 0, 0, 0, DateTimeKind::Utc);
  engine.tick(1.0f / 60.0f);
  clock->set(set);
  for (int f = 0; f < 90; ++f) engine.tick(1.0f / 60.0f);
  const std::int64_t expected = set.ticks() + 15 * DateTime::TicksPerSecond / 10;
  const std::int64_t tolerance = DateTime::TicksPerMillisecond;
  EXPECT_NEAR(static_cast<double>(DateTime::utcNow().ticks()), static_cast<double>(expected), tolerance);
  EXPECT_EQ(DateTime::utcNow().kind(), DateTimeKind::Utc);
  EXPECT_EQ(Assets::Code::Models::Clock::system()->utcNow().ticks(), DateTime::utcNow().ticks());
  EXPECT_EQ(ticksOf(engine.time().wallClock().now()), DateTime::utcNow().ticks());

  // Set again (a script may set it back): it runs on from the new time.
  const DateTime earlier(2026, 12, 1, 23, 59, 59, 0, DateTimeKind::Utc);
  clock->set(earlier);
  for (int f = 0; f < 60; ++f) engine.tick(1.0f / 60.0f);
  EXPECT_NEAR(static_cast<double>(Assets::Code::Models::Clock::system()->utcNow().ticks()),
              static_cast<double>(earlier.ticks() + DateTime::TicksPerSecond), tolerance);

  // Gone, the system clock is read again.
  clock.reset();
  const auto real = std::chrono::system_clock::now();
  EXPECT_NEAR(static_cast<double>(DateTime::utcNow().ticks()), static_cast<double>(ticksOf(real)),
              60.0 * DateTime::TicksPerSecond);
  EXPECT_NEAR(static_cast<double>(ticksOf(engine.time().wallClock().now())),
              static_cast<double>(ticksOf(real)), 60.0 * DateTime::TicksPerSecond);
}

}  // namespace
