#include "engine/ui/Outline.hpp"

#include "engine/ui/Text.hpp"

namespace engine {

void Outline::modifyMesh(VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  const Color32 c = Color32::fromColor(effectColor());
  // A text draws its outline as one picture a glyph, in a third of the pixels of four copies.
  if (auto* text = dynamic_cast<Text*>(graphic());
      text && text->addOutline(vh, effectDistance(), c, useGraphicAlpha()))
    return;
  vh.getUIVertexStream(stream_);
  const float x = effectDistance().x, y = effectDistance().y;
  std::size_t start = 0, end = stream_.size();
  applyShadow(stream_, c, start, end, x, y);
  start = end, end = stream_.size();
  applyShadow(stream_, c, start, end, x, -y);
  start = end, end = stream_.size();
  applyShadow(stream_, c, start, end, -x, y);
  start = end, end = stream_.size();
  applyShadow(stream_, c, start, end, -x, -y);
  vh.clear();
  vh.addUIVertexTriangleStream(stream_);
}

}  // namespace engine
