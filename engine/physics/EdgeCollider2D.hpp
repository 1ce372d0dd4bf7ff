#pragma once
// An open line through `points`, solid from both sides: one two-sided edge per segment. Shapes rolling
// along it may catch on the joints between segments; for ground that bodies drive over, ChainCollider2D
// is smoother.

#include <vector>

#include "engine/physics/Collider2D.hpp"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void setPoints(std::vector<Vector2> points);
  float edgeRadius() const { return edgeRadius_; }
  void setEdgeRadius(float r);

  void fields(FieldVisitor& v) override;

 protected:
  void buildShapes(const ShapePlacement& place, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  float edgeRadius_ = 0.0f;
};

}  // namespace engine
