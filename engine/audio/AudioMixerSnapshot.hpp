#pragma once
// A named set of group volumes of one AudioMixer. Moving to a snapshot blends each group it names from its
// volume at that moment to the snapshot's, linearly over the given time; groups it does not name keep
// their volume.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.hpp"

namespace engine {

class AudioMixer;
class AudioMixerGroup;
class FieldVisitor;

class AudioMixerSnapshot {
 public:
  AudioMixerSnapshot(AudioMixer& mixer, std::string name) : mixer_(mixer), name_(std::move(name)) {}
  AudioMixerSnapshot(const AudioMixerSnapshot&) = delete;
  AudioMixerSnapshot& operator=(const AudioMixerSnapshot&) = delete;

  const std::string& name() const { return name_; }
  AudioMixer& audioMixer() const { return mixer_; }

  void setVolume(AudioMixerGroup& group, float volume);
  // The snapshot's volume for `group`, or `fallback` when it names none.
  float volume(const AudioMixerGroup& group, float fallback) const;
  const std::vector<std::pair<AudioMixerGroup*, float>>& volumes() const { return volumes_; }

  // Blends the mixer to this snapshot over `seconds` of unscaled time (0 or less: at once).
  void transitionTo(float seconds);

 private:
  AudioMixer& mixer_;
  std::string name_;
  std::vector<std::pair<AudioMixerGroup*, float>> volumes_;
};

// How data names a snapshot: the mixer asset and the snapshot's name in it.
//   "snapshot": {"mixer": {"asset": "Resources/Sounds/Game Mixer.json"}, "snapshot": "Driving"}
struct AudioMixerSnapshotRef {
  Handle<AudioMixer> mixer;
  std::string snapshot;
  void fields(FieldVisitor& v);
  // The snapshot, or nullptr when the mixer is gone or has no snapshot of that name.
  AudioMixerSnapshot* resolve() const;
};

}  // namespace engine
