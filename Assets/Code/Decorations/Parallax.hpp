#pragma once
// Parallax: a background layer that follows the main camera's sideways moves by `parallaxFactor` (after
// the frame's updates). Without a main camera it waits.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code {

class Parallax : public engine::Component {
 public:
  float parallaxFactor = 1.0f;
  engine::Handle<engine::Transform> cameraTransform;
  float prevX = 0.0f;

  void lateUpdate() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code
