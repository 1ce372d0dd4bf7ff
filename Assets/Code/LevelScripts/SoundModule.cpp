/*
 * Binds the stored keys of the sound asset to its fields and answers the component checks of two
 * sound reference types. The checks only look components up on their own object and change
 * nothing.
 */
#include "Assets/Code/LevelScripts/SoundModule.hpp"

#include "Assets/Code/LevelScripts/SoundReferences.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code::LevelScripts {

// The keys carry no leading underscore, unlike the fields they fill. They are the names found in
// stored assets, so renaming a field is harmless while renaming a key cuts it off from existing
// data.
void SoundModule::fields(engine::FieldVisitor& v) {
  v.field("startSoundDelay", startSoundDelay);
  v.field("startScreenSound", _startScreenSound);
  v.field("carScreenSound", _carScreenSound);
  v.field("levelScreenSound", _levelScreenSound);
  v.field("levelSelectedSound", _levelSelectedSound);
  v.field("boxShownSound", _boxShownSound);
  v.field("wonCoinsSound", _wonCoinsSound);
  v.field("wonCarSound", _wonCarSound);
  v.field("finishedAllLevels", _finishedAllLevels);
  v.field("watchAdToGetMoreCoins", _watchAdToGetMoreCoins);
  v.field("getBackForMoreCoinsSound", _getBackForMoreCoinsSound);
  v.field("weaponUpgradeScreenSound", _weaponUpgradeScreenSound);
  v.field("carCustomizationScreenSound", _carCustomizationScreenSound);
  v.field("weaponSelectSound", _weaponSelectSound);
}

bool SoundOnCarCollision::hasRigidbody2D() const {
  return sceneObject().getComponent<engine::Rigidbody2D>() != nullptr;
}

// Either component is enough, so an object with a collider and no body of its own passes here but
// fails hasRigidbody2D().
bool SpriteSoundReference::hasRequiredComponent() const {
  return sceneObject().getComponent<engine::Rigidbody2D>() != nullptr ||
         sceneObject().getComponent<engine::Collider2D>() != nullptr;
}

}  // namespace Assets::Code::LevelScripts
