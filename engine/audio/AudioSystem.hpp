#pragma once
// The audio output of one engine: our VoiceMixer and the device it plays on. Sources reach it through
// `AudioSystem::current()` (the most recently made system still alive), the engine through the audio
// module, which calls `update` once per frame.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/VoiceMixer.hpp"

namespace engine {

class NullAudioDevice;

class AudioSystem {
 public:
  // Headless: the null device, stepped by `update`.
  static std::unique_ptr<AudioSystem> createNull(int sampleRate = 48000);
  // The sound card through SDL; when none opens, the null device (and a warning in the engine log), so the
  // game runs silent instead of failing.
  static std::unique_ptr<AudioSystem> createSdl();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Nullptr when no system is alive.
  static AudioSystem* current();
  // Unique per system made in the process (a new system may reuse a dead one's address).
  std::uint64_t serial() const { return serial_; }

  VoiceMixer& mixer() { return *mixer_; }
  const VoiceMixer& mixer() const { return *mixer_; }
  AudioDevice& device() { return *device_; }
  // The null device, or nullptr when playing on the sound card.
  NullAudioDevice* nullDevice() const { return null_; }

  // The audio clock in seconds: frames mixed so far over the output rate. Starts scheduled with
  // `AudioSource::playScheduled` are times on this clock.
  double dspTime() const { return mixer_->clockSeconds(); }
  int outputSampleRate() const { return mixer_->sampleRate(); }
  // Seconds on the audio clock -> the output frame they fall on (rounded to the nearest).
  std::int64_t sampleAt(double dspSeconds) const;

  // Once per frame: advances the null device and every mixer's snapshot blend by the unscaled frame time.
  void update(float unscaledDeltaTime);

  // The listener's controls: a volume over everything, and pausing all sound (the audio clock goes on).
  void setVolume(float volume) { mixer_->setMasterVolume(volume); }
  float volume() const { return mixer_->masterVolume(); }
  void setPause(bool paused) { mixer_->setMasterPaused(paused); }
  bool pause() const { return mixer_->masterPaused(); }

 private:
  AudioSystem() = default;
  void makeCurrent();

  std::unique_ptr<VoiceMixer> mixer_;
  std::unique_ptr<AudioDevice> device_;
  NullAudioDevice* null_ = nullptr;
  std::uint64_t serial_ = 0;
};

}  // namespace engine
