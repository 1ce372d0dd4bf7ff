#pragma once
// Plays clips from a scene object: one main clip (play, stop, pause, loop, a start scheduled on the audio
// clock) and any number of one-shots on top. Several sources may sit on one object, added in data or at
// run time. Volume, pitch, loop and the output group apply to what is playing at once.
//
// A source is "playing" from `play` (or `playScheduled`, while it waits for its start) until its clip ends
// or it is stopped or paused. Without an audio system nothing plays and nothing fails.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/VoiceMixer.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;

  AudioClip* clip() const { return clip_.get(); }
  // A different clip stops what the main clip was playing.
  void setClip(AudioClip* clip);

  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void setPitch(float pitch);  // clamped to 0..16; 0 holds the sound still
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool mute() const { return mute_; }
  void setMute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  // The group this source plays through; nullptr: straight to the output.
  AudioMixerGroup* outputAudioMixerGroup() const { return output_.get(); }
  void setOutputAudioMixerGroup(AudioMixerGroup* group);

  // Starts the clip from the beginning (or from the position `setTime` gave while stopped).
  void play();
  // Starts the clip `delaySeconds` later on the audio clock.
  void playDelayed(float delaySeconds);
  // Starts the clip when the audio clock reaches `dspTime` seconds (at once when that time has passed).
  void playScheduled(double dspTime);
  // Moves a scheduled start that has not happened yet.
  void setScheduledStartTime(double dspTime);
  // Plays `clip` once over whatever plays, at `volumeScale` of the source's volume. Not stopped by a later
  // `play`; stopped by `stop`.
  void playOneShot(AudioClip& clip, float volumeScale = 1.0f);
  // Told of every clip a source starts (main or one-shot; muted or silent ones too): the developer's event
  // log hears what the game played. One listener per process; empty: none.
  using PlayListener = std::function<void(const AudioClip& clip)>;
  static void setPlayListener(PlayListener listener);
  void stop();
  void pause();
  void unPause();

  bool isPlaying() const;
  // Waiting for a scheduled start.
  bool isScheduled() const;

  // Playback position of the main clip in seconds / in frames of the clip.
  float time() const;
  void setTime(float seconds);
  int timeSamples() const;

  // The one-shots still sounding (for tests and pools).
  std::size_t oneShotCount() const;

  void fields(FieldVisitor& v) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  static PlayListener& playListener();
  VoiceParams params(float volumeScale) const;
  void startMain(std::int64_t startSample);
  void stopAll();
  void pruneOneShots() const;
  // The system this source's voices live in, when it is still the current one.
  AudioSystem* live() const;
  void adopt(AudioSystem& sys);

  Handle<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  AudioMixerGroupRef outputRef_;  // the group as data names it
  Handle<AudioMixerGroup> output_;

  AudioSystem* system_ =
      nullptr;  // the system the voices below belong to (compared, never followed unchecked)
  std::uint64_t systemSerial_ = 0;
  VoiceId main_;
  bool paused_ = false;
  float pendingTime_ = 0.0f;                                 // start position for the next play
  mutable std::vector<std::pair<VoiceId, float>> oneShots_;  // voice and volume scale
};

// The ears of the scene: one per scene, usually on the camera. Its controls act on the whole output.
class AudioListener : public Component {
 public:
  // Volume over all sound, 0..1 (applies to the current audio system).
  static void setVolume(float volume);
  static float volume();
  // Pauses every sound; the audio clock keeps running.
  static void setPause(bool paused);
  static bool pause();
};

// Registers AudioSource and AudioListener by name (also done by the audio module).
void registerAudioComponents();

}  // namespace engine
