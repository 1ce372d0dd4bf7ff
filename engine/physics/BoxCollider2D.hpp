#pragma once
// A rectangle of `size` (full width and height) centred on the offset, with optionally rounded corners.

#include "engine/physics/Collider2D.hpp"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void setSize(Vector2 size);
  // Radius of the rounding around the box (metres); grows the box by as much.
  float edgeRadius() const { return edgeRadius_; }
  void setEdgeRadius(float r);

  void fields(FieldVisitor& v) override;

 protected:
  void buildShapes(const ShapePlacement& place, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  Vector2 size_{1.0f, 1.0f};
  float edgeRadius_ = 0.0f;
};

}  // namespace engine
