// ParticleSystemExts: switching a particle system's emission.
#pragma once

#include "engine/render/ParticleSystem.hpp"

namespace com::quillbeam::WrenLib::Extensions::ParticleSystemExts {

inline void setEmissionEnabled(engine::ParticleSystem& ps, bool enabled) {
  ps.emission.enabled = enabled;
}

}  // namespace com::quillbeam::WrenLib::Extensions::ParticleSystemExts
