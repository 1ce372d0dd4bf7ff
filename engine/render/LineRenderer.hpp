#pragma once
// A polyline drawn as a flat ribbon in the XY plane, with width and colour interpolated from start to end
// along its length.
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void setPositionCount(int n);
  // Out-of-range indices are ignored (logged) / read as the origin.
  void setPosition(int index, Vector3 p);
  Vector3 getPosition(int index) const;
  void setPositions(std::vector<Vector3> ps) { positions_ = std::move(ps); }
  const std::vector<Vector3>& positions() const { return positions_; }

  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  bool useWorldSpace = true;  // positions in world space; otherwise in the object's space
  bool loop = false;          // joins the last point to the first

  void render(RenderContext& ctx) override;
  void fields(FieldVisitor& v) override;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
