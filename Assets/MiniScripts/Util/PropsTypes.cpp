#include "Assets/MiniScripts/Util/PropsTypes.hpp"

#include "Assets/MiniScripts/Util/ParticleTriggers.hpp"
#include "Assets/MiniScripts/Util/PropExtras.hpp"
#include "Assets/MiniScripts/Util/PropTweens.hpp"

namespace Assets::MiniScripts::Util {

void registerPropsTypes() {
  registerPropTweensTypes();
  registerPropExtrasTypes();
  registerParticleTriggersTypes();
}

}  // namespace Assets::MiniScripts::Util
