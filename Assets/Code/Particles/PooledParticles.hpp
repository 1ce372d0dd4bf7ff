#pragma once
// PooledParticles: shows a particle effect from the pool of its template at a place: emits
// `particlesToEmit` particles on the first particle system of the borrowed object (or plays it, children
// included, when that is 0) and gives the object back after `duration` seconds of game time.

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code {

class PooledParticles : public engine::Component {
 public:
  engine::Handle<engine::Template> particles;
  float duration = 1.0f;
  std::int32_t particlesToEmit = 0;
  bool rotateWithObject = false;

  void emit(engine::Vector3 position, engine::Quaternion rotation);
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code
