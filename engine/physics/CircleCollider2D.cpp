/*
 * Holds a circle's radius and builds one Box2D circle from it, scaled and placed in the body's
 * frame. The radius is checked when set or read, and again after scaling in buildShapes().
 */
#include "engine/physics/CircleCollider2D.hpp"

#include <box2d/b2_circle_shape.h>

#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsValues.hpp"

namespace engine {

void CircleCollider2D::setRadius(float r) {
  if (!physics::acceptRange(r, 0.0f, physics::kMaxExtent, physics::ValueReport(*this), "radius")) return;
  radius_ = r;
  changed();
}

void CircleCollider2D::fields(FieldVisitor& v) {
  colliderFields(v);
  v.field("radius", radius_);
  if (v.reading()) {
    physics::checkRange(radius_, 0.0f, physics::kMaxExtent, 0.5f, physics::ValueReport(v, *this), "radius");
    changed();
  }
}

void CircleCollider2D::buildShapes(const ShapePlacement& place,
                                   std::vector<std::unique_ptr<b2Shape>>& out) const {
  const float r = radius_ * place.radiusScale();
  // Written as !(r > 0) so that NaN is refused as well; r <= 0 would let it through. A radius of 0
  // passes the setter but ends here.
  if (!(r > 0.0f) || !std::isfinite(r)) {
    Log::warning("circle collider without a positive radius, no shape made", this);
    return;
  }
  const b2Vec2 centre = place.point(offset());
  // A radius within the limit can exceed it once scaled, so the scaled value is tested too.
  if (r > physics::kMaxExtent || !physics::pointsInRange({&centre, 1})) {
    Log::warning("circle collider out of the physics range, no shape made", this);
    return;
  }
  auto c = std::make_unique<b2CircleShape>();
  c->m_p = centre;
  c->m_radius = r;
  out.push_back(std::move(c));
}

}  // namespace engine
