#pragma once
// The wall clock of a run with simulated input. Two runs of one script must read the same times frame for
// frame (the countdowns they show, the times in their events), so from the start of such a run every reader
// of the time (the game's models, DateTime::utcNow, the engine's wall clock that the debug console and the
// timings read) follows the engine's wall clock, and that clock runs on the engine's real-time clock: a
// headless engine's simulated one, stepped by each frame. It reads the real time at start until the script
// sets it; a scripted run in a window still runs on real time, as its frames do.

#include "Assets/Vendor/WrenLib/System/DateTime.hpp"

namespace engine {
class Engine;
}

namespace app {

class ReplayClock {
 public:
  using DateTime = com::quillbeam::WrenLib::system::DateTime;

  // Takes over the time for as long as it lives; `engine` must outlive it.
  explicit ReplayClock(engine::Engine& engine);
  ~ReplayClock();
  ReplayClock(const ReplayClock&) = delete;
  ReplayClock& operator=(const ReplayClock&) = delete;

  // The clock reads `utc` (a UTC date-time) now and runs on from there.
  void set(DateTime utc);

 private:
  engine::Engine& engine_;
};

}  // namespace app
