/*
 * Stores a shader with named property values and converts them to and from their data form.
 * Setters write into the property maps and raise the version, which tells caches to refresh;
 * getters fall back to a default when a name is unset. The shader pointer falls back to the
 * default sprite shader wherever null is given, so the rest of the code dereferences it unchecked.
 */
#include "engine/render/Material.hpp"

#include <stdexcept>

#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader)
    : shader_(shader ? std::move(shader) : Shader::defaultSprite()) {
  // Reads the member, not the parameter, which may be null or already moved from.
  setName(shader_->name());
}

// The bases are built afresh rather than copied, so the copy has its own identity and shared
// ownership. Texture pointers are copied, so both materials refer to the same textures, and the
// version starts again at 1.
Material::Material(const Material& source)
    : DataAsset(),
      std::enable_shared_from_this<Material>(),
      renderQueue(source.renderQueue),
      shader_(source.shader_),
      props_(source.props_),
      keywords_(source.keywords_) {
  setName(source.name());
}

// Property values stay as they are when the shader changes.
void Material::setShader(std::shared_ptr<Shader> shader) {
  shader_ = shader ? std::move(shader) : Shader::defaultSprite();
  ++version_;
}

// Differs from getColor("_Color") when unset: white here, clear there.
Color Material::color() const {
  return props_.color("_Color").value_or(Color::white());
}

std::shared_ptr<Texture2D> Material::mainTexture() const {
  return getTexture("_MainTex");
}

// The four kinds are separate maps, so one name may exist in several of them. A texture name
// counts as soon as its offset or scale is set, even with no texture.
bool Material::hasProperty(const std::string& name) const {
  return props_.colors.count(name) || props_.floats.count(name) || props_.vectors.count(name) ||
         props_.textures.count(name);
}

void Material::setColor(const std::string& name, Color c) {
  props_.colors[name] = c;
  ++version_;
}
Color Material::getColor(const std::string& name) const {
  return props_.color(name).value_or(Color{});
}
// setInt stores through here too, so whole numbers are exact only up to 16777216 in magnitude.
void Material::setFloat(const std::string& name, float v) {
  props_.floats[name] = v;
  ++version_;
}
float Material::getFloat(const std::string& name) const {
  return props_.floatValue(name).value_or(0.0f);
}
void Material::setVector(const std::string& name, Vector4 v) {
  props_.vectors[name] = v;
  ++version_;
}
Vector4 Material::getVector(const std::string& name) const {
  return props_.vector(name).value_or(Vector4{});
}
void Material::setTexture(const std::string& name, std::shared_ptr<Texture2D> t) {
  // Only the texture is replaced; an offset and scale set earlier under this name are kept.
  props_.textures[name].texture = std::move(t);
  ++version_;
}
std::shared_ptr<Texture2D> Material::getTexture(const std::string& name) const {
  const TextureSlot* s = props_.texture(name);
  return s ? s->texture : nullptr;
}
void Material::setTextureOffset(const std::string& name, Vector2 offset) {
  // Creates the slot if needed, so the offset may be set before the texture; the scale then starts
  // at 1, 1.
  props_.textures[name].offset = offset;
  ++version_;
}
Vector2 Material::getTextureOffset(const std::string& name) const {
  const TextureSlot* s = props_.texture(name);
  return s ? s->offset : Vector2{0, 0};
}
void Material::setTextureScale(const std::string& name, Vector2 scale) {
  props_.textures[name].scale = scale;
  ++version_;
}
Vector2 Material::getTextureScale(const std::string& name) const {
  const TextureSlot* s = props_.texture(name);
  return s ? s->scale : Vector2{1, 1};
}

namespace {
// One map entry as a list element, since the data form holds properties as lists of named values.
struct NamedColor {
  std::string name;
  Color value;
  void fields(FieldVisitor& v) {
    v.field("name", name);
    v.field("value", value);
  }
};
struct NamedFloat {
  std::string name;
  float value = 0;
  void fields(FieldVisitor& v) {
    v.field("name", name);
    v.field("value", value);
  }
};
struct NamedTexture {
  std::string name;
  std::shared_ptr<Texture2D> texture;
  Vector2 offset{0, 0};
  Vector2 scale{1, 1};
  void fields(FieldVisitor& v) {
    v.field("name", name);
    assetField(v, "texture", texture);
    v.field("offset", offset);
    v.field("scale", scale);
  }
};
}  // namespace

// Serves both directions: the locals are filled from the current state, passed to the visitor, and
// copied back only when it is reading. The maps are ordered, so the lists come out sorted by name.
void Material::fields(FieldVisitor& v) {
  std::string shaderName = shader_->name();
  std::vector<NamedColor> colors;
  std::vector<NamedFloat> floats;
  std::vector<NamedTexture> textures;
  for (const auto& [n, c] : props_.colors) colors.push_back({n, c});
  for (const auto& [n, f] : props_.floats) floats.push_back({n, f});
  for (const auto& [n, t] : props_.textures) textures.push_back({n, t.texture, t.offset, t.scale});
  v.field("shader", shaderName);
  v.field("colors", colors);
  v.field("floats", floats);
  v.field("textures", textures);
  v.field("renderQueue", renderQueue);
  if (!v.reading()) return;
  auto found = Shader::find(shaderName);
  if (!found) Log::error("Material: unknown shader \"" + shaderName + "\"; using Sprites/Default", this);
  // A null result is passed on deliberately: setShader turns it into the default shader.
  setShader(found);
  props_.clear();
  // Loaded values replace the old ones rather than merging with them; if a name appears twice in a
  // list, the last entry wins.
  for (const auto& c : colors) props_.colors[c.name] = c.value;
  for (const auto& f : floats) props_.floats[f.name] = f.value;
  for (const auto& t : textures) props_.textures[t.name] = TextureSlot{t.texture, t.offset, t.scale};
  // The maps were written directly, bypassing the setters, so the version has to be raised here.
  ++version_;
}

// Keeps the slot's offset and scale; unlike a material, a block has no version to raise.
void MaterialPropertyBlock::setTexture(const std::string& name, std::shared_ptr<Texture2D> t) {
  props_.textures[name].texture = std::move(t);
}
std::shared_ptr<Texture2D> MaterialPropertyBlock::getTexture(const std::string& name) const {
  const TextureSlot* s = props_.texture(name);
  return s ? s->texture : nullptr;
}

}  // namespace engine
