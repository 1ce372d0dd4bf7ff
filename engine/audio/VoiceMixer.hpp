#pragma once
// Our software mixer: a set of voices, each one clip playing at its own volume and pitch, summed into one
// interleaved float stream. It counts every frame it mixes; that count is the audio clock, on which starts
// can be scheduled to the sample.
//
// The main thread starts and steers voices; a device (the SDL callback, or the null device stepped by the
// engine's clock) calls `mix`. One mutex guards the voices; `mix` holds it for one block.
//
// Contents: VoiceId and VoiceState; VoiceParams; VoiceMixer (voices, the clock, mixing).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/ClipData.hpp"
#include "engine/audio/GroupGain.hpp"

namespace engine {

// Names one voice; stale ids (the voice ended and its slot was reused) are recognised by the generation.
struct VoiceId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: no voice
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const VoiceId&, const VoiceId&) = default;
};

enum class VoiceState { Stopped, Scheduled, Playing, Paused };

struct VoiceParams {
  float volume = 1.0f;  // linear, clamped to 0..1
  float pitch = 1.0f;   // playback-rate factor; 0 holds the voice still; negative values count as 0
  bool loop = false;
  double startSeconds = 0.0;               // where in the clip to begin
  std::shared_ptr<const GroupGain> group;  // none: straight to the master
};

class VoiceMixer {
 public:
  // `sampleRate` frames per second of output, `channels` 1 or 2.
  explicit VoiceMixer(int sampleRate = 48000, int channels = 2);
  VoiceMixer(const VoiceMixer&) = delete;
  VoiceMixer& operator=(const VoiceMixer&) = delete;

  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }

  // The audio clock: frames mixed since the mixer was made, and the same in seconds.
  std::int64_t clockSamples() const;
  double clockSeconds() const;

  // Starts `clip` at the output frame `startSample` of the audio clock (a frame already mixed means at
  // once). An empty clip gives no voice.
  VoiceId start(std::shared_ptr<const ClipData> clip, const VoiceParams& params, std::int64_t startSample);
  VoiceId startNow(std::shared_ptr<const ClipData> clip, const VoiceParams& params);

  void stop(VoiceId id);
  void stopAll();
  VoiceState state(VoiceId id) const;
  // Playing, paused or waiting for its scheduled start.
  bool alive(VoiceId id) const { return state(id) != VoiceState::Stopped; }

  void setVolume(VoiceId id, float volume);
  void setPitch(VoiceId id, float pitch);
  void setLoop(VoiceId id, bool loop);
  void setGroup(VoiceId id, std::shared_ptr<const GroupGain> group);
  void setPaused(VoiceId id, bool paused);
  // Playback position in seconds of the clip; setting it past the end ends a non-looping voice at the next
  // block and wraps a looping one.
  double position(VoiceId id) const;
  void setPosition(VoiceId id, double seconds);
  // Moves the scheduled start of a voice that has not started yet.
  void reschedule(VoiceId id, std::int64_t startSample);

  // Everything at once (the listener's volume and the application's pause).
  void setMasterVolume(float volume);
  float masterVolume() const;
  void setMasterPaused(bool paused);
  bool masterPaused() const;

  std::size_t liveVoices() const;

  // Fills `frames` frames of `out` (frames × channels floats) and advances the clock by `frames`. While the
  // master is paused it writes silence and the clock still advances: the clock counts the device's time.
  void mix(float* out, std::size_t frames);

 private:
  struct Voice {
    std::uint32_t generation = 0;
    bool used = false;
    bool paused = false;
    bool loop = false;
    std::shared_ptr<const ClipData> clip;
    std::shared_ptr<const GroupGain> group;
    double pos = 0.0;  // in clip frames
    float volume = 1.0f;
    float pitch = 1.0f;
    float lastGain = -1.0f;  // gain at the end of the previous block; -1 before the first
    std::int64_t startSample = 0;
  };

  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;
  void release(Voice& v);
  // Mixes one voice into out[offset..frames); false when it ended.
  bool mixVoice(Voice& v, float* out, std::size_t offset, std::size_t frames, float master);

  int sampleRate_;
  int channels_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<std::uint32_t> freeSlots_;
  std::int64_t clock_ = 0;
  float master_ = 1.0f;
  bool masterPaused_ = false;
  std::uint32_t nextGeneration_ = 1;
};

}  // namespace engine
