#include "engine/ui/Outline.hpp"

namespace engine {

void Outline::modifyMesh(VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  vh.getUIVertexStream(stream_);
  const Color32 c = Color32::fromColor(effectColor());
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
