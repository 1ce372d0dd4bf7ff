#pragma once
// AudioBinding: one pooled player of the shared one-shot AudioPlayer, a scene object with one audio source
// that survives scene loads. It plays one clip (optionally fading in and out on unscaled time) and hands
// itself back to its pool 0.1 s of game time after the clip's planned end, so a pause holds it a little
// longer.

#include <functional>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::Code::LevelScripts {

// A clip with its volume and fades, as set in the editor.
struct AudioWithFade {
  engine::Handle<engine::AudioClip> clip;
  float volume = 1;           // 0..1
  float fadeInDuration = 0;   // seconds; 0: no fade-in
  float fadeOutDuration = 0;  // seconds; 0: no fade-out
  bool startAtRandomAndLoop = false;

  void fields(engine::FieldVisitor& v) {
    v.field("clip", clip);
    v.field("volume", volume);
    v.field("fadeInDuration", fadeInDuration);
    v.field("fadeOutDuration", fadeOutDuration);
    v.field("startAtRandomAndLoop", startAtRandomAndLoop);
  }
};

class AudioBinding final : public engine::Component {
 public:
  // The loudness curve of faded volumes.
  static constexpr float setExponent = 1.660964f;

  engine::Handle<engine::AudioSource> audioSource;
  float fadeInDuration = 0, fadeOutDuration = 0;  // seconds; 0: no fade
  float startTime = 0, endTime = 0;               // unscaled seconds since start-up
  float maxVolume = 1;                            // 0..1
  // Set by the pool: hands the binding back.
  std::function<void(AudioBinding&)> release;

  // Plays the whole clip once at `volume`, without fading.
  void play(engine::AudioClip& clip, float volume);
  // Plays the record's clip for `duration` seconds with its fades.
  void play(const AudioWithFade& audio, float duration);
  // Stops, clears the clip and goes back to the pool.
  void finish();
  // Loop off and no fades: how a binding waits in the pool.
  void reset();

  void fixedUpdate() override { fadeStep(); }
  void fields(engine::FieldVisitor& v) override { v.field("audioSource", audioSource); }

 private:
  void fadeStep();
  void scheduleFinish(float seconds);
};

}  // namespace Assets::Code::LevelScripts
