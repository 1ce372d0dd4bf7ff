#include "engine/core/Time.hpp"

#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {

namespace {
// A physics step counts as due when game time is within this fraction of a step of it, so that float frame
// deltas that add up to a whole number of steps run exactly that many.
constexpr double kStepTolerance = 1e-4;
}  // namespace

WallClock::TimePoint WallClock::now() const {
  std::lock_guard lock(mutex_);
  if (!fixed_) return std::chrono::system_clock::now();
  const double elapsed = realtime_->secondsSinceStartup() - realtimeAtSet_;
  return setAt_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                      std::chrono::duration<double>(elapsed));
}

std::chrono::minutes WallClock::utcOffset() const {
  {
    std::lock_guard lock(mutex_);
    if (fixed_) return offset_;
  }
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return std::chrono::minutes{local.tm_gmtoff / 60};
}

void WallClock::set(TimePoint at, std::chrono::minutes offset) {
  std::lock_guard lock(mutex_);
  fixed_ = true;
  setAt_ = at;
  realtimeAtSet_ = realtime_->secondsSinceStartup();
  offset_ = offset;
}

void WallClock::useSystem() {
  std::lock_guard lock(mutex_);
  fixed_ = false;
}

Time::Time(std::shared_ptr<RealtimeClock> realtime)
    : realtime_(std::move(realtime)), wallClock_(*realtime_) {}

void Time::setFixedDeltaTime(float seconds) {
  if (!(seconds > 0.0f) || !std::isfinite(seconds))
    throw std::invalid_argument("fixedDeltaTime must be positive");
  fixedDeltaTime_ = seconds;
}

void Time::setMaximumDeltaTime(float seconds) {
  if (!(seconds > 0.0f) || !std::isfinite(seconds))
    throw std::invalid_argument("maximumDeltaTime must be positive");
  maximumDeltaTime_ = seconds;
}

void Time::setTimeScale(float scale) {
  if (!(scale >= 0.0f) || !std::isfinite(scale))
    throw std::invalid_argument("timeScale must be finite and >= 0");
  timeScale_ = scale;
}

void Time::beginFrame(float unscaledDelta) {
  if (!(unscaledDelta >= 0.0f) || !std::isfinite(unscaledDelta)) unscaledDelta = 0.0f;
  ++frameCount_;
  unscaledDeltaTime_ = unscaledDelta;
  const float clamped = unscaledDelta < maximumDeltaTime_ ? unscaledDelta : maximumDeltaTime_;
  deltaTime_ = clamped * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += unscaledDelta;
}

bool Time::beginFixedStep() {
  const double step = fixedDeltaTime_;
  if (fixedTime_ + step > time_ + step * kStepTolerance) return false;
  fixedTime_ += step;
  // The unscaled step clock follows the scaled one by the real length of a step at the current scale.
  fixedUnscaledTime_ += timeScale_ > 0.0f ? step / timeScale_ : 0.0;
  inFixedStep_ = true;
  return true;
}

}  // namespace engine
