#pragma once
// PhysicalRopeGenerator: a hanging rope. At the level's start the segment template is cloned into
// `segments` bodies (the template itself is the last), each held to the one before by a distance joint that
// only limits the maximum distance, the first to `startPoint` and the last also to `endPoint` (to the body
// on that object when it has one, else to the world). A rope mesh through start, segments and end is drawn
// by this object and follows them every frame.

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/Meshes/RopeMeshGenerator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/DistanceJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code {

class PhysicalRopeGenerator : public engine::Component {
 public:
  float distance = 5.0f;
  std::int32_t segments = 0;
  std::int32_t subSegments = 5;
  float width = 1.0f;
  engine::Handle<engine::Transform> startPoint, endPoint;
  engine::Handle<engine::Rigidbody2D> body;

  // A maximum-distance joint on `body` (anchors placed by hand, distance `distance`).
  engine::DistanceJoint2D& createJoint(engine::Rigidbody2D& body, float distance);

  const std::vector<engine::Handle<engine::Rigidbody2D>>& ropeSegments() const { return segments_; }
  const com::quillbeam::WrenLib::Components::RopeMeshGenerator* ropeMeshGenerator() const {
    return rope_.get();
  }

  void build();
  void start() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  // Joins the joint to the end point: to its object's body (anchor at the body's offset from the point),
  // else to the point in the world.
  void connectTo(engine::DistanceJoint2D& joint, const engine::Transform& point);
  std::vector<engine::Handle<engine::Rigidbody2D>> segments_;
  std::unique_ptr<com::quillbeam::WrenLib::Components::RopeMeshGenerator> rope_;
};

}  // namespace Assets::Code
