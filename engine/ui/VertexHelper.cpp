/*
 * Appends quads and streams to one shared vertex and index list, and flattens that mesh back into
 * a plain triangle list.
 */
#include "engine/ui/VertexHelper.hpp"

namespace engine {

void VertexHelper::addUIVertexQuad(const std::array<UIVertex, 4>& quad) {
  const int start = currentVertCount();
  for (const UIVertex& v : quad) vertices_.push_back(v);
  addTriangle(start, start + 1, start + 2);
  addTriangle(start + 2, start + 3, start);
}

void VertexHelper::addUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
  // Taken before the insert, so the caller's indices can count from 0: with 4 vertices present,
  // index 2 is stored as 6.
  const int start = currentVertCount();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int i : indices) indices_.push_back(start + i);
}

void VertexHelper::addUIVertexTriangleStream(const std::vector<UIVertex>& vertices) {
  const int start = currentVertCount();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Seven vertices give triangles at 0 and 3; the seventh is stored but belongs to no triangle.
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const int k = start + static_cast<int>(i);
    addTriangle(k, k + 1, k + 2);
  }
}

void VertexHelper::getUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  for (std::size_t k = 0; k + 2 < indices_.size(); k += 3) {
    bool ok = true;
    // One bad index drops the whole triangle, which keeps the output in threes.
    for (std::size_t j = 0; j < 3; ++j)
      if (indices_[k + j] < 0 || indices_[k + j] >= currentVertCount()) ok = false;
    if (!ok) continue;
    for (std::size_t j = 0; j < 3; ++j)
      stream.push_back(vertices_[static_cast<std::size_t>(indices_[k + j])]);
  }
}

}  // namespace engine
