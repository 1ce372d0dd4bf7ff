/*
 * Null-tolerant shortcuts to `SoundInfo::play`, which all end in the overload taking a `PlayIn`.
 * They drop the returned handle, so a sound started here can't be stopped by the caller.
 */
#include "Assets/Plugins/modules/module-sounds/SoundInfoExts.hpp"

namespace Assets::modules::module_sounds::SoundInfoExts {

void playIfSet(const engine::Handle<SoundInfo>& sound, float volume, const MixerGroupOpt& mixerGroup) {
  playIfSet(sound, SoundInfo::PlayIn::activeScene(), volume, mixerGroup);
}

void playIfSet(const engine::Handle<SoundInfo>& sound, const SoundInfo::PlayIn& playIn, float volume,
               const MixerGroupOpt& mixerGroup) {
  if (SoundInfo* s = sound.get()) s->play(playIn, volume, 0.0f, mixerGroup);
}

void playIfSet(const com::quillbeam::WrenLib::Functional::Option<engine::Handle<SoundInfo>>& sound) {
  // A set option may still hold a dead handle; the overload called here checks for that.
  if (sound.isSome()) playIfSet(sound.get(), 1.0f, MixerGroupOpt());
}

}  // namespace Assets::modules::module_sounds::SoundInfoExts
