#pragma once
// Wind sway of the "Sprites/Windy" shader, done on the CPU before projection.
//
// A swayed mesh carries its sway data in its 8-bit vertex colours: R is the sway weight (0 at the root,
// 255 where it moves most), G the vertex's place across the sprite (0 left .. 255 right) and B a per-object
// shift, so neighbouring plants do not move in step. The material gives five properties: "_speed"
// (radians of phase per second), "_constantStrength" (a steady lean, in units of the gusting swing),
// "_sideWave" (how many waves run across the sprite), "_amplitude" (tenths of a local unit at full
// weight) and "_windDirection" (x, y; z and w ignored). A vertex moves, in the mesh's local space, by
//
//   direction * weight * amplitude * 0.1 * (constantStrength + sin(speed * time + 2 pi (sideWave * g + b)))
//
// with weight, g and b the channels scaled to 0..1 and time the engine's game time in seconds.
#include "engine/core/Color32.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {

class Material;
class MaterialPropertyBlock;

struct WindSettings {
  float speed = 0;
  float constantStrength = 0;
  float sideWave = 0;
  float amplitude = 0;
  Vector2 direction{0, 0};

  // The material's properties, the block's (when given) winning.
  static WindSettings of(const Material* material, const MaterialPropertyBlock* block);
};

// The local offset of a vertex with sway data `code` at game time `time` (seconds).
Vector2 windSwayOffset(Color32 code, const WindSettings& wind, float time);

}  // namespace engine
