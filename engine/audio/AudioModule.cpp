/*
 * Owns the audio system and moves it on by the real time between frames, measured from the clock
 * reading taken in onAttach.
 */
#include "engine/audio/AudioModule.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"

namespace engine {

AudioModule::AudioModule(Output output)
    : audio_(output == Output::Sdl ? AudioSystem::createSdl() : AudioSystem::createNull()) {
  registerAudioComponents();
}

AudioModule::~AudioModule() = default;

void AudioModule::onAttach() {
  lastRealtime_ = engine().time().realtimeSinceStartupAsDouble();
  started_ = true;
}

void AudioModule::onEndOfFrame() {
  const double now = engine().time().realtimeSinceStartupAsDouble();
  const double dt = started_ ? now - lastRealtime_ : 0.0;
  lastRealtime_ = now;
  started_ = true;
  // A clock that went backwards counts as no time passed, and so does a first frame without
  // onAttach.
  audio_->update(static_cast<float>(dt > 0.0 ? dt : 0.0));
}

void AudioModule::onApplicationPause(bool paused) {
  audio_->setPause(paused);
}

void AudioModule::onShutdown() {
  audio_->mixer().stopAll();
}

}  // namespace engine
