#pragma once
// A smooth path through `points` for ground: one Box2D chain, so wheels roll over the joints between
// segments without catching. One-sided: it holds back what lies on its left when walking along the points,
// so ground listed left to right is solid from above, and a `loop` listed clockwise is solid from outside.
// Points closer together than Box2D's tolerance are merged; fewer than two distinct points build nothing.

#include <vector>

#include "engine/physics/Collider2D.hpp"

namespace engine {

class ChainCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void setPoints(std::vector<Vector2> points);
  bool loop() const { return loop_; }
  void setLoop(bool loop);

  void fields(FieldVisitor& v) override;

 protected:
  void buildShapes(const ShapePlacement& place, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  bool loop_ = false;
};

}  // namespace engine
