/*
 * Plays its sound at the first contact with a collider on the Body layer. Other layers return
 * before the flag is set, so they don't use up the single play.
 */
#include "Assets/Code/Worlds/SoundOnTriggerSwapped.hpp"

#include "Assets/Plugins/Vendor/WrenGame/Settings/Layers.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code {

void SoundOnTriggerSwapped::onTriggerEnter2D(engine::Collider2D& other) {
  if (triggered) return;
  if (other.sceneObject().layer() != stage_setting_handles::Layers::Body.index) return;
  triggered = true;
  if (auto* s = soundInfo.get()) s->play(1.0f, 0.0f);
}

void registerSoundOnTriggerSwappedTypes() {
  engine::registerComponentType<SoundOnTriggerSwapped>("SoundOnTriggerSwapped");
}

}  // namespace Assets::Code
