#pragma once
// Padding on the four sides of a rect, in canvas units.
#include "engine/core/FieldVisitor.hpp"

namespace engine {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  void fields(FieldVisitor& v) {
    v.field("left", left);
    v.field("right", right);
    v.field("top", top);
    v.field("bottom", bottom);
  }
};

}  // namespace engine
