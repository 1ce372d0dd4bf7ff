#pragma once
// The engine's clocks.
//
// Game time advances once per frame by the frame's delta times the time scale; physics steps follow it at a
// fixed step. Real time since start-up comes from a RealtimeClock, the only clock read from other threads
// (the log stamps its lines with it). Headless engines use a SimulatedRealtimeClock that Engine::tick
// advances by the frame's delta, so no test reads the wall clock.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

namespace engine {

// Seconds since start-up. Implementations are safe to read from any thread.
class RealtimeClock {
 public:
  virtual ~RealtimeClock() = default;
  virtual double secondsSinceStartup() const = 0;
};

// The machine's monotonic clock, counted from construction.
class SteadyRealtimeClock final : public RealtimeClock {
 public:
  SteadyRealtimeClock() : start_(std::chrono::steady_clock::now()) {}
  double secondsSinceStartup() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

// A clock that moves only when told to.
class SimulatedRealtimeClock final : public RealtimeClock {
 public:
  double secondsSinceStartup() const override { return seconds_.load(std::memory_order_acquire); }
  void advance(double seconds) { set(secondsSinceStartup() + seconds); }
  void set(double seconds) { seconds_.store(seconds, std::memory_order_release); }

 private:
  std::atomic<double> seconds_{0.0};
};

// Calendar time: the system's, or a fixed point set by a test that then moves on with the real-time clock.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  explicit WallClock(const RealtimeClock& realtime) : realtime_(&realtime) {}

  // Current UTC time.
  TimePoint now() const;
  // Offset of local time from UTC.
  std::chrono::minutes utcOffset() const;
  // Local time as a UTC-like time point shifted by the offset (for calendar arithmetic).
  TimePoint localNow() const { return now() + utcOffset(); }

  // From now on the clock reads `at`, advancing with real time since start-up; the zone offset is `offset`.
  void set(TimePoint at, std::chrono::minutes offset = std::chrono::minutes{0});
  // Back to the system clock and zone.
  void useSystem();

 private:
  const RealtimeClock* realtime_;
  mutable std::mutex mutex_;
  bool fixed_ = false;
  TimePoint setAt_{};
  double realtimeAtSet_ = 0.0;
  std::chrono::minutes offset_{0};
};

class Time {
 public:
  explicit Time(std::shared_ptr<RealtimeClock> realtime);

  // Scaled game time of the frame's start, in seconds; inside a physics step, the step's time.
  float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
  double timeAsDouble() const { return inFixedStep_ ? fixedTime_ : time_; }
  // Game time ignoring the time scale.
  float unscaledTime() const { return static_cast<float>(inFixedStep_ ? fixedUnscaledTime_ : unscaledTime_); }
  // Game time of the current (or last) physics step.
  float fixedTime() const { return static_cast<float>(fixedTime_); }
  double fixedTimeAsDouble() const { return fixedTime_; }
  float fixedUnscaledTime() const { return static_cast<float>(fixedUnscaledTime_); }

  // Scaled length of this frame in seconds; inside a physics step, the fixed step.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : unscaledDeltaTime_; }
  // Length of one physics step in seconds of game time (0.02 by default).
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  // Must be positive.
  void setFixedDeltaTime(float seconds);
  // A frame advances game time by at most this many seconds (so a stall does not run dozens of steps).
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void setMaximumDeltaTime(float seconds);

  // Frames started so far; 1 during the first frame.
  int frameCount() const { return frameCount_; }
  // Multiplier of game time; 0 stops game time and physics steps. Must be >= 0 and finite.
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale);
  bool inFixedTimeStep() const { return inFixedStep_; }

  // Real seconds since start-up; safe from any thread.
  float realtimeSinceStartup() const { return static_cast<float>(realtime_->secondsSinceStartup()); }
  double realtimeSinceStartupAsDouble() const { return realtime_->secondsSinceStartup(); }
  const RealtimeClock& realtimeClock() const { return *realtime_; }
  std::shared_ptr<RealtimeClock> sharedRealtimeClock() const { return realtime_; }

  WallClock& wallClock() { return wallClock_; }
  const WallClock& wallClock() const { return wallClock_; }

 private:
  friend class Engine;
  // Frame bookkeeping, driven by the engine.
  void beginFrame(float unscaledDelta);
  // Advances the step clocks when another physics step is due; false when none is.
  bool beginFixedStep();
  void endFixedStep() { inFixedStep_ = false; }

  std::shared_ptr<RealtimeClock> realtime_;
  WallClock wallClock_;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedTime_ = 0.0;
  double fixedUnscaledTime_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float fixedDeltaTime_ = 0.02f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  float timeScale_ = 1.0f;
  int frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
