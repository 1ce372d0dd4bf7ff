/*
 * Makes the sound module's types known to the engine's type registry in one call: first the
 * engine's own audio components, then three data assets, then six components. It keeps no state of
 * its own and only hands over pairs of a C++ type and a text name.
 */
#include "Assets/Plugins/modules/module-sounds/SoundTypes.hpp"

#include "Assets/Plugins/modules/module-sounds/ChainBackgroundAudio.hpp"
#include "Assets/Plugins/modules/module-sounds/ChainBackgroundPlayer.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundHelper.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundInfo.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundPlayer.hpp"
#include "Assets/Plugins/modules/module-sounds/PooledSound.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundEffectGroupPlayer.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayer.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::modules::module_sounds {

// Scenes and data files refer to these types by the quoted names, so renaming a C++ class must
// leave its string as it is, or existing content no longer matches.
void registerSoundTypes() {
  engine::registerAudioComponents();
  engine::registerDataAssetType<SoundInfo>("SoundInfo");
  engine::registerDataAssetType<ContinuousSoundInfo>("ContinuousSoundInfo");
  engine::registerDataAssetType<ChainBackgroundAudio>("ChainBackgroundAudio");
  engine::registerComponentType<PooledSound>("PooledSound");
  engine::registerComponentType<SoundEffectPlayer>("SoundEffectPlayer");
  engine::registerComponentType<SoundEffectGroupPlayer>("SoundEffectGroupPlayer");
  engine::registerComponentType<ChainBackgroundPlayer>("ChainBackgroundPlayer");
  engine::registerComponentType<ContinuousSoundHelper>("ContinuousSoundHelper");
  engine::registerComponentType<ContinuousSoundPlayer>("ContinuousSoundPlayer");
}

}  // namespace Assets::modules::module_sounds
