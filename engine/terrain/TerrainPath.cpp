/*
 * Edits the point list and raises the revision after each edit, so a reader that remembers the
 * last revision it saw can tell that the points changed. Edits by index pass checkIndex first, so
 * a refused index leaves both the list and the revision as they were. The world-space readers map
 * the points through the object's transform with local z = 0.
 */
#include "engine/terrain/TerrainPath.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

void TerrainPath::setPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  ++revision_;
}

void TerrainPath::addPoint(Vector2 p) {
  points_.push_back(p);
  ++revision_;
}

// `end` also admits the index one past the last, which only insertion can use: with 3 points, 3
// appends on insert but is refused by setPoint and removePoint.
void TerrainPath::checkIndex(int index, bool end) const {
  const int limit = static_cast<int>(points_.size()) + (end ? 1 : 0);
  if (index < 0 || index >= limit)
    throw std::out_of_range("TerrainPath: point index " + std::to_string(index) + " outside 0.." +
                            std::to_string(limit - 1));
}

void TerrainPath::setPoint(int index, Vector2 p) {
  checkIndex(index, false);
  points_[static_cast<std::size_t>(index)] = p;
  ++revision_;
}

void TerrainPath::insertPoint(int index, Vector2 p) {
  checkIndex(index, true);
  points_.insert(points_.begin() + index, p);
  ++revision_;
}

void TerrainPath::removePoint(int index) {
  checkIndex(index, false);
  points_.erase(points_.begin() + index);
  ++revision_;
}

void TerrainPath::clear() {
  points_.clear();
  ++revision_;
}

Vector3 TerrainPath::worldPoint(int index) const {
  checkIndex(index, false);
  const Vector2 p = points_[static_cast<std::size_t>(index)];
  return transform().transformPoint(Vector3{p.x, p.y, 0});
}

std::vector<Vector3> TerrainPath::worldPoints() const {
  std::vector<Vector3> out;
  out.reserve(points_.size());
  const Matrix4x4 m = transform().localToWorldMatrix();
  for (Vector2 p : points_) out.push_back(m.multiplyPoint3x4(Vector3{p.x, p.y, 0}));
  return out;
}

void TerrainPath::fields(FieldVisitor& v) {
  v.field("points", points_);
  // Reading fills points_ directly, past setPoints, so the revision has to be raised here; writing
  // leaves it alone.
  if (v.reading()) ++revision_;
}

}  // namespace engine
