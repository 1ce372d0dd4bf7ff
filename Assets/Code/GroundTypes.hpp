#pragma once
// Registers the level-ground component types by name (water, generated ground, bridges and ropes), for data.

namespace Assets::Code {

void registerGroundTypes();

}  // namespace Assets::Code
