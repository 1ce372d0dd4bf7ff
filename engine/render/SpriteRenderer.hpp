#pragma once
// Draws a sprite at its object's transform: simple (the sprite's own size) or sliced (nine-slice to `size`
// using the sprite's border), tinted by `color`, optionally mirrored about the pivot.
//
// In data the sprite is {"asset": "Textures/x.png"} (the whole picture, 100 pixels per unit), or a sprite
// of a sheet: "spriteSheet": {"asset": "Sheets/cars.json"}, "spriteName": "body".
#include <memory>

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

  Color color{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;
  // Tiled draws as sliced: the border is kept and the centre stretched.
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // World size for sliced drawing.
  Vector2 size{1, 1};

  void render(RenderContext& ctx) override;
  void fields(FieldVisitor& v) override;

 private:
  std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
