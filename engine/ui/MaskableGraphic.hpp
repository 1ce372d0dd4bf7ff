#pragma once
// A graphic that the masks above it clip (images, raw images, text). `maskable` false draws it unclipped.
#include "engine/ui/Graphic.hpp"

namespace engine {

class MaskableGraphic : public Graphic {
 public:
  bool maskable = true;
};

}  // namespace engine
