#pragma once
// RectScaleHelpers: scales and aligns an item (a picture built from sprites) to fit inside a parent
// rectangle, and puts it on the "UI" layer.

#include <cstdint>

#include "engine/core/Rect.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Vector2.hpp"

namespace Assets::Code {

class RectScaleHelpers {
 public:
  enum class Alignment : std::uint8_t { Center = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

  // Scale s = 1 / max(item height / parent height, item width / parent width); the item's local scale is
  // multiplied by s and it is placed at -(item centre) x s + the alignment's offset. Rectangles without an
  // area leave the item as it is (logged).
  static void fitRescaleUIElement(engine::Rect parentRect, engine::Rect itemCalculatedRect,
                                  engine::SceneObject& scalableItem, Alignment alignment);
  // Throws std::invalid_argument "Unknown alignment {0}" for a value outside the enum.
  static engine::Vector2 calculateOffset(Alignment alignment, engine::Rect parentRect,
                                         engine::Rect itemCalculatedRect, float scaleFactor);
};

}  // namespace Assets::Code
