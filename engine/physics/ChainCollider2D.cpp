#include "engine/physics/ChainCollider2D.hpp"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_common.h>

#include <algorithm>

#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsValues.hpp"
#include "engine/physics/ShapeBuilder.hpp"

namespace engine {

void ChainCollider2D::setPoints(std::vector<Vector2> points) {
  if (!physics::acceptPoints(points, physics::ValueReport(*this), "points")) return;
  points_ = std::move(points);
  changed();
}

void ChainCollider2D::setLoop(bool loop) {
  loop_ = loop;
  changed();
}

void ChainCollider2D::fields(FieldVisitor& v) {
  colliderFields(v);
  v.field("points", points_);
  v.field("loop", loop_);
  if (v.reading()) {
    physics::checkPoints(points_, physics::ValueReport(v, *this), "points");
    changed();
  }
}

void ChainCollider2D::buildShapes(const ShapePlacement& place,
                                  std::vector<std::unique_ptr<b2Shape>>& out) const {
  std::vector<b2Vec2> raw;
  raw.reserve(points_.size());
  for (Vector2 p : points_) raw.push_back(place.point(p + offset()));
  if (!physics::pointsInRange(raw)) {
    Log::warning("chain collider out of the physics range, no shape made", this);
    return;
  }
  // Box2D refuses vertices within a linear slop of each other; keep a little margin.
  std::vector<b2Vec2> pts = physics::weld(raw, 1.01f * b2_linearSlop, loop_);
  if (pts.size() < (loop_ ? 3u : 2u)) {
    Log::warning("chain collider has too few distinct points, no shape made", this);
    return;
  }
  // Box2D chains hold back what lies on their right; ours hold what lies on the left (see the header).
  // A mirroring placement swaps the sides once more.
  if (!place.mirrored()) std::reverse(pts.begin(), pts.end());
  auto chain = std::make_unique<b2ChainShape>();
  const auto n = static_cast<int32>(pts.size());
  if (loop_) {
    chain->CreateLoop(pts.data(), n);
  } else {
    const b2Vec2 prev = pts.front() + (pts.front() - pts[1]);
    const b2Vec2 next = pts.back() + (pts.back() - pts[pts.size() - 2]);
    chain->CreateChain(pts.data(), n, prev, next);
  }
  out.push_back(std::move(chain));
}

}  // namespace engine
