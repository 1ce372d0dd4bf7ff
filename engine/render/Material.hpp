#pragma once
// A material: a shader and the values of its named properties.
//
// Materials are shared objects (std::shared_ptr): renderers that hold the same material draw alike and batch
// together. Copying makes a new material (its own instance id) with the same shader and values.
// "_Color" and "_MainTex" are the main colour and texture.
//
// In data: {"kind": "asset", "type": "Material", "shader": "Sprites/TwoColorTint",
//           "colors": [{"name": "_Color", "value": [1, 0, 0, 1]}], "floats": [{"name": "_Cutoff", "value":
//           0.5}], "textures": [{"name": "_MainTex", "texture": {"asset": "Textures/a.png"}}], "renderQueue":
//           3000}
// An unknown shader name is reported and the default sprite shader is used.
#include <memory>
#include <set>
#include <string>

#include "engine/data/DataAsset.hpp"
#include "engine/render/MaterialProperties.hpp"
#include "engine/render/Shader.hpp"

namespace engine {

class Material : public DataAsset, public std::enable_shared_from_this<Material> {
 public:
  // nullptr takes the default sprite shader.
  explicit Material(std::shared_ptr<Shader> shader = nullptr);
  // A copy: same shader, properties, keywords and render queue; a new object.
  Material(const Material& source);
  Material& operator=(const Material&) = delete;
  static std::shared_ptr<Material> copyOf(const Material& source) {
    return std::make_shared<Material>(source);
  }

  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void setShader(std::shared_ptr<Shader> shader);

  // "_Color"; white when unset.
  Color color() const;
  void setColor(Color c) { setColor("_Color", c); }
  // "_MainTex".
  std::shared_ptr<Texture2D> mainTexture() const;
  void setMainTexture(std::shared_ptr<Texture2D> t) { setTexture("_MainTex", std::move(t)); }
  Vector2 mainTextureOffset() const { return getTextureOffset("_MainTex"); }
  void setMainTextureOffset(Vector2 o) { setTextureOffset("_MainTex", o); }
  Vector2 mainTextureScale() const { return getTextureScale("_MainTex"); }
  void setMainTextureScale(Vector2 s) { setTextureScale("_MainTex", s); }

  bool hasProperty(const std::string& name) const;
  void setColor(const std::string& name, Color c);
  Color getColor(const std::string& name) const;  // clear (0, 0, 0, 0) when unset
  void setFloat(const std::string& name, float v);
  float getFloat(const std::string& name) const;  // 0 when unset
  void setInt(const std::string& name, int v) { setFloat(name, static_cast<float>(v)); }
  int getInt(const std::string& name) const { return static_cast<int>(getFloat(name)); }
  void setVector(const std::string& name, Vector4 v);
  Vector4 getVector(const std::string& name) const;
  void setTexture(const std::string& name, std::shared_ptr<Texture2D> t);
  std::shared_ptr<Texture2D> getTexture(const std::string& name) const;
  void setTextureOffset(const std::string& name, Vector2 offset);
  Vector2 getTextureOffset(const std::string& name) const;
  void setTextureScale(const std::string& name, Vector2 scale);
  Vector2 getTextureScale(const std::string& name) const;

  void enableKeyword(const std::string& k) { keywords_.insert(k), ++version_; }
  void disableKeyword(const std::string& k) { keywords_.erase(k), ++version_; }
  bool isKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }

  int renderQueue = 3000;

  void fields(FieldVisitor& v) override;

  const MaterialProperties& properties() const { return props_; }
  // Bumped by every change (caches derived from the material compare it).
  std::uint64_t version() const { return version_; }

 private:
  std::shared_ptr<Shader> shader_;
  MaterialProperties props_;
  std::set<std::string> keywords_;
  std::uint64_t version_ = 1;
};

// Per-renderer overrides of material properties, without making a material of its own.
class MaterialPropertyBlock {
 public:
  void setColor(const std::string& name, Color c) { props_.colors[name] = c; }
  Color getColor(const std::string& name) const { return props_.color(name).value_or(Color{}); }
  void setFloat(const std::string& name, float v) { props_.floats[name] = v; }
  float getFloat(const std::string& name) const { return props_.floatValue(name).value_or(0.0f); }
  void setVector(const std::string& name, Vector4 v) { props_.vectors[name] = v; }
  Vector4 getVector(const std::string& name) const { return props_.vector(name).value_or(Vector4{}); }
  void setTexture(const std::string& name, std::shared_ptr<Texture2D> t);
  std::shared_ptr<Texture2D> getTexture(const std::string& name) const;
  bool isEmpty() const { return props_.empty(); }
  void clear() { props_.clear(); }
  const MaterialProperties& properties() const { return props_; }

 private:
  MaterialProperties props_;
};

}  // namespace engine
