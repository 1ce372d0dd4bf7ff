/*
 * Forwards a volume to the sound asset and remembers the returned handle for `stop`.
 */
#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayer.hpp"

namespace Assets::modules::module_sounds {

namespace F = com::quillbeam::WrenLib::Functional;

void SoundEffectPlayer::playWithVolume(float volume) {
  SoundInfo* info = soundInfo.get();
  if (info == nullptr) return;
  // Only the newest handle is kept; a sound still running from an earlier call plays on and can't
  // be stopped from here.
  audioOperationOpt = F::Option<SoundInfo::AudioOperations>(
      info->play(SoundInfo::PlayIn::activeScene(), volume, 0.0f, MixerGroupOpt()));
}

void SoundEffectPlayer::stop() {
  if (audioOperationOpt.isSome()) audioOperationOpt.get().stop();
  audioOperationOpt = F::Option<SoundInfo::AudioOperations>();
}

void SoundEffectPlayer::fields(engine::FieldVisitor& v) {
  SoundEffectPlayerBase::fields(v);
  v.field("soundInfo", soundInfo);
}

}  // namespace Assets::modules::module_sounds
