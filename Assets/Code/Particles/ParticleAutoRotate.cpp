/*
 * Each update negates the object's z angle and converts it from degrees to radians: 90 degrees
 * gives about -1.571. Without a particle system it does nothing.
 */
#include "Assets/Code/Particles/ParticleAutoRotate.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code {

void ParticleAutoRotate::update() {
  if (auto* ps = getComponent<engine::ParticleSystem>())
    ps->main.startRotation = engine::MinMaxCurve(-transform().eulerAngles().z * engine::Mathf::PI / 180.0f);
}

}  // namespace Assets::Code
