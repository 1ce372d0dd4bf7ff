/*
 * Looks up named properties, reporting a missing name as an empty result so that callers choose
 * their own default.
 */
#include "engine/render/MaterialProperties.hpp"

#include "engine/render/Texture2D.hpp"

namespace engine {

namespace {
// Returns a copy of the value, so the result outlives later changes to the map.
template <class M>
auto find(const M& m, const std::string& name) -> std::optional<typename M::mapped_type> {
  auto it = m.find(name);
  if (it == m.end()) return std::nullopt;
  return it->second;
}
}  // namespace

std::optional<Color> MaterialProperties::color(const std::string& name) const {
  return find(colors, name);
}
std::optional<float> MaterialProperties::floatValue(const std::string& name) const {
  return find(floats, name);
}
std::optional<Vector4> MaterialProperties::vector(const std::string& name) const {
  return find(vectors, name);
}
// Points into the map, avoiding a copy of the slot; don't keep it past clear() or removal of the
// entry.
const TextureSlot* MaterialProperties::texture(const std::string& name) const {
  auto it = textures.find(name);
  return it == textures.end() ? nullptr : &it->second;
}

}  // namespace engine
