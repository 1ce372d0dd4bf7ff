#pragma once
// Registers the level-ground component types by name (water, generated ground, bridges and ropes, block-level
// backgrounds and the bottom line), for data.

namespace Assets::Code {

void registerGroundTypes();

}  // namespace Assets::Code
