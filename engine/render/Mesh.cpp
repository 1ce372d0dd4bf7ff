/*
 * Holds the vertex, index, UV and colour lists of a run-time mesh and checks the indices. Vertices
 * have to be set before the triangles that use them, because setTriangles tests against the
 * current vertex count. The bounds change only in recalculateBounds and clear, so after
 * setVertices they still describe the previous vertices.
 */
#include "engine/render/Mesh.hpp"

#include <algorithm>

#include "engine/log/Log.hpp"

namespace engine {

void Mesh::setVertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
}

bool Mesh::setTriangles(std::vector<int> t, int submesh) {
  if (submesh != 0) {
    Log::error("Mesh.setTriangles: sub-mesh index " + std::to_string(submesh) + " out of range", this);
    return false;
  }
  if (t.size() % 3 != 0) {
    Log::error("Mesh.setTriangles: the index count " + std::to_string(t.size()) + " is not a multiple of 3",
               this);
    return false;
  }
  const int n = vertexCount();
  // With 4 vertices, indices 0 to 3 pass, and a single 4 or -1 rejects the whole list.
  if (std::any_of(t.begin(), t.end(), [n](int i) { return i < 0 || i >= n; })) {
    Log::error("Mesh.setTriangles: an index is outside the " + std::to_string(n) + " vertices", this);
    return false;
  }
  triangles_ = std::move(t);
  return true;
}

void Mesh::setUVs(int channel, std::vector<Vector2> uvs) {
  if (channel != 0) return;  // only the first channel is drawn
  uv_ = std::move(uvs);
}

void Mesh::setColors(std::vector<Color32> c) {
  colors_ = std::move(c);
}

void Mesh::setColors(const std::vector<Color>& c) {
  colors_.clear();
  for (Color x : c) colors_.push_back(Color32::fromColor(x));
}

void Mesh::recalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds{};
    return;
  }
  // Starting from the first vertex instead of zero keeps the origin out of a box that does not
  // contain it.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (Vector3 v : vertices_) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  bounds_.setMinMax(lo, hi);
}

void Mesh::clear() {
  vertices_.clear();
  triangles_.clear();
  uv_.clear();
  colors_.clear();
  normals_.clear();
  bounds_ = Bounds{};
}

}  // namespace engine
