#pragma once
// A mesh effect that draws the graphic's mesh once more under it, moved by effectDistance and in
// effectColor (with useGraphicAlpha, that colour's alpha times each vertex's alpha).
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/BaseMeshEffect.hpp"

namespace engine {

class Shadow : public BaseMeshEffect {
 public:
  Color effectColor() const { return effectColor_; }
  void setEffectColor(Color c);
  Vector2 effectDistance() const { return effectDistance_; }
  // Each axis is limited to +-600.
  void setEffectDistance(Vector2 d);
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void setUseGraphicAlpha(bool b);

  void modifyMesh(VertexHelper& vh) override;
  void fields(FieldVisitor& v) override;

 protected:
  // Copies vertices [start, end) to the end of the list and turns the originals into the shadow.
  void applyShadow(std::vector<UIVertex>& verts, Color32 color, std::size_t start, std::size_t end, float x,
                   float y) const;
  std::vector<UIVertex> stream_;

 private:
  Color effectColor_{0, 0, 0, 0.5f};
  Vector2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

}  // namespace engine
