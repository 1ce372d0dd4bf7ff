/*
 * Resolves the wind properties into a WindSettings, then turns a vertex colour and a time into a
 * local offset. Neither function keeps state, so one resolved WindSettings can serve many
 * vertices.
 */
#include "engine/render/WindSway.hpp"

#include <cmath>
#include <numbers>

#include "engine/render/Material.hpp"

namespace engine {

WindSettings WindSettings::of(const Material* material, const MaterialPropertyBlock* block) {
  const MaterialProperties* mp = material ? &material->properties() : nullptr;
  const MaterialProperties* bp = block && !block->isEmpty() ? &block->properties() : nullptr;
  auto number = [&](const char* name) {
    // The block is tried for each property separately, so a block holding just one of them leaves
    // the others to the material. A name found in neither gives 0.
    if (bp)
      if (auto v = bp->floatValue(name)) return *v;
    if (mp)
      if (auto v = mp->floatValue(name)) return *v;
    return 0.0f;
  };
  WindSettings w;
  w.speed = number("_speed");
  w.constantStrength = number("_constantStrength");
  w.sideWave = number("_sideWave");
  w.amplitude = number("_amplitude");
  std::optional<Vector4> dir;
  if (bp) dir = bp->vector("_windDirection");
  if (!dir && mp) dir = mp->vector("_windDirection");
  if (dir) w.direction = Vector2{dir->x, dir->y};
  return w;
}

Vector2 windSwayOffset(Color32 code, const WindSettings& wind, float time) {
  if (code.r == 0) return Vector2{0, 0};
  const float weight = static_cast<float>(code.r) / 255.0f;
  const float across = static_cast<float>(code.g) / 255.0f;
  const float shift = static_cast<float>(code.b) / 255.0f;
  constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
  // With constantStrength 1 the swing runs from 0 to 2 and the vertex never crosses its rest
  // position; with 0 it runs from -1 to 1.
  const float swing =
      wind.constantStrength + std::sin(wind.speed * time + kTwoPi * (wind.sideWave * across + shift));
  const float reach = weight * wind.amplitude * 0.1f * swing;
  return Vector2{wind.direction.x * reach, wind.direction.y * reach};
}

}  // namespace engine
