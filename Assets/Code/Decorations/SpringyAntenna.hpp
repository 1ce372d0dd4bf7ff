#pragma once
// SpringyAntenna: a chain of scene objects trailing the first one's angle like a springy antenna. Each
// frame every element after the root turns from where it trailed last frame toward the root's angle by
// frame time x `speed` (the shortest way; the blended angle carries on down the chain) and sits `distance`
// (times the root's x scale) from the element before it. A mirrored root (negative x scale) points the
// chain the other way.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::Code {

class SpringyAntenna : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Transform>> elements;
  float distance = 1.0f;
  float speed = 1.0f;
  std::vector<engine::Vector3> lastPositions;

  // One update with `deltaTime` seconds of scaled frame time.
  void step(float deltaTime);

  void awake() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code
