/*
 * Computes a full-texture sprite whose pivot and scale derive from the sprite it replaces.
 */
#include "Assets/Vendor/WrenLib/Extensions/SpriteExts.hpp"

namespace com::quillbeam::WrenLib::Extensions::SpriteExts {

std::shared_ptr<engine::Sprite> replacementSprite(const std::shared_ptr<engine::Sprite>& current,
                                                  const std::shared_ptr<engine::Texture2D>& texture) {
  const float width = static_cast<float>(texture->width());
  const engine::Rect rect(0, 0, width, static_cast<float>(texture->height()));
  if (Functional::F::isNull(current)) return engine::Sprite::create(texture, rect);
  const engine::Rect& old = current->rect();
  const engine::Vector2 pivotPixels = current->pivot();
  // pivot() is in pixels but create takes a fraction of the rect: 32 of 64 pixels becomes 0.5.
  const engine::Vector2 pivot{pivotPixels.x / old.width, pivotPixels.y / old.height};
  // The width ratio keeps the world width: 64 pixels at 100 per unit span 0.64 units, as do 128 at
  // 200.
  const float pixelsPerUnit = current->pixelsPerUnit() * (width / old.width);
  return engine::Sprite::create(texture, rect, pivot, pixelsPerUnit);
}

}  // namespace com::quillbeam::WrenLib::Extensions::SpriteExts
