#pragma once
// BridgeGenerator: a plank bridge. At the level's start the plank template is cloned into `segments` planks
// (the template itself is the last) joined by hinges: each plank's joint points are -anchor and +anchor in
// its own frame. The first plank hangs from `startPoint` (fixed to the world, or on `startObject`), the last
// from `endPoint` (on `endObject`'s body when set). The planks are not laid out: the joints pull the chain
// into place once physics runs.

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code {

class BridgeGenerator : public engine::Component {
 public:
  engine::Vector2 anchor{1.0f, 0.0f};
  std::int32_t segments = 0;
  engine::Handle<engine::Transform> startPoint, endPoint;
  // The plank template; it becomes the last plank.
  engine::Handle<engine::Rigidbody2D> body;
  // Optional bodies the ends hang on (else the world).
  engine::Handle<engine::Rigidbody2D> startObject, endObject;

  // The planks made, first to last (for tests and tools).
  const std::vector<engine::Handle<engine::Rigidbody2D>>& planks() const { return planks_; }

  void build();
  void start() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::vector<engine::Handle<engine::Rigidbody2D>> planks_;
};

// Moves the body to its transform's placement at once (joints made before the next step read the body's
// pose).
void syncBody(engine::Rigidbody2D& body);
// A copy of the body's object at the original's world placement, with no parent.
engine::Rigidbody2D* copyAtWorldPlacement(engine::Rigidbody2D& original);

}  // namespace Assets::Code
