#pragma once
// WrenFog: the fog of the game's own shaders, given to them through shader globals. A scene carries one;
// when it is enabled it sets the fog range ("_WREN_Fog_Min", "_WREN_Fog_Size") and two 100-pixel colour
// ramps ("_WREN_Fog_Gradient_Normal", "_WREN_Fog_Gradient_Multiply") and switches on the keyword that picks
// per-pixel or per-vertex fog; when it is disabled it takes them away again. At most one is in charge at a
// time: a second one that is enabled logs an error and disables itself.
//
// A player sets the fog once, at enabling. In editor mode (a developer setting, off by default) the fog is
// also refreshed every frame and a preview ramp of the combined colours is kept.

#include <array>
#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Gradient.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture2D.hpp"

namespace com::quillbeam::Shaders {

class WrenFog : public engine::Component {
 public:
  static constexpr const char* WREN_FOG_GRADIENT_NORMAL = "_WREN_Fog_Gradient_Normal";
  static constexpr const char* WREN_FOG_GRADIENT_MULTIPLY = "_WREN_Fog_Gradient_Multiply";
  static constexpr const char* WREN_FOG_MIN = "_WREN_Fog_Min";
  static constexpr const char* WREN_FOG_SIZE = "_WREN_Fog_Size";
  static constexpr const char* WREN_FOG_VERTEX_KEYWORD = "WREN_FOG_VERTEX";
  static constexpr const char* WREN_FOG_PIXEL_KEYWORD = "WREN_FOG_PIXEL";

  // One ramp: a 100 x 1 RGBA texture, clamped at its edges, and the colours written to it.
  class GradientTexture {
   public:
    static constexpr int TEXTURE_SIZE = 100;

    GradientTexture();

    std::shared_ptr<engine::Texture2D> texture;
    std::array<engine::Color, TEXTURE_SIZE> colors{};

    // Pixel i is the gradient at i / 99: the first pixel is its start, the last its end.
    void fillTexture(const engine::Gradient& gradient);
    void fillTexture(engine::Color color);
    // Writes the colours into the texture and uploads it.
    void applyTexture();
  };

  // Editor settings.
  float min = 0.0f;     // start of the fog range
  float max = 1200.0f;  // end of the fog range
  bool useNormal = true;
  engine::Gradient normal;
  bool useMultiply = true;
  engine::Gradient multiply;
  bool forceRed = false;     // fills the normal ramp with opaque red
  bool perPixelFog = false;  // per-pixel instead of per-vertex fog

  // While enabled and in charge.
  WrenLib::Functional::Option<std::shared_ptr<GradientTexture>> normalGTOpt;
  WrenLib::Functional::Option<std::shared_ptr<GradientTexture>> multiplyGTOpt;
  WrenLib::Functional::Option<std::shared_ptr<GradientTexture>> editorPreviewOpt;
  // Editor tooling only; never used by a player.
  engine::Handle<engine::MeshRenderer> editorPreviewMesh;

  // The fog in charge, if any.
  static engine::Handle<WrenFog> instance;
  // Editor mode: refresh every frame and keep the preview ramp. A developer setting, off by default.
  static inline bool editorMode = false;

  void setupKeywords() const;
  static void disableKeywords();
  void update(GradientTexture& normalGT, GradientTexture& multiplyGT);

  void onEnable() override;
  void onDisable() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace com::quillbeam::Shaders
