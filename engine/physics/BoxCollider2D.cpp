#include "engine/physics/BoxCollider2D.hpp"

#include <array>

#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/ShapeBuilder.hpp"

namespace engine {

void BoxCollider2D::setSize(Vector2 size) {
  size_ = size;
  changed();
}

void BoxCollider2D::setEdgeRadius(float r) {
  edgeRadius_ = r;
  changed();
}

void BoxCollider2D::fields(FieldVisitor& v) {
  colliderFields(v);
  v.field("size", size_);
  v.field("edgeRadius", edgeRadius_);
  if (v.reading()) changed();
}

void BoxCollider2D::buildShapes(const ShapePlacement& place,
                                std::vector<std::unique_ptr<b2Shape>>& out) const {
  const float hx = 0.5f * size_.x;
  const float hy = 0.5f * size_.y;
  const Vector2 c = offset();
  const std::array<b2Vec2, 4> pts{place.point({c.x - hx, c.y - hy}), place.point({c.x + hx, c.y - hy}),
                                  place.point({c.x + hx, c.y + hy}), place.point({c.x - hx, c.y + hy})};
  auto poly = physics::makePolygon(pts, edgeRadius_ > 0.0f ? edgeRadius_ * place.radiusScale() : 0.0f);
  if (poly == nullptr) {
    Log::warning("box collider too small to build, no shape made", this);
    return;
  }
  out.push_back(std::move(poly));
}

}  // namespace engine
