/*
 * Rebuilds a graphic's mesh as a triangle stream that holds the shadow first and the untouched
 * mesh after it, so the shadow is drawn underneath. The setters store a value and mark the graphic
 * dirty, which leads to modifyMesh running again.
 */
#include "engine/ui/Shadow.hpp"

#include <algorithm>

#include "engine/core/FieldVisitor.hpp"

namespace engine {

void Shadow::setEffectColor(Color c) {
  effectColor_ = c;
  setGraphicDirty();
}

void Shadow::setEffectDistance(Vector2 d) {
  effectDistance_ = {std::clamp(d.x, -600.0f, 600.0f), std::clamp(d.y, -600.0f, 600.0f)};
  setGraphicDirty();
}

void Shadow::setUseGraphicAlpha(bool b) {
  useGraphicAlpha_ = b;
  setGraphicDirty();
}

void Shadow::applyShadow(std::vector<UIVertex>& verts, Color32 color, std::size_t start, std::size_t end,
                         float x, float y) const {
  // end is fixed before the loop, so the appended copies are not visited. Elements are reached by
  // index because push_back may move the storage.
  for (std::size_t i = start; i < end; ++i) {
    UIVertex v = verts[i];
    verts.push_back(v);
    v.position.x += x;
    v.position.y += y;
    Color32 c = color;
    // Read from verts[i] before it is overwritten: a shadow alpha of 128 on a vertex alpha of 128
    // gives 128 * 128 / 255 = 64.
    if (useGraphicAlpha_) c.a = static_cast<std::uint8_t>((c.a * verts[i].color.a) / 255);
    v.color = c;
    verts[i] = v;
  }
}

void Shadow::modifyMesh(VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  vh.getUIVertexStream(stream_);
  applyShadow(stream_, Color32::fromColor(effectColor_), 0, stream_.size(), effectDistance_.x,
              effectDistance_.y);
  vh.clear();
  vh.addUIVertexTriangleStream(stream_);
}

void Shadow::fields(FieldVisitor& v) {
  v.field("effectColor", effectColor_);
  v.field("effectDistance", effectDistance_);
  v.field("useGraphicAlpha", useGraphicAlpha_);
  // The visitor writes the member directly, so the setter is run to apply the limit and mark the
  // graphic dirty.
  if (v.reading()) setEffectDistance(effectDistance_);
}

}  // namespace engine
