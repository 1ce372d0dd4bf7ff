#pragma once
// WaterMeshGenerator: the body of a stretch of water as a strip mesh between a front marker line and a back
// one. The front edge follows the top of the colliders on the "Water" layer (probed straight down at each
// sample), lowered by `lowerTerrain`; samples where the edge turns by less than `angleThreshold` degrees are
// dropped. An optional third line adds a flat quad behind the back line.
//
// Built once, at start. The probe turns the physics setting "queries start in colliders" off while it runs
// and restores what it was afterwards. The markers are read by their local positions (relative to this
// object); the mesh goes to the object's MeshFilter (a MeshRenderer shows it; both added when missing).

#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Mesh.hpp"

namespace Assets::Code {

class WaterMeshGenerator : public engine::Component {
 public:
  engine::Handle<engine::Transform> startPoint, endPoint;    // front line
  engine::Handle<engine::Transform> startPoint2, endPoint2;  // back line
  engine::Handle<engine::Transform> startPoint3, endPoint3;  // optional flat quad behind
  float intervalX = 1.0f;
  float intervalZ = 1.0f;
  // Height above a sample where the probe starts, and its length downward.
  float raycastOffset = 20.0f;
  float raycastLength = 50.0f;
  float lowerTerrain = 10.0f;
  engine::Vector2 textureScale{1.0f, 1.0f};
  engine::AnimationCurve curveZ = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
  float angleThreshold = 5.0f;  // degrees
  float transformY = 0.0f;      // this object's world height, taken when generating

  // Builds the mesh (what start does).
  void generate();
  // The probed surface height for one sample (a local position read as a world one), less transformY.
  float getY(engine::Vector3 point) const;
  static void makeQuad(std::vector<int>& triangles, int startIndex1, int startIndex2);
  static void makeQuad(std::vector<int>& triangles, int startIndex);

  const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

  void start() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::shared_ptr<engine::Mesh> mesh_;
};

}  // namespace Assets::Code
