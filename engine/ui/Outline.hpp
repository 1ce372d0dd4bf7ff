#pragma once
// A shadow in four directions (+-x, +-y), so the graphic gets an outline of effectDistance. On a text the
// four copies become one outline picture a glyph under it (Text::addOutline), where the distance allows.
#include "engine/ui/Shadow.hpp"

namespace engine {

class Outline : public Shadow {
 public:
  void modifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
