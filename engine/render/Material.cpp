#include "engine/render/Material.hpp"

#include "engine/render/Texture2D.hpp"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader)
    : shader_(shader ? std::move(shader) : Shader::defaultSprite()) {
  setName(shader_->name());
}

Material::Material(const Material& source)
    : Object(source.name()),
      std::enable_shared_from_this<Material>(),
      renderQueue(source.renderQueue),
      shader_(source.shader_),
      props_(source.props_),
      keywords_(source.keywords_) {}

void Material::setShader(std::shared_ptr<Shader> shader) {
  shader_ = shader ? std::move(shader) : Shader::defaultSprite();
  ++version_;
}

Color Material::color() const {
  return props_.color("_Color").value_or(Color::white());
}

std::shared_ptr<Texture2D> Material::mainTexture() const {
  return getTexture("_MainTex");
}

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
  props_.textures[name].texture = std::move(t);
  ++version_;
}
std::shared_ptr<Texture2D> Material::getTexture(const std::string& name) const {
  const TextureSlot* s = props_.texture(name);
  return s ? s->texture : nullptr;
}
void Material::setTextureOffset(const std::string& name, Vector2 offset) {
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

void MaterialPropertyBlock::setTexture(const std::string& name, std::shared_ptr<Texture2D> t) {
  props_.textures[name].texture = std::move(t);
}
std::shared_ptr<Texture2D> MaterialPropertyBlock::getTexture(const std::string& name) const {
  const TextureSlot* s = props_.texture(name);
  return s ? s->texture : nullptr;
}

}  // namespace engine
