#pragma once
// Shaders by name, and the shader globals.
//
// SDL's renderer runs no shader programs: a shader here names how the renderer combines a material's
// properties with the texture on the CPU (`ShaderKind`), and for the wind shader how it moves the vertices.
// Any other behaviour a shader name stands for (fog) is data the renderer keeps but does not draw. Globals
// are a stored table that materials' readers and tests consult.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Color.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Vector4.hpp"

namespace engine {

class Texture2D;

enum class ShaderKind {
  // Texture x vertex colour x "_Color".
  Sprite,
  // Two colours: "_Color" is laid over the texture (overlay blend, weighted by its alpha), then "_Color2"
  // multiplies it. A transparent "_Color" and a white "_Color2" leave the texture as it is.
  TwoColorTint,
  // Texture x "_Color", with the vertices swayed by the wind (`WindSway`): the vertex colours are sway
  // data, not colours.
  Windy,
  // Texture x vertex colour x "_Color", after the alpha cut-out at "_Cutoff" (0..1, 0.5 when unset).
  AlphaCutoff,
};

class Shader : public Object {
 public:
  Shader(std::string name, ShaderKind kind) : Object(name), kind_(kind) {}

  // A shader by name, or nullptr when no shader has that name. Built in: "Sprites/Default",
  // "Sprites/TwoColorTint", "Sprites/Windy", "Sprites/Cutout", "Unlit/Transparent Cutout", "UI/Default",
  // "Unlit/Transparent", "Particles/Default".
  static std::shared_ptr<Shader> find(const std::string& name);
  // Adds (or returns the existing) shader of that name.
  static std::shared_ptr<Shader> define(const std::string& name, ShaderKind kind);
  static std::shared_ptr<Shader> defaultSprite();

  ShaderKind kind() const { return kind_; }

  // Shader globals.
  static void setGlobalFloat(const std::string& name, float value);
  static float getGlobalFloat(const std::string& name);  // 0 when unset
  static void setGlobalColor(const std::string& name, Color value);
  static Color getGlobalColor(const std::string& name);  // clear when unset
  static void setGlobalVector(const std::string& name, Vector4 value);
  static Vector4 getGlobalVector(const std::string& name);
  // nullptr clears the slot.
  static void setGlobalTexture(const std::string& name, std::shared_ptr<Texture2D> texture);
  static std::shared_ptr<Texture2D> getGlobalTexture(const std::string& name);
  static void enableKeyword(const std::string& keyword);
  static void disableKeyword(const std::string& keyword);
  static bool isKeywordEnabled(const std::string& keyword);
  // Forgets every global (tests start from a clean table).
  static void resetGlobals();

 private:
  ShaderKind kind_;
};

}  // namespace engine
