/*
 * Draws a texture as one quad over the rect; changing the texture or uvRect marks the vertices
 * dirty so the mesh is built again.
 */
#include "engine/ui/RawImage.hpp"

#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void RawImage::setTexture(std::shared_ptr<Texture2D> t) {
  // Compares pointers, so setting the same texture again costs no new mesh.
  if (t == texture_) return;
  texture_ = std::move(t);
  setVerticesDirty();
}

void RawImage::setUVRect(Rect r) {
  if (r == uvRect_) return;
  uvRect_ = r;
  setVerticesDirty();
}

std::shared_ptr<Texture2D> RawImage::mainTexture() const {
  return texture_ ? texture_ : MaskableGraphic::mainTexture();
}

void RawImage::setNativeSize() {
  if (!texture_) return;
  RectTransform& rt = rectTransform();
  // With the anchors together, sizeDelta is the full size: a texture 256 wide with a uvRect width
  // of 0.5 gives 128.
  rt.setAnchorMax(rt.anchorMin());
  rt.setSizeDelta({std::round(static_cast<float>(texture_->width()) * uvRect_.width),
                   std::round(static_cast<float>(texture_->height()) * uvRect_.height)});
}

void RawImage::onPopulateMesh(VertexHelper& vh) {
  const Rect r = getPixelAdjustedRect();
  const Color32 c = Color32::fromColor(color());
  const Rect u = uvRect_;
  vh.addVert({r.xMin(), r.yMin(), 0}, c, {u.xMin(), u.yMin()});
  vh.addVert({r.xMin(), r.yMax(), 0}, c, {u.xMin(), u.yMax()});
  vh.addVert({r.xMax(), r.yMax(), 0}, c, {u.xMax(), u.yMax()});
  vh.addVert({r.xMax(), r.yMin(), 0}, c, {u.xMax(), u.yMin()});
  // The two triangles share the diagonal from corner 0 to 2; the indices count on these four
  // vertices being the first in vh.
  vh.addTriangle(0, 1, 2);
  vh.addTriangle(2, 3, 0);
}

void RawImage::fields(FieldVisitor& v) {
  MaskableGraphic::fields(v);
  assetField(v, "texture", texture_);
  v.field("uvRect", uvRect_);
}

}  // namespace engine
