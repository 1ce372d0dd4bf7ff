#include "Assets/Code/LevelScripts/LevelScriptsTypes.hpp"

#include "Assets/Code/LevelScripts/AudioBinding.hpp"
#include "Assets/Code/LevelScripts/CameraShake.hpp"
#include "Assets/Code/LevelScripts/CarFunctions.hpp"
#include "Assets/Code/LevelScripts/CarSpritesFade.hpp"
#include "Assets/Code/LevelScripts/SoundModule.hpp"
#include "Assets/Code/LevelScripts/SoundReferences.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataAsset.hpp"

namespace Assets::Code::LevelScripts {

void registerLevelScriptsTypes() {
  using engine::registerComponentType;
  using engine::registerEditorMethods;
  static const bool once = [] {
    registerComponentType<CarFunctions>("CarFunctions");
    registerComponentType<CameraShake>("CameraShake");
    registerComponentType<CarSpritesFade>("CarSpritesFade");
    registerEditorMethods<CarFunctions>("CarFunctions");
    registerEditorMethods<CameraShake>("CameraShake");

    registerComponentType<AudioBinding>("AudioBinding");
    registerComponentType<SoundOnCarCollision>("SoundOnCarCollision");
    registerComponentType<SpriteSoundReference>("SpriteSoundReference");
    registerComponentType<SpriteRendererSoundReference>("SpriteRendererSoundReference");
    engine::registerDataAssetType<SoundModule>("SoundModule");
    return true;
  }();
  (void)once;
}

}  // namespace Assets::Code::LevelScripts
