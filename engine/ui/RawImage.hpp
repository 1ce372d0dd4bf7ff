#pragma once
// A graphic that draws a texture (not a sprite) over its rect, the part given by uvRect.
#include <memory>

#include "engine/core/Rect.hpp"
#include "engine/ui/MaskableGraphic.hpp"

namespace engine {

class RawImage : public MaskableGraphic {
 public:
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture2D> t);
  Rect uvRect() const { return uvRect_; }
  void setUVRect(Rect r);
  std::shared_ptr<Texture2D> mainTexture() const override;
  // Sizes the rect to the texture's pixels times the uvRect (anchors collapsed onto the minimum).
  void setNativeSize();
  void fields(FieldVisitor& v) override;

 protected:
  void onPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
