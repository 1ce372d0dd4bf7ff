/*
 * Reads a texture and a list of entries, then cuts one named sprite from each valid entry; lookups
 * go through the built sprites, not the entries.
 */
#include "engine/render/SpriteSheet.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/AssetField.hpp"

namespace engine {

void SpriteSheet::Entry::fields(FieldVisitor& v) {
  v.field("name", name);
  v.field("rect", rect);
  v.field("pivot", pivot);
  v.field("pixelsPerUnit", pixelsPerUnit);
  v.field("border", border);
}

// With duplicate names the first in the list wins.
std::shared_ptr<Sprite> SpriteSheet::sprite(const std::string& name) const {
  for (const auto& s : sprites_)
    if (s->name() == name) return s;
  return nullptr;
}

void SpriteSheet::fields(FieldVisitor& v) {
  assetField(v, "texture", texture_);
  v.field("sprites", entries_);
  if (v.reading()) build();
}

void SpriteSheet::build() {
  // Sprites handed out before a re-read live on with their holders and keep the old cut.
  sprites_.clear();
  if (!texture_) {
    if (!entries_.empty()) Log::error("SpriteSheet: no texture", this);
    return;
  }
  for (const Entry& e : entries_) {
    // The Sprite constructor throws on a bad rect or scale; catching inside the loop loses only
    // that entry.
    try {
      auto s = Sprite::create(texture_, e.rect, e.pivot, e.pixelsPerUnit, e.border);
      s->setName(e.name);
      sprites_.push_back(std::move(s));
    } catch (const std::exception& ex) {
      Log::error("SpriteSheet: sprite \"" + e.name + "\": " + ex.what(), this);
    }
  }
}

}  // namespace engine
