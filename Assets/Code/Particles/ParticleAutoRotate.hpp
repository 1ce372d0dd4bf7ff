#pragma once
// ParticleAutoRotate: every frame turns the start rotation of the particle system on its object to minus
// the object's rotation about z, so particles are born turned like the object.

#include "engine/core/Component.hpp"

namespace Assets::Code {

class ParticleAutoRotate : public engine::Component {
 public:
  void update() override;
};

}  // namespace Assets::Code
