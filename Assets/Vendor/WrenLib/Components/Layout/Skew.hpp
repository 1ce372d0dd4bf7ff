// Skew: a mesh effect that shears a UI graphic: each vertex (x, y) moves to (x + y * xSkew, y + x * ySkew),
// both terms from the vertex as it was.
#pragma once

#include "engine/core/FieldVisitor.hpp"
#include "engine/ui/BaseMeshEffect.hpp"

namespace com::quillbeam::WrenLib::Components {

class Skew : public engine::BaseMeshEffect {
 public:
  float xSkew = 0;
  float ySkew = 0;

  // Nothing while the component is not active and enabled, or when both factors are about zero.
  void modifyMesh(engine::VertexHelper& vh) override;
  void fields(engine::FieldVisitor& v) override {
    v.field("xSkew", xSkew);
    v.field("ySkew", ySkew);
  }
};

}  // namespace com::quillbeam::WrenLib::Components
