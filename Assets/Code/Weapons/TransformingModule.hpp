#pragma once

// Editor data of cars whose weapon changes the car's shape: the car's search area and transformation
// animation (TransformingModule), and the scene objects shown before and after the change
// (TransformingSprite). The weapon code that reads them owns what they do; these only carry the data.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace Assets::Code::Weapons {

class TransformingModule final : public engine::Component {
 public:
  // Its trigger colliders are the search area for targets.
  engine::Handle<engine::Rigidbody2D> colliderTargetArea;
  engine::Handle<engine::SkeletonAnimation> transformationAnimation;
  // The shot direction when nothing is in the search area.
  engine::Handle<engine::Transform> nonSeekingDirection;

  void fields(engine::FieldVisitor& v) override {
    v.field("colliderTargetArea", colliderTargetArea);
    v.field("transformationAnimation", transformationAnimation);
    v.field("nonSeekingDirection", nonSeekingDirection);
  }
};

class TransformingSprite final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> untransformedGOs, transformedGOs;

  void fields(engine::FieldVisitor& v) override {
    v.field("untransformedGOs", untransformedGOs);
    v.field("transformedGOs", transformedGOs);
  }
};

void registerTransformingTypes();

}  // namespace Assets::Code::Weapons
