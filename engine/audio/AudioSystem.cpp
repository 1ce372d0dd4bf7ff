#include "engine/audio/AudioSystem.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/NullAudioDevice.hpp"
#include "engine/audio/SdlAudioDevice.hpp"
#include "engine/log/Log.hpp"

namespace engine {

namespace {
// Live systems, oldest first; the current one is the newest.
std::vector<AudioSystem*>& liveSystems() {
  static std::vector<AudioSystem*> systems;
  return systems;
}
}  // namespace

AudioSystem* AudioSystem::current() {
  return liveSystems().empty() ? nullptr : liveSystems().back();
}

void AudioSystem::makeCurrent() {
  static std::uint64_t nextSerial = 1;
  serial_ = nextSerial++;
  liveSystems().push_back(this);
}

AudioSystem::~AudioSystem() {
  // Stop the device first: the SDL callback must not run into a mixer being destroyed.
  device_.reset();
  std::erase(liveSystems(), this);
}

std::unique_ptr<AudioSystem> AudioSystem::createNull(int sampleRate) {
  std::unique_ptr<AudioSystem> s(new AudioSystem());
  s->mixer_ = std::make_unique<VoiceMixer>(sampleRate, 2);
  auto device = std::make_unique<NullAudioDevice>(*s->mixer_);
  s->null_ = device.get();
  s->device_ = std::move(device);
  s->makeCurrent();
  return s;
}

std::unique_ptr<AudioSystem> AudioSystem::createSdl() {
  std::unique_ptr<AudioSystem> s(new AudioSystem());
  s->mixer_ = std::make_unique<VoiceMixer>(SdlAudioDevice::kFrequency, 2);
  std::string error;
  if (auto device = SdlAudioDevice::open(*s->mixer_, error)) {
    s->device_ = std::move(device);
  } else {
    Log::warning(fmt::format("No sound: {}. Running silent.", error));
    auto null = std::make_unique<NullAudioDevice>(*s->mixer_);
    s->null_ = null.get();
    s->device_ = std::move(null);
  }
  s->makeCurrent();
  return s;
}

std::int64_t AudioSystem::sampleAt(double dspSeconds) const {
  if (std::isnan(dspSeconds)) return mixer_->clockSamples();
  // About 6000 years of audio: far enough to mean "never", near enough not to overflow.
  const double frames = std::clamp(dspSeconds * mixer_->sampleRate(), -9e15, 9e15);
  return static_cast<std::int64_t>(std::llround(frames));
}

void AudioSystem::update(float unscaledDeltaTime) {
  device_->advance(unscaledDeltaTime);
  AudioMixer::updateAll(unscaledDeltaTime);
}

}  // namespace engine
