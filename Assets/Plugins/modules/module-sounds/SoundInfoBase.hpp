#pragma once
// What every sound asset has: the mixer group it plays through unless a caller gives another, and the
// setting (sound effects or music) that switches it off. `internalPlay` starts a clip on a source the
// same way for one-shot effects and continuous sounds.

#include "Assets/Plugins/modules/module-sounds/AudioType.hpp"
#include "Assets/Plugins/modules/module-sounds/MixerGroupOpt.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/data/DataAsset.hpp"

namespace Assets::modules::module_sounds {

class SoundInfoBase : public engine::DataAsset {
 public:
  // {"mixer": {"asset": "Audio/Main Mixer.json"}, "group": "Sfx"}; empty: straight to the output.
  engine::AudioMixerGroupRef group;
  AudioType _type = AudioType::Sound;

  AudioType type() const { return _type; }
  void setGroup(engine::AudioMixerGroup* g);

  // Puts the clip on the source, routed through `mixerGroup` or else this asset's group, with the pitch
  // and looping given. The volume is `volume` when this asset's setting is on now, else 0: the sound
  // still starts, and later changes of the setting do not touch it. A delay > 0 schedules the start on
  // the audio clock that many seconds from now; otherwise it starts at once.
  void internalPlay(engine::AudioClip* clip, engine::AudioSource& source, float pitch, float volume,
                    bool loop, float delay, const MixerGroupOpt& mixerGroup) const;

  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::modules::module_sounds
