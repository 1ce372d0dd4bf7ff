#pragma once
// Named shader properties: colours, floats, vectors, textures with offset and scale. The storage shared by
// materials and per-renderer property blocks.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector4.hpp"

namespace engine {

class Texture2D;

struct TextureSlot {
  std::shared_ptr<Texture2D> texture;
  Vector2 offset{0, 0};
  Vector2 scale{1, 1};
};

struct MaterialProperties {
  std::map<std::string, Color> colors;
  std::map<std::string, float> floats;
  std::map<std::string, Vector4> vectors;
  std::map<std::string, TextureSlot> textures;

  std::optional<Color> color(const std::string& name) const;
  std::optional<float> floatValue(const std::string& name) const;
  std::optional<Vector4> vector(const std::string& name) const;
  const TextureSlot* texture(const std::string& name) const;
  bool empty() const { return colors.empty() && floats.empty() && vectors.empty() && textures.empty(); }
  void clear() { *this = MaterialProperties{}; }
};

}  // namespace engine
