/*
 * Checks a texture rect once, at construction, then derives geometry and texture coordinates from
 * it on request. Bounds are the rect's size over pixels per unit, shifted by the pivot. vertices()
 * and uv() list the corners in the same order, so one set of indices from triangles() serves both.
 * A placeholder texture switches the UVs to the whole picture.
 */
#include "engine/render/Sprite.hpp"

#include <stdexcept>

#include "engine/render/PicturePlaceholder.hpp"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {
  if (!texture_) throw std::invalid_argument("a sprite needs a texture");
  // Written as a negated test so that NaN is refused too; size() divides by this value.
  if (!(pixelsPerUnit_ > 0.0f)) throw std::invalid_argument("a sprite's pixels per unit must be above 0");
  // A placeholder stands in for a texture of another size: it is drawn over the whole rect.
  if (rect_.width <= 0 || rect_.height <= 0 || rect_.x < 0 || rect_.y < 0 ||
      (!isPicturePlaceholder(*texture_) && (rect_.xMax() > static_cast<float>(texture_->width()) + 1e-3f ||
                                            rect_.yMax() > static_cast<float>(texture_->height()) + 1e-3f))) {
    throw std::invalid_argument("sprite rect " + toString(rect_) + " is outside its texture of " +
                                std::to_string(texture_->width()) + "x" + std::to_string(texture_->height()));
  }
  // Only a default: SpriteSheet::build() replaces it with the entry's name.
  setName(texture_->name());
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

// A 64 by 32 rect at 100 pixels per unit with a centred pivot gives a 0.64 by 0.32 box starting at
// (-0.32, -0.16).
Rect Sprite::localBounds() const {
  Vector2 s = size();
  return Rect(-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y);
}

Vector4 Sprite::outerUV() const {
  if (isPicturePlaceholder(*texture_)) return {0, 0, 1, 1};
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  return {rect_.x / w, rect_.y / h, rect_.xMax() / w, rect_.yMax() / h};
}

Vector4 Sprite::innerUV() const {
  // With inner equal to outer, the border bands of a sliced draw have no texture extent and the
  // centre shows the whole picture.
  if (isPicturePlaceholder(*texture_)) return {0, 0, 1, 1};
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  return {(rect_.x + border_.x) / w, (rect_.y + border_.y) / h, (rect_.xMax() - border_.z) / w,
          (rect_.yMax() - border_.w) / h};
}

std::vector<Vector2> Sprite::vertices() const {
  Rect b = localBounds();
  return {{b.xMin(), b.yMin()}, {b.xMin(), b.yMax()}, {b.xMax(), b.yMax()}, {b.xMax(), b.yMin()}};
}

std::vector<Vector2> Sprite::uv() const {
  Vector4 o = outerUV();
  return {{o.x, o.y}, {o.x, o.w}, {o.z, o.w}, {o.z, o.y}};
}

}  // namespace engine
