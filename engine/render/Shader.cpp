/*
 * Holds two process-wide tables: shaders by name, and the global values and keywords. Both are
 * built on first use inside a function, so code running during static initialisation can already
 * call them. Reads go through one lookup that leaves the tables unchanged, and resetGlobals
 * empties the globals but keeps the shaders.
 */
#include "engine/render/Shader.hpp"

#include "engine/core/ResetRegistry.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {

namespace {
// The built-in names are entered once, before the first find or define sees the table; names added
// by define then live beside them until the program ends.
std::map<std::string, std::shared_ptr<Shader>>& shaders() {
  static std::map<std::string, std::shared_ptr<Shader>> all = [] {
    std::map<std::string, std::shared_ptr<Shader>> m;
    for (const char* n : {"Sprites/Default", "UI/Default", "Unlit/Transparent", "Particles/Default"}) {
      m.emplace(n, std::make_shared<Shader>(n, ShaderKind::Sprite));
    }
    m.emplace("Sprites/TwoColorTint",
              std::make_shared<Shader>("Sprites/TwoColorTint", ShaderKind::TwoColorTint));
    m.emplace("Sprites/Windy", std::make_shared<Shader>("Sprites/Windy", ShaderKind::Windy));
    for (const char* n : {"Sprites/Cutout", "Unlit/Transparent Cutout"})
      m.emplace(n, std::make_shared<Shader>(n, ShaderKind::AlphaCutoff));
    return m;
  }();
  return all;
}

struct Globals {
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, Vector4> vectors;
  std::map<std::string, std::shared_ptr<Texture2D>> textures;
  std::set<std::string> keywords;
};
Globals& globals() {
  // A static initialiser runs once, so resetGlobals is joined to the registry on the first use of
  // the globals and not on later calls.
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&Shader::resetGlobals);
  static Globals g;
  return g;
}

// A missing name gives a value-initialised result, 0 for a float and nullptr for a pointer. Using
// find instead of operator[] keeps a mere read from adding an entry.
template <class M>
typename M::mapped_type lookup(const M& m, const std::string& name) {
  auto it = m.find(name);
  return it == m.end() ? typename M::mapped_type{} : it->second;
}
}  // namespace

std::shared_ptr<Shader> Shader::find(const std::string& name) {
  return lookup(shaders(), name);
}

std::shared_ptr<Shader> Shader::define(const std::string& name, ShaderKind kind) {
  auto& all = shaders();
  auto it = all.find(name);
  // The first definition wins and the kind passed in is ignored: defining "UI/Default" as Windy
  // returns the existing Sprite shader.
  if (it != all.end()) return it->second;
  return all.emplace(name, std::make_shared<Shader>(name, kind)).first->second;
}

std::shared_ptr<Shader> Shader::defaultSprite() {
  return find("Sprites/Default");
}

void Shader::setGlobalFloat(const std::string& name, float value) {
  globals().floats[name] = value;
}
float Shader::getGlobalFloat(const std::string& name) {
  return lookup(globals().floats, name);
}
void Shader::setGlobalColor(const std::string& name, Color value) {
  globals().colors[name] = value;
}
Color Shader::getGlobalColor(const std::string& name) {
  return lookup(globals().colors, name);
}
void Shader::setGlobalVector(const std::string& name, Vector4 value) {
  globals().vectors[name] = value;
}
Vector4 Shader::getGlobalVector(const std::string& name) {
  return lookup(globals().vectors, name);
}
void Shader::setGlobalTexture(const std::string& name, std::shared_ptr<Texture2D> texture) {
  if (texture)
    globals().textures[name] = std::move(texture);
  else
    globals().textures.erase(name);
}
std::shared_ptr<Texture2D> Shader::getGlobalTexture(const std::string& name) {
  return lookup(globals().textures, name);
}
void Shader::enableKeyword(const std::string& keyword) {
  // Keywords form a set, not a count: enabling one twice and disabling it once leaves it off.
  globals().keywords.insert(keyword);
}
void Shader::disableKeyword(const std::string& keyword) {
  globals().keywords.erase(keyword);
}
bool Shader::isKeywordEnabled(const std::string& keyword) {
  return globals().keywords.count(keyword) != 0;
}
void Shader::resetGlobals() {
  // Assigning a fresh table also drops its references to textures, which are freed if nobody else
  // holds them.
  globals() = Globals{};
}

}  // namespace engine
