/*
 * Switches a picture between its loading look and a decoded image, keeping the sprite, the colour,
 * the spinner and loaded_ in step.
 */
#include "Assets/Code/Screens/MoreGames/ImageFromWWW.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/ImageDecode.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"

namespace Assets::Code::Screens::MoreGames {

void ImageFromWWW::showLoading() {
  loaded_ = false;
  if (auto* i = image.get()) {
    i->setSprite(nullptr);
    i->setColor(loadingBackgroundColor);
  }
  if (auto* s = loadingSpinner.get()) s->sceneObject().setActive(true);
}

bool ImageFromWWW::show(std::span<const std::uint8_t> bytes, std::string& error) {
  auto pixels = engine::decodeImage(bytes, error);
  // Bytes that don't decode change nothing, so a picture that was loading keeps its spinner.
  if (!pixels) return false;
  // The size is read now because the next line moves the pixels into the texture.
  const auto w = static_cast<float>(pixels->width), h = static_cast<float>(pixels->height);
  auto texture = std::make_shared<engine::Texture2D>(std::move(*pixels));
  if (auto* i = image.get()) {
    i->setSprite(engine::Sprite::create(texture, engine::Rect(0, 0, w, h)));
    i->setColor({1, 1, 1, 1});
  }
  if (auto* s = loadingSpinner.get()) s->sceneObject().setActive(false);
  loaded_ = true;
  return true;
}

}  // namespace Assets::Code::Screens::MoreGames
