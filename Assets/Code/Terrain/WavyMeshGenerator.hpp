#pragma once
// WavyMeshGenerator: a strip mesh stretched across two or more terrain paths that lie one behind the other
// in depth (front to back). Each cross-section runs from the front path to the back one; between two
// neighbouring paths `segmentsZ` strips blend x and z linearly and y through `curveZ`. Points on a path
// are taken at normalised arc length on its Catmull-Rom curve (the path kit's Hermite point, tension and
// bias 0).
//
// Built when enabled (or on `init`, or on the first `normalizedToGlobal`); disabling drops the mesh and
// everything built, so the next enabling builds again. The paths are only read. The mesh goes to the
// object's MeshFilter (and a MeshRenderer shows it; both are added when missing).

#include <memory>
#include <span>
#include <vector>

#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/terrain/TerrainPath.hpp"

namespace Assets::Code {

class WavyMeshGenerator : public engine::Component {
 public:
  // The paths, front to back; at least 2.
  std::vector<engine::Handle<engine::TerrainPath>> lines;
  // Wanted spacing of cross-sections along the first path (world units).
  float intervalX = 1.0f;
  // Strips between two neighbouring paths.
  std::int32_t segmentsZ = 5;
  // Texture repeats per world unit along x and along depth.
  engine::Vector2 textureScale{1.0f, 1.0f};
  // Height blend between two neighbouring paths by the depth fraction.
  engine::AnimationCurve curveZ = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
  float angleThreshold = 5.0f;  // not read here; kept for the data

  // Built state (local frame of this object).
  std::vector<engine::Vector3> nodes;
  std::vector<engine::Vector2> uvs;
  std::vector<int> triangles;
  std::vector<std::vector<float>> lengths;
  bool inited = false;
  std::shared_ptr<engine::Mesh> mesh;

  // Builds unless already built.
  void init();
  // x in 0..1 along the paths (clamped), y in 0..1 from the first path to the last; a world point.
  engine::Vector3 normalizedToGlobal(float x, float y);

  static float calcLength(std::span<const engine::Vector2> verts);
  // Cumulative arc length at each vertex over the total, the last entry 1 + 2^-20.
  static std::vector<float> normalizedLengths(std::span<const engine::Vector2> verts);
  // The point at normalised arc length t, in the path's local frame (z 0).
  static engine::Vector3 getPoint(std::span<const engine::Vector2> verts, std::span<const float> lengths,
                                  float t);
  // Two triangles (s1, s1+1, s2) and (s1+1, s2+1, s2).
  static void makeQuad(std::vector<int>& triangles, int startIndex1, int startIndex2);

  void onEnable() override;
  void onDisable() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  bool generate();
  engine::Vector3 pathWorldPoint(std::size_t path, float t) const;
};

// Face normals summed at the vertices, normalised (what a mesh's computed normals are).
std::vector<engine::Vector3> computeNormals(const std::vector<engine::Vector3>& vertices,
                                            const std::vector<int>& triangles);

}  // namespace Assets::Code
