/*
 * Lists the members of two value structs for a field visitor, passing each one under its own name.
 */
#include "Assets/Code/Models/WorldPlayValues.hpp"

namespace Assets::Code::Models {

void WorldPlayerHp::fields(engine::FieldVisitor& v) {
  v.field("_hp", _hp);
  v.field("_maxHp", _maxHp);
}

void WorldBackgroundColors::fields(engine::FieldVisitor& v) {
  v.field("blackBackgroundColor", blackBackgroundColor);
  v.field("whiteBackgroundColor", whiteBackgroundColor);
}

}  // namespace Assets::Code::Models
