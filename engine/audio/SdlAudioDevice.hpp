#pragma once
// The sound card, through SDL2_mixer's device: the audio callback mixes our voices straight into SDL's
// buffer (see SdlMixerContext). The mixer must run at `kFrequency`, stereo.

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.hpp"

namespace engine {

class VoiceMixer;

class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kFrequency = 48000;
  static constexpr int kBufferFrames = 1024;  // about 21 ms: the audio clock moves in steps of this

  // Nullptr with `error` set when no device opens (no sound card, no driver).
  static std::unique_ptr<SdlAudioDevice> open(VoiceMixer& mixer, std::string& error);
  ~SdlAudioDevice() override;

  const char* name() const override { return "sdl"; }
  bool realTime() const override { return true; }
  void advance(double) override {}

 private:
  SdlAudioDevice() = default;
};

}  // namespace engine
