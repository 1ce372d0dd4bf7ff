// SpriteExts: giving a sprite holder a new sprite over a whole texture that keeps the old sprite's world
// width and relative pivot.
#pragma once

#include <functional>
#include <memory>

#include "Assets/Vendor/WrenLib/Extensions/StageObjectExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Image.hpp"

namespace com::quillbeam::WrenLib::Extensions::SpriteExts {

// The sprite that replaces `current` (absent or destroyed: a centred sprite at 100 pixels per unit).
std::shared_ptr<engine::Sprite> replacementSprite(const std::shared_ptr<engine::Sprite>& current,
                                                  const std::shared_ptr<engine::Texture2D>& texture);

// Gives the holder a new sprite over the whole texture through its getter and setter.
template <class Holder, class GetSprite, class SetSprite>
void replaceSpriteTexture(Holder& a, const std::shared_ptr<engine::Texture2D>& texture, GetSprite&& getSprite,
                          SetSprite&& setSprite) {
  std::shared_ptr<engine::Sprite> current = std::invoke(getSprite, a);
  std::invoke(setSprite, a, replacementSprite(current, texture));
}

inline void replaceSpriteTexture(engine::SpriteRenderer& renderer,
                                 const std::shared_ptr<engine::Texture2D>& texture) {
  replaceSpriteTexture(
      renderer, texture, [](engine::SpriteRenderer& r) { return r.sprite(); },
      [](engine::SpriteRenderer& r, std::shared_ptr<engine::Sprite> s) { r.setSprite(std::move(s)); });
}

inline void replaceSpriteTexture(engine::Image& image, const std::shared_ptr<engine::Texture2D>& texture) {
  replaceSpriteTexture(
      image, texture, [](engine::Image& i) { return i.sprite(); },
      [](engine::Image& i, std::shared_ptr<engine::Sprite> s) { i.setSprite(std::move(s)); });
}

}  // namespace com::quillbeam::WrenLib::Extensions::SpriteExts
