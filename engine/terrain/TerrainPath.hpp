#pragma once
// A path of points in its object's local space: the line a terrain is built along, and what revive paths,
// spawners and mesh generators read. The object's transform maps the points to the world.
//
// Every change bumps `revision()`, so whatever is built from the points (a `Terrain2D` on the same object)
// knows to rebuild.
//
// In data: {"type": "TerrainPath", "points": [[0, 0], [4, 1], [8, 0]]}
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace engine {

class TerrainPath : public Component {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void setPoints(std::vector<Vector2> points);
  int pointCount() const { return static_cast<int>(points_.size()); }
  void addPoint(Vector2 p);
  // An index outside the list is refused (std::out_of_range).
  void setPoint(int index, Vector2 p);
  void insertPoint(int index, Vector2 p);
  void removePoint(int index);
  void clear();

  // A point, or all of them, through the object's transform (z is the object's plane).
  Vector3 worldPoint(int index) const;
  std::vector<Vector3> worldPoints() const;

  std::uint64_t revision() const { return revision_; }

  void fields(FieldVisitor& v) override;

 private:
  void checkIndex(int index, bool end) const;
  std::vector<Vector2> points_;
  std::uint64_t revision_ = 1;
};

}  // namespace engine
