// Mesh gradients: effects on a UI graphic that recolour every vertex of its built mesh by the vertex's place
// along one axis. Change the colours, then call setAllDirty so the mesh (and the gradient) is built again.
//
// GradientSimple    the colour from bottomColor to topColor; the graphic's own vertex colour is ignored.
// GradientMultiply  the vertex colour times that gradient colour, per channel ((v * g) >> 8).
// GradientMultiplyHSV  hue added, saturation and value multiplied by the gradient lerped in HSV; opaque
//                      unless useGraphicAlpha keeps the vertex's alpha.
#pragma once

#include <vector>

#include "Assets/Vendor/WrenLib/Components/ui/GradientHelper.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"
#include "engine/ui/BaseMeshEffect.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class GradientBase : public engine::BaseMeshEffect {
 public:
  GradientHelper::GradientType type = GradientHelper::GradientType::Vertical;
  bool useGraphicAlpha = false;

  // Does nothing while the component is not active and enabled; otherwise reads the mesh as a triangle
  // list into a pooled list, recolours it (ModifyVertices) and rebuilds the mesh from it.
  void ModifyMesh(engine::VertexHelper& vh);
  void modifyMesh(engine::VertexHelper& vh) override { ModifyMesh(vh); }
  virtual void ModifyVertices(std::vector<engine::UIVertex>& vertices) { (void)vertices; }

  // Marks the whole graphic dirty, so its mesh and the gradient are built again.
  void setAllDirty() const;

  void fields(engine::FieldVisitor& v) override;
};

class GradientSimple : public GradientBase {
 public:
  engine::Color32 topColor{255, 255, 255, 255};
  engine::Color32 bottomColor{0, 0, 0, 255};

  // Both colours get the alpha of `alpha` (clamped to [0, 1]) in 0..255; then the mesh is built again.
  void setAlpha(float alpha);
  void ModifyVertices(std::vector<engine::UIVertex>& vertices) override;
  void fields(engine::FieldVisitor& v) override;
};

class GradientMultiply : public GradientBase {
 public:
  engine::Color32 topColor{255, 255, 255, 255};
  engine::Color32 bottomColor{0, 0, 0, 255};

  void ModifyVertices(std::vector<engine::UIVertex>& vertices) override;
  void fields(engine::FieldVisitor& v) override;
};

class GradientMultiplyHSV : public GradientBase {
 public:
  engine::Color topColor{1, 1, 1, 1};
  engine::Color bottomColor{0, 0, 0, 1};

  void ModifyVertices(std::vector<engine::UIVertex>& vertices) override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace com::quillbeam::WrenLib::Components::ui
