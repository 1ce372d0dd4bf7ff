#pragma once
// A circle of `radius` around the offset; the object's larger axis scale scales the radius.

#include "engine/physics/Collider2D.hpp"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);

  void fields(FieldVisitor& v) override;

 protected:
  void buildShapes(const ShapePlacement& place, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
