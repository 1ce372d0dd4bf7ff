/*
 * Holds the routing and start code that sound assets share. The mixer group is kept as a reference
 * by mixer and name and resolved anew at each start.
 */
#include "Assets/Plugins/modules/module-sounds/SoundInfoBase.hpp"

#include <cmath>

#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "engine/audio/AudioMixer.hpp"

namespace Assets::modules::module_sounds {

// Null resets the reference to the empty one.
void SoundInfoBase::setGroup(engine::AudioMixerGroup* g) {
  group = g != nullptr
              ? engine::AudioMixerGroupRef{engine::Handle<engine::AudioMixer>(&g->audioMixer()), g->name()}
              : engine::AudioMixerGroupRef{};
}

void SoundInfoBase::internalPlay(engine::AudioClip* clip, engine::AudioSource& source, float pitch,
                                 float volume, bool loop, float delay,
                                 const MixerGroupOpt& mixerGroup) const {
  source.setClip(clip);
  engine::AudioMixerGroup* given = groupOf(mixerGroup);
  // A given group that no longer exists counts as none, so the asset's own group takes over.
  source.setOutputAudioMixerGroup(given != nullptr ? given : group.resolve());
  source.setPitch(pitch);
  source.setLoop(loop);
  source.setVolume(AudioSettings::audioEnabled(type())->value() ? volume : 0.0f);
  // Zero, negative, NaN and infinite delays all take the immediate start; the finite check is what
  // keeps infinity out of `playDelayed`.
  if (std::isfinite(delay) && delay > 0.0f)
    source.playDelayed(delay);
  else
    source.play();
}

void SoundInfoBase::fields(engine::FieldVisitor& v) {
  v.field("group", group);
  v.field("_type", _type);
}

}  // namespace Assets::modules::module_sounds
