/*
 * Turns a position into a volume through one shared function and hands it to the subclass's
 * `playWithVolume`. `play` and `onEnable` both lead there.
 */
#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayerBase.hpp"

#include "engine/core/Transform.hpp"

namespace Assets::modules::module_sounds {

SoundEffectPlayerBase::VolumeFromPosition& SoundEffectPlayerBase::volumeFromPosition() {
  static VolumeFromPosition f = &SoundEffectPlayerBase::fullVolume;
  return f;
}

void SoundEffectPlayerBase::play() {
  playAtPosition(transform().position());
}

void SoundEffectPlayerBase::playAtPosition(const engine::Vector3& position) {
  // The position only sets the volume; it isn't passed on. An emptied function counts as volume 1,
  // since calling an empty `std::function` throws.
  const VolumeFromPosition& f = volumeFromPosition();
  playWithVolume(f ? f(position) : 1.0f);
}

void SoundEffectPlayerBase::onEnable() {
  if (playOnEnable) play();
}

void SoundEffectPlayerBase::onDisable() {
  if (stopOnDisable) stop();
}

void SoundEffectPlayerBase::fields(engine::FieldVisitor& v) {
  v.field("playOnEnable", playOnEnable);
  v.field("stopOnDisable", stopOnDisable);
}

}  // namespace Assets::modules::module_sounds
