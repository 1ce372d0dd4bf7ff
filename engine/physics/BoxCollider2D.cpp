/*
 * Holds a box's size and corner rounding and turns them into one Box2D polygon. Setters check a
 * value, store it and call changed(), which leads back to buildShapes() when the collider is
 * attached.
 */
#include "engine/physics/BoxCollider2D.hpp"

#include <array>

#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsValues.hpp"
#include "engine/physics/ShapeBuilder.hpp"

namespace engine {

void BoxCollider2D::setSize(Vector2 size) {
  const physics::ValueReport report(*this);
  // Both components are checked before either is stored, so a bad y leaves the old x in place too.
  // Negative sizes within the range are accepted.
  if (!physics::acceptRange(size.x, -physics::kMaxExtent, physics::kMaxExtent, report, "size.x") ||
      !physics::acceptRange(size.y, -physics::kMaxExtent, physics::kMaxExtent, report, "size.y")) {
    return;
  }
  size_ = size;
  changed();
}

void BoxCollider2D::setEdgeRadius(float r) {
  if (!physics::acceptRange(r, 0.0f, physics::kMaxExtent, physics::ValueReport(*this), "edgeRadius")) return;
  edgeRadius_ = r;
  changed();
}

void BoxCollider2D::fields(FieldVisitor& v) {
  colliderFields(v);
  v.field("size", size_);
  v.field("edgeRadius", edgeRadius_);
  // v.field() has written straight into the members, past the setters, so the ranges are checked
  // afterwards and the shapes rebuilt once.
  if (v.reading()) {
    const physics::ValueReport report(v, *this);
    physics::checkRange(size_.x, -physics::kMaxExtent, physics::kMaxExtent, 1.0f, report, "size.x");
    physics::checkRange(size_.y, -physics::kMaxExtent, physics::kMaxExtent, 1.0f, report, "size.y");
    physics::checkRange(edgeRadius_, 0.0f, physics::kMaxExtent, 0.0f, report, "edgeRadius");
    changed();
  }
}

void BoxCollider2D::buildShapes(const ShapePlacement& place,
                                std::vector<std::unique_ptr<b2Shape>>& out) const {
  const float hx = 0.5f * size_.x;
  const float hy = 0.5f * size_.y;
  const Vector2 c = offset();
  const std::array<b2Vec2, 4> pts{place.point({c.x - hx, c.y - hy}), place.point({c.x + hx, c.y - hy}),
                                  place.point({c.x + hx, c.y + hy}), place.point({c.x - hx, c.y + hy})};
  // The radius grows with the larger axis scale: 0.1 on axes scaled 2 and 3 becomes 0.3.
  auto poly = physics::makePolygon(pts, edgeRadius_ > 0.0f ? edgeRadius_ * place.radiusScale() : 0.0f);
  if (poly == nullptr) {
    Log::warning("box collider too small to build, no shape made", this);
    return;
  }
  out.push_back(std::move(poly));
}

}  // namespace engine
