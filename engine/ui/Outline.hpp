#pragma once
// A shadow in four directions (+-x, +-y), so the graphic gets an outline of effectDistance.
#include "engine/ui/Shadow.hpp"

namespace engine {

class Outline : public Shadow {
 public:
  void modifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
