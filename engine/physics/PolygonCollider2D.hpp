#pragma once
// A closed polygon (convex or not) through `points`, in the object's local space plus the offset.
//
// Box2D shapes are convex with at most 8 corners, so a polygon that is not one is cut into triangles.
// Degenerate input (fewer than 3 distinct points, no area, crossing edges that leave no ear) builds
// nothing and is logged.

#include <vector>

#include "engine/physics/Collider2D.hpp"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void setPoints(std::vector<Vector2> points);

  void fields(FieldVisitor& v) override;

 protected:
  void buildShapes(const ShapePlacement& place, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
