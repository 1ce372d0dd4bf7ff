#pragma once
// The headless device: mixes exactly as much audio as the engine's clock advanced, throws it away, and
// keeps what tests need to know about it (frames mixed, loudest sample, optionally the whole output).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.hpp"

namespace engine {

class VoiceMixer;

class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(VoiceMixer& mixer);

  const char* name() const override { return "null"; }
  bool realTime() const override { return false; }
  // Mixes the frames that bring the clock to the total time advanced so far (rounded to the nearest frame,
  // so no drift builds up from uneven frame times).
  void advance(double seconds) override;
  // Mixes exactly `frames` frames (for tests that count samples).
  void mixFrames(std::size_t frames);

  // Off by default: a long headless run would otherwise keep every sample.
  void setRecording(bool on) { recording_ = on; }
  bool recording() const { return recording_; }
  // Interleaved output frames mixed while recording.
  const std::vector<float>& recorded() const { return recorded_; }
  void clearRecording() { recorded_.clear(); }

  std::int64_t framesMixed() const { return framesMixed_; }
  // Frames with any sample's magnitude above 1e-6, and the loudest magnitude, since the device was made or
  // `resetStats` was last called.
  std::int64_t audibleFrames() const { return audibleFrames_; }
  float peak() const { return peak_; }
  void resetStats();

  // Statistics of the last `advance` or `mixFrames` call only.
  std::int64_t lastFrames() const { return lastFrames_; }
  std::int64_t lastAudibleFrames() const { return lastAudible_; }
  float lastPeak() const { return lastPeak_; }

 private:
  VoiceMixer& mixer_;
  double seconds_ = 0.0;
  std::vector<float> scratch_;
  std::vector<float> recorded_;
  bool recording_ = false;
  std::int64_t framesMixed_ = 0;
  std::int64_t audibleFrames_ = 0;
  float peak_ = 0.0f;
  std::int64_t lastFrames_ = 0;
  std::int64_t lastAudible_ = 0;
  float lastPeak_ = 0.0f;
};

}  // namespace engine
