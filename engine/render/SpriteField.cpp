/*
 * Reads a component's sprite from a direct asset or, when a sheet is given, by looking a name up
 * in that sheet, whose sprite then wins.
 */
#include "engine/render/SpriteField.hpp"

#include <string>

#include "engine/log/Log.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteSheet.hpp"

namespace engine {

void spriteField(FieldVisitor& v, std::shared_ptr<Sprite>& sprite, std::string_view owner,
                 const Object& context) {
  assetField(v, "sprite", sprite);
  // Locals only: the component keeps the resolved sprite, not the sheet or name it came from.
  Handle<SpriteSheet> sheet;
  std::string spriteName;
  v.field("spriteSheet", sheet);
  v.field("spriteName", spriteName);
  if (!v.reading() || !sheet) return;
  if (auto s = sheet->sprite(spriteName)) {
    sprite = std::move(s);
  } else {
    Log::error(
        std::string(owner) + ": sprite sheet \"" + sheet->name() + "\" has no sprite \"" + spriteName + "\"",
        &context);
  }
}

}  // namespace engine
