#pragma once
// The mesh a UI graphic builds: vertices in the graphic's local space (canvas units, origin at the pivot)
// and triangles as index triples. Mesh effects read it as a triangle list and may rewrite it.
#include <array>
#include <vector>

#include "engine/core/Color32.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace engine {

struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv0;  // texture coordinates, bottom-left origin
  Vector2 uv1;
};

class VertexHelper {
 public:
  void clear() {
    vertices_.clear();
    indices_.clear();
  }
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  void addVert(Vector3 position, Color32 color, Vector2 uv0) {
    vertices_.push_back({position, color, uv0, {}});
  }
  void addVert(const UIVertex& v) { vertices_.push_back(v); }
  void addTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
  // Four corners in order around the quad: triangles (0, 1, 2) and (2, 3, 0).
  void addUIVertexQuad(const std::array<UIVertex, 4>& quad);
  void addUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
  // Every three vertices make one triangle.
  void addUIVertexTriangleStream(const std::vector<UIVertex>& vertices);
  // The mesh as a triangle list (three vertices per triangle), appended to `stream` after clearing it.
  void getUIVertexStream(std::vector<UIVertex>& stream) const;

  // Out-of-range indices throw std::out_of_range.
  void populateUIVertex(UIVertex& vertex, int i) const { vertex = vertices_.at(static_cast<std::size_t>(i)); }
  void setUIVertex(const UIVertex& vertex, int i) { vertices_.at(static_cast<std::size_t>(i)) = vertex; }

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  std::vector<UIVertex>& vertices() { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
