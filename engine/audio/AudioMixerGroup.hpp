#pragma once
// A routing target inside an AudioMixer: sources play through a group, a group through its parent, up to
// the mixer's "Master". Each group has a volume and a mute flag; a source's loudness is its own volume
// times every group's volume on the way up (0 when one of them is muted).

#include <memory>
#include <string>

#include "engine/audio/GroupGain.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class AudioMixer;
class FieldVisitor;

class AudioMixerGroup : public Object {
 public:
  AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);
  AudioMixerGroup(const AudioMixerGroup&) = delete;
  AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

  AudioMixer& audioMixer() const { return mixer_; }
  AudioMixerGroup* parent() const { return parent_; }

  // Linear volume 0..1 (values outside are clamped, NaN counts as 0).
  float volume() const { return gain_->volume.load(); }
  void setVolume(float volume);
  bool mute() const { return gain_->muted.load(); }
  void setMute(bool mute) { gain_->muted.store(mute); }
  // Volume times the parents' volumes; 0 when this group or a parent is muted.
  float effectiveVolume() const { return gain_->effective(); }

  // What voices routed here read on the audio thread.
  const std::shared_ptr<GroupGain>& gain() const { return gain_; }

 private:
  AudioMixer& mixer_;
  AudioMixerGroup* parent_;
  std::shared_ptr<GroupGain> gain_;
};

// How data names a group: the mixer asset and the group's name in it.
//   "output": {"mixer": {"asset": "Audio/Main Mixer.json"}, "group": "Music"}
struct AudioMixerGroupRef {
  Handle<AudioMixer> mixer;
  std::string group;
  void fields(FieldVisitor& v);
  // The group, or nullptr when the mixer is gone or has no group of that name.
  AudioMixerGroup* resolve() const;
};

}  // namespace engine
