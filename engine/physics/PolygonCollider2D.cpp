/*
 * Turns the stored corner points into Box2D polygon shapes. A new point list, whether set or read
 * from fields, is checked and followed by changed(), while buildShapes works from the stored
 * points without altering them. There the points are placed, range-checked, welded and wound one
 * way, and then become one convex shape or a set of triangles.
 */
#include "engine/physics/PolygonCollider2D.hpp"

#include <box2d/b2_common.h>

#include <algorithm>
#include <array>

#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsValues.hpp"
#include "engine/physics/ShapeBuilder.hpp"

namespace engine {

void PolygonCollider2D::setPoints(std::vector<Vector2> points) {
  if (!physics::acceptPoints(points, physics::ValueReport(*this), "points")) return;
  points_ = std::move(points);
  changed();
}

void PolygonCollider2D::fields(FieldVisitor& v) {
  colliderFields(v);
  v.field("points", points_);
  if (v.reading()) {
    physics::checkPoints(points_, physics::ValueReport(v, *this), "points");
    changed();
  }
}

void PolygonCollider2D::buildShapes(const ShapePlacement& place,
                                    std::vector<std::unique_ptr<b2Shape>>& out) const {
  std::vector<b2Vec2> raw;
  raw.reserve(points_.size());
  for (Vector2 p : points_) raw.push_back(place.point(p + offset()));
  if (!physics::pointsInRange(raw)) {
    Log::warning("polygon collider out of the physics range, no shape made", this);
    return;
  }
  std::vector<b2Vec2> pts = physics::weld(raw, 0.5f * b2_linearSlop, true);
  const float area = pts.size() >= 3 ? physics::signedArea(pts) : 0.0f;
  if (std::abs(area) <= 4.0f * b2_epsilon) {
    Log::warning("polygon collider without area, no shape made", this);
    return;
  }
  // The winding is made counter-clockwise: (0,0), (0,1), (1,1), (1,0) has signed area -1 and is
  // reversed.
  if (area < 0.0f) std::reverse(pts.begin(), pts.end());
  // When makePolygon yields nothing for a convex outline, control falls through to the triangles.
  if (pts.size() <= b2_maxPolygonVertices && physics::isConvex(pts)) {
    if (auto poly = physics::makePolygon(pts)) {
      out.push_back(std::move(poly));
      return;
    }
  }
  const auto tris = physics::triangulate(pts);
  if (tris.empty()) {
    Log::warning("polygon collider crosses itself, no shape made", this);
    return;
  }
  for (const auto& t : tris) {
    const std::array<b2Vec2, 3> tri{pts[static_cast<std::size_t>(t[0])], pts[static_cast<std::size_t>(t[1])],
                                    pts[static_cast<std::size_t>(t[2])]};
    // A triangle that yields no polygon is left out and the others still count.
    if (auto poly = physics::makePolygon(tri)) out.push_back(std::move(poly));
  }
}

}  // namespace engine
