#include "engine/physics/CircleCollider2D.hpp"

#include <box2d/b2_circle_shape.h>

#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"

namespace engine {

void CircleCollider2D::setRadius(float r) {
  radius_ = r;
  changed();
}

void CircleCollider2D::fields(FieldVisitor& v) {
  colliderFields(v);
  v.field("radius", radius_);
  if (v.reading()) changed();
}

void CircleCollider2D::buildShapes(const ShapePlacement& place,
                                   std::vector<std::unique_ptr<b2Shape>>& out) const {
  const float r = radius_ * place.radiusScale();
  if (!(r > 0.0f) || !std::isfinite(r)) {
    Log::warning("circle collider without a positive radius, no shape made", this);
    return;
  }
  auto c = std::make_unique<b2CircleShape>();
  c->m_p = place.point(offset());
  c->m_radius = r;
  out.push_back(std::move(c));
}

}  // namespace engine
