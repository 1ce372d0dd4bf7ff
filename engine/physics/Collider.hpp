#pragma once
// A 3D collider. The physics here is 2D only, so nothing collides with it: it keeps its enabled flag and
// its trigger setting so that scenes and scripts that switch 3D colliders load and run unchanged.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace engine {

class Collider : public Component {
 public:
  bool isTrigger = false;
  void fields(FieldVisitor& v) override { v.field("isTrigger", isTrigger); }
};

}  // namespace engine
