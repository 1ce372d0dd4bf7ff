#pragma once
// The sprite field of a component that shows one (the sprite renderer, the UI image).

#include <memory>
#include <string_view>

#include "engine/core/FieldVisitor.hpp"

namespace engine {

class Object;
class Sprite;

// "sprite", then "spriteSheet" and "spriteName": in data, a sheet and a name pick a sprite of the sheet
// instead (read only; never written). A name the sheet lacks is logged against `context` under `owner` (the
// component's type name) and keeps the sprite read before.
void spriteField(FieldVisitor& v, std::shared_ptr<Sprite>& sprite, std::string_view owner,
                 const Object& context);

}  // namespace engine
