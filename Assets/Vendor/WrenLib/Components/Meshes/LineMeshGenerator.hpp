// LineMeshGenerator: turns a polyline of nodes into a flat ribbon mesh in the XY plane, with a width that
// follows `curve` along the line and a colour that follows `colorGradient` (both over progress 0 to 1 by
// length). Corners of 90 degrees or more are mitred; sharper turns leave the outside open, starting the
// next segment from a fresh pair of edge points.
//
// The four lists are reused across updates: they are overwritten from the start and never shrink, so
// vertices beyond the current count stay in the mesh unreferenced (and count in its bounds).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/Misc/CornersData.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/Gradient.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace com::quillbeam::WrenLib::Components {

class LineMeshGenerator {
 public:
  static constexpr float LINES_PARALLEL_EPS = 0.2f;

  struct NodeData {
    // Only x and y are used.
    engine::Vector3 relativePosition;
    // Length of the segment to the node before this one.
    float distanceToPrevNode = 0;
  };
  using GetNode = Fn<std::int32_t, NodeData>;

  // Makes an empty mesh and sets it as `mf`'s shared mesh.
  LineMeshGenerator(float width, engine::MeshFilter& mf, engine::Gradient colorGradient,
                    engine::AnimationCurve curve);

  // Rebuilds the mesh from nodes 0 .. totalPositions - 1; with one node or none the mesh keeps what it
  // last showed.
  void update(std::int32_t totalPositions, float totalLineLength, const GetNode& getNode);

  // Half the width at `progress`, scaled by the curve.
  float getWidthForProgress(float progress) const { return curve.evaluate(progress) * halfWidth; }

  const std::shared_ptr<engine::Mesh>& mesh() const { return m; }

  std::vector<engine::Vector3> vertices;
  std::vector<std::int32_t> triangles;
  std::vector<engine::Vector2> uvs;
  std::vector<engine::Color32> colors;
  float halfWidth;
  engine::Gradient colorGradient;
  engine::AnimationCurve curve;

 private:
  // Writes a pair at `vertexIndex` (overwriting or appending) and advances it by 2.
  void add(const CornersData& corners, engine::Color32 color, float progress, std::int32_t& vertexIndex);
  // Two triangles from the pair before the one just added to it.
  void connect(std::int32_t vertexIndex);

  std::shared_ptr<engine::Mesh> m;
};

}  // namespace com::quillbeam::WrenLib::Components
