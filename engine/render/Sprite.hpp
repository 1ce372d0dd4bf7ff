#pragma once
// A sprite: a rectangle of a texture with a pivot, a size in world units and an optional nine-slice border.
//
// World size = rect size / pixelsPerUnit; the pivot is the point of the rect placed at the renderer's
// origin. Coordinates are in texture pixels from the texture's bottom-left corner.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {

class Sprite : public Object, public std::enable_shared_from_this<Sprite> {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  // `pivot` is normalised (0..1 over the rect); `border` is left, bottom, right, top in pixels.
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {});
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {});

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  // The same as rect(): sprites here are never packed or trimmed.
  const Rect& textureRect() const { return rect_; }
  bool packed() const { return false; }
  // The pivot in pixels from the rect's bottom-left corner.
  Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  Vector2 normalizedPivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 border() const { return border_; }
  // Transparent pixels trimmed from each side (none here).
  Vector4 padding() const { return {}; }

  // Size in world units, and the bounds in the sprite's local space (pivot at the origin).
  Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  Rect localBounds() const;

  // UVs of the rect (xMin, yMin, xMax, yMax, bottom-left origin), and of the rect inside the border.
  Vector4 outerUV() const;
  Vector4 innerUV() const;

  // The sprite's mesh: local vertices in world units, triangles and UVs (one quad).
  std::vector<Vector2> vertices() const;
  std::vector<std::uint16_t> triangles() const { return {0, 1, 3, 1, 2, 3}; }
  std::vector<Vector2> uv() const;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Vector4 border_;
};

}  // namespace engine
