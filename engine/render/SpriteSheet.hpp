#pragma once
// Named sprites cut from one texture, as a data file:
//   {"kind": "asset", "type": "SpriteSheet", "texture": {"asset": "Textures/cars.png"},
//    "sprites": [{"name": "body", "rect": [0, 0, 64, 32], "pivot": [0.5, 0.5], "pixelsPerUnit": 100,
//                 "border": [0, 0, 0, 0]}]}
// Rects are in texture pixels from the bottom-left corner. A sprite rect outside the texture is reported
// (logged) and that sprite left out.
#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataAsset.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

class SpriteSheet : public DataAsset {
 public:
  struct Entry {
    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    Vector4 border;
    void fields(FieldVisitor& v);
  };

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // The sprite of that name, or nullptr.
  std::shared_ptr<Sprite> sprite(const std::string& name) const;
  const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }

  void fields(FieldVisitor& v) override;

 private:
  void build();
  std::shared_ptr<Texture2D> texture_;
  std::vector<Entry> entries_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
