#pragma once
// Audio as a service of the engine: owns the AudioSystem (the sound card, or the null device headless) and
// moves it on once per frame, at the end of the frame, by the real time the frame took, so that what the
// frame started is mixed from then on and the null device's clock keeps pace with the engine's.
// While the application is paused (sent to the background) all sound pauses.

#include <memory>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/EngineModule.hpp"

namespace engine {

class NullAudioDevice;

class AudioModule : public EngineModule {
 public:
  enum class Output { Null, Sdl };
  explicit AudioModule(Output output = Output::Null);
  ~AudioModule() override;

  AudioSystem& audio() { return *audio_; }
  // The null device (headless, or when no sound card opened), else nullptr.
  NullAudioDevice* nullDevice() const { return audio_->nullDevice(); }
  double dspTime() const { return audio_->dspTime(); }

  void onAttach() override;
  void onEndOfFrame() override;
  void onApplicationPause(bool paused) override;
  void onShutdown() override;

 private:
  std::unique_ptr<AudioSystem> audio_;
  double lastRealtime_ = 0.0;
  bool started_ = false;
};

}  // namespace engine
