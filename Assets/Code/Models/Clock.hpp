#pragma once

// Clock: the wall clock the models read, as UTC now plus the local offset at that instant. The game
// uses `system()`; tests give a clock of their own so that day changes, daylight-saving shifts and a
// clock set back can be played through.
//
// Local date-times that the models store convert to their stored form through LocalTimeZone, so a
// clock whose offset is not the system's must also be that zone's offset (the test clock installs
// itself there).
//
// GameClock: the game-clock seconds since start-up (the engine's per-frame time), for deadlines that
// must pause with the game.

#include <cstdint>
#include <memory>

#include "Assets/Vendor/WrenLib/System/DateTime.hpp"

namespace Assets::Code::Models {

class Clock {
 public:
  using DateTime = com::quillbeam::WrenLib::system::DateTime;

  virtual ~Clock() = default;
  // A date-time of kind Utc.
  virtual DateTime utcNow() const = 0;
  // Ticks to add to a UTC instant to get the local clock reading there.
  virtual std::int64_t localOffsetAt(DateTime utc) const = 0;

  // The local clock reading now, of kind Local.
  DateTime localNow() const;
  // Midnight of the local day of `local` (a clock reading), of kind Local.
  static DateTime dayOf(DateTime local);
  // Whole local days from `from` to `to` (both clock readings): calendar days, never 24-hour spans.
  static std::int64_t daysBetween(DateTime from, DateTime to);

  // The real clock: the system's UTC time and time zone.
  static const std::shared_ptr<const Clock>& system();
};

class GameClock {
 public:
  virtual ~GameClock() = default;
  virtual double secondsSinceStartup() const = 0;
  // The running engine's scaled time; 0 when no engine runs.
  static const std::shared_ptr<const GameClock>& engine();
  // Seconds on the running engine's real-time clock (unscaled, unpaused); 0 when no engine runs.
  static double realtimeSinceStartup();
};

}  // namespace Assets::Code::Models
