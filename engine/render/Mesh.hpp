#pragma once
// A mesh built at run time: vertices, triangles (one sub-mesh), one UV channel, vertex colours, normals.
//
// Lists are independent: a vertex without a UV or colour draws with (0, 0) and white. Triangles index the
// vertices; setting triangles that point past the vertices is refused (logged) and keeps the old ones.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Bounds.hpp"

namespace engine {

class Mesh : public Object, public std::enable_shared_from_this<Mesh> {
 public:
  Mesh() : Object("Mesh") {}

  const std::vector<Vector3>& vertices() const { return vertices_; }
  void setVertices(std::vector<Vector3> v);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  const std::vector<int>& triangles() const { return triangles_; }
  // `submesh` other than 0 is refused (logged): meshes here have one.
  bool setTriangles(std::vector<int> t, int submesh = 0);

  const std::vector<Vector2>& uv() const { return uv_; }
  void setUVs(int channel, std::vector<Vector2> uvs);
  void setUV(std::vector<Vector2> uvs) { setUVs(0, std::move(uvs)); }

  const std::vector<Color32>& colors32() const { return colors_; }
  void setColors(std::vector<Color32> c);
  void setColors(const std::vector<Color>& c);

  const std::vector<Vector3>& normals() const { return normals_; }
  void setNormals(std::vector<Vector3> n) { normals_ = std::move(n); }

  // Bounds of all vertices (used or not), as last recalculated.
  const Bounds& bounds() const { return bounds_; }
  void recalculateBounds();
  void clear();
  // No effect: every mesh here is rewritten freely.
  void markDynamic() {}

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Vector2> uv_;
  std::vector<Color32> colors_;
  std::vector<Vector3> normals_;
  Bounds bounds_;
};

}  // namespace engine
