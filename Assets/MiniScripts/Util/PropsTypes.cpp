/*
 * Gathers the registration of several separate groups of components behind one call, so a caller
 * needs to know a single function; it keeps no state and runs them one after another.
 */
#include "Assets/MiniScripts/Util/PropsTypes.hpp"

#include "Assets/Code/UI/LoadingImage.hpp"
#include "Assets/Code/Worlds/SoundOnTriggerSwapped.hpp"
#include "Assets/Code/Worlds/WorldBackgroundBinding.hpp"
#include "Assets/MiniScripts/Util/ParticleTriggers.hpp"
#include "Assets/MiniScripts/Util/PropExtras.hpp"
#include "Assets/MiniScripts/Util/PropTweens.hpp"

namespace Assets::MiniScripts::Util {

void registerPropsTypes() {
  registerPropTweensTypes();
  registerPropExtrasTypes();
  registerParticleTriggersTypes();
  Assets::Code::registerSoundOnTriggerSwappedTypes();
  Assets::Code::registerLoadingImageTypes();
  Assets::Code::registerWorldBackgroundTypes();
}

}  // namespace Assets::MiniScripts::Util
