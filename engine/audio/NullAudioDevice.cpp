/*
 * Pulls sound out of the mixer as time is handed in, standing in for a sound card's callback. Time
 * is summed first and turned into a frame target, then the shortfall is mixed block by block
 * through one scratch buffer, which is measured and optionally recorded before the next block
 * overwrites it.
 */
#include "engine/audio/NullAudioDevice.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/VoiceMixer.hpp"

namespace engine {

namespace {
constexpr std::size_t kBlock = 1024;
constexpr float kAudible = 1e-6f;
}  // namespace

NullAudioDevice::NullAudioDevice(VoiceMixer& mixer) : mixer_(mixer) {}

void NullAudioDevice::advance(double seconds) {
  // The negated comparison also catches NaN, which would otherwise stay in the running total for
  // good.
  if (!(seconds > 0.0) || !std::isfinite(seconds)) {
    lastFrames_ = lastAudible_ = 0;
    lastPeak_ = 0.0f;
    return;
  }
  seconds_ += seconds;
  const auto target = static_cast<std::int64_t>(std::llround(seconds_ * mixer_.sampleRate()));
  // At 48000 Hz, steps of 0.01667 s give targets 800, 1600, 2400 and 3201, so the fourth call
  // mixes 801 frames. Direct mixFrames calls count towards the target too; the clamp stops a
  // negative difference from becoming a huge unsigned count.
  mixFrames(static_cast<std::size_t>(std::max<std::int64_t>(0, target - framesMixed_)));
}

void NullAudioDevice::mixFrames(std::size_t frames) {
  lastFrames_ = static_cast<std::int64_t>(frames);
  lastAudible_ = 0;
  lastPeak_ = 0.0f;
  const auto channels = static_cast<std::size_t>(mixer_.channels());
  scratch_.resize(kBlock * channels);
  while (frames > 0) {
    const std::size_t n = std::min(frames, kBlock);
    mixer_.mix(scratch_.data(), n);
    for (std::size_t i = 0; i < n; ++i) {
      float m = 0.0f;
      for (std::size_t c = 0; c < channels; ++c) m = std::max(m, std::fabs(scratch_[i * channels + c]));
      if (m > kAudible) ++lastAudible_;
      lastPeak_ = std::max(lastPeak_, m);
    }
    if (recording_)
      recorded_.insert(recorded_.end(), scratch_.begin(),
                       scratch_.begin() + static_cast<std::ptrdiff_t>(n * channels));
    frames -= n;
  }
  framesMixed_ += lastFrames_;
  audibleFrames_ += lastAudible_;
  peak_ = std::max(peak_, lastPeak_);
}

void NullAudioDevice::resetStats() {
  audibleFrames_ = 0;
  peak_ = 0.0f;
}

}  // namespace engine
