// RopeMeshGenerator: a curved ribbon through a chain of transforms: `subSegments` points per span on a
// Hermite curve (tension 0, bias 0) that passes through every transform's local position (x, y), `width`
// wide. The mesh is built once; update() moves its vertices to the transforms' current positions (call it
// once per frame). A transform that is gone keeps its last position.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace com::quillbeam::WrenLib::Components {

class RopeMeshGenerator {
 public:
  // Throws std::invalid_argument for fewer than two transforms or subSegments below 1.
  RopeMeshGenerator(std::int32_t subSegments, float width,
                    std::vector<engine::Handle<engine::Transform>> transforms, engine::MeshFilter& mf);

  void update();

  // Point i of the curve.
  engine::Vector2 point(std::int32_t i) const;

  const std::shared_ptr<engine::Mesh>& mesh() const { return m; }

  const std::int32_t subSegments;
  // subSegments x (transforms - 1) + 1.
  const std::int32_t totalSegments;
  const float width;
  const std::vector<engine::Handle<engine::Transform>> transforms;

 private:
  void readPositions();
  void computeVertices();

  std::vector<engine::Vector2> positions_;  // the transforms' local (x, y), last seen
  std::vector<engine::Vector3> vertices;    // 2 x totalSegments
  std::shared_ptr<engine::Mesh> m;
};

}  // namespace com::quillbeam::WrenLib::Components
