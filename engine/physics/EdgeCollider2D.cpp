/*
 * Turns a list of local points into two-sided Box2D edges, each a shape of its own. The setters
 * refuse a bad value and keep the old one, while values read through fields are checked after they
 * are stored. When points are out of range or too few remain after welding, buildShapes logs a
 * warning and adds nothing to `out`.
 */
#include "engine/physics/EdgeCollider2D.hpp"

#include <box2d/b2_common.h>
#include <box2d/b2_edge_shape.h>

#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsValues.hpp"
#include "engine/physics/ShapeBuilder.hpp"

namespace engine {

void EdgeCollider2D::setPoints(std::vector<Vector2> points) {
  if (!physics::acceptPoints(points, physics::ValueReport(*this), "points")) return;
  points_ = std::move(points);
  changed();
}

void EdgeCollider2D::setEdgeRadius(float r) {
  if (!physics::acceptRange(r, 0.0f, physics::kMaxExtent, physics::ValueReport(*this), "edgeRadius")) return;
  edgeRadius_ = r;
  changed();
}

void EdgeCollider2D::fields(FieldVisitor& v) {
  colliderFields(v);
  v.field("points", points_);
  v.field("edgeRadius", edgeRadius_);
  if (v.reading()) {
    const physics::ValueReport report(v, *this);
    physics::checkPoints(points_, report, "points");
    physics::checkRange(edgeRadius_, 0.0f, physics::kMaxExtent, 0.0f, report, "edgeRadius");
    changed();
  }
}

void EdgeCollider2D::buildShapes(const ShapePlacement& place,
                                 std::vector<std::unique_ptr<b2Shape>>& out) const {
  std::vector<b2Vec2> raw;
  raw.reserve(points_.size());
  for (Vector2 p : points_) raw.push_back(place.point(p + offset()));
  // Tests the placed points, since offset and placement can carry an accepted local point out of
  // range.
  if (!physics::pointsInRange(raw)) {
    Log::warning("edge collider out of the physics range, no shape made", this);
    return;
  }
  const std::vector<b2Vec2> pts = physics::weld(raw, b2_linearSlop, false);
  if (pts.size() < 2) {
    Log::warning("edge collider needs two distinct points, no shape made", this);
    return;
  }
  float radius = edgeRadius_ > 0.0f ? edgeRadius_ * place.radiusScale() : 0.0f;
  // The negated test also catches NaN, which then gives radius 0.
  if (!(radius <= physics::kMaxExtent)) radius = 0.0f;
  // The line is not closed: three points make two edges.
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    auto e = std::make_unique<b2EdgeShape>();
    e->SetTwoSided(pts[i], pts[i + 1]);
    // Added to the radius Box2D gives each edge, so an edge radius of 0 keeps Box2D's own.
    e->m_radius += radius;
    out.push_back(std::move(e));
  }
}

}  // namespace engine
