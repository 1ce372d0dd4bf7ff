/*
 * Runs one playback from start to return. Either play overload notes the start and end time, loads
 * the audio source and schedules finish 0.1 s after the planned end; until then fixedUpdate calls
 * fadeStep to adjust the volume. finish empties the source and calls release, which is expected to
 * put the binding back into its resting state through reset.
 */
#include "Assets/Code/LevelScripts/AudioBinding.hpp"

#include <algorithm>
#include <cmath>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"

namespace Assets::Code::LevelScripts {

namespace C = com::quillbeam::WrenLib::Concurrent;

// Leaves the fade fields as they are, so it relies on reset having zeroed them; then fadeStep
// returns early and the volume set here stays.
void AudioBinding::play(engine::AudioClip& clip, float volume) {
  const float length = clip.length();
  startTime = engine().time().unscaledTime();
  endTime = startTime + length;
  maxVolume = volume;
  if (auto* s = audioSource.get()) {
    s->setVolume(volume);
    s->setClip(&clip);
    s->play();
  }
  scheduleFinish(length + 0.1f);
}

void AudioBinding::play(const AudioWithFade& audio, float duration) {
  fadeInDuration = audio.fadeInDuration;
  fadeOutDuration = audio.fadeOutDuration;
  startTime = engine().time().unscaledTime();
  endTime = startTime + duration;
  maxVolume = audio.volume;
  if (auto* s = audioSource.get()) {
    s->setVolume(audio.volume);
    s->setClip(audio.clip.get());
    if (audio.startAtRandomAndLoop && audio.clip) {
      // Starts at a random point of the clip: a draw of 0.25 on an 8 s clip starts at 2 s. Looping
      // then fills the requested duration even when the clip is shorter.
      s->setTime(engine::Random::global().value() * audio.clip->length());
      s->setLoop(true);
    }
  }
  // Runs before the source starts, so that a fade-in begins silent and not with a burst at full
  // volume until the next fixed step.
  fadeStep();
  if (auto* s = audioSource.get()) s->play();
  scheduleFinish(duration + 0.1f);
}

void AudioBinding::scheduleFinish(float seconds) {
  // The callback holds a handle and not a bare pointer, so a binding destroyed during the delay is
  // skipped.
  const engine::Handle<AudioBinding> self(this);
  C::ASync::WithDelay(
      seconds,
      [self] {
        if (self) self->finish();
      },
      C::ASync::Host(engine::Handle<engine::Component>(this)));
}

void AudioBinding::fadeStep() {
  auto* s = audioSource.get();
  if (s == nullptr) return;
  const float now = engine().time().unscaledTime();
  float a;
  if (fadeOutDuration != 0)
    a = std::min(1.0f, (endTime - now) / fadeOutDuration);
  else if (fadeInDuration == 0)
    return;
  else
    a = 1;
  // The lower of the two ramps wins. With a 2 s fade-in, a 1 s fade-out and a 10 s duration, 1 s
  // after the start gives min(1, 9/1) = 1, then min(1, 1/2) = 0.5. Past endTime the level turns
  // negative, and the clamp keeps pow from getting a negative base.
  if (fadeInDuration != 0) a = std::min(a, (now - startTime) / fadeInDuration);
  // At full level the volume is left where the fade put it.
  if (a * maxVolume < maxVolume) s->setVolume(std::pow(std::clamp(a * maxVolume, 0.0f, 1.0f), setExponent));
}

void AudioBinding::finish() {
  if (auto* s = audioSource.get()) {
    s->setClip(nullptr);
    s->stop();
  }
  // Comes last, since from here on the pool may lend the binding out again.
  if (release) release(*this);
}

void AudioBinding::reset() {
  if (auto* s = audioSource.get()) s->setLoop(false);
  fadeInDuration = 0;
  fadeOutDuration = 0;
}

}  // namespace Assets::Code::LevelScripts
