#pragma once
// Registers the small engine-side components by name (UI scaling and held-pointer flags, the mud splatter
// data, the physics-step bar, the terrain vertex-colour tweener).

namespace Assets::Code {

void registerEngineSideTypes();

}  // namespace Assets::Code
