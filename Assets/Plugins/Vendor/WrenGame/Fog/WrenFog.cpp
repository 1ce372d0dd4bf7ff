/*
 * Publishes a fog's range, two gradient textures and a shader keyword as global shader state for
 * the one active instance. onEnable() claims `instance`, then creates, binds and fills the
 * textures; onDisable() unbinds and releases them and gives the claim up. The textures stay bound
 * while their pixels are rewritten, so a refresh needs no new binding. Outside editor mode they
 * are filled once, at enable, and later changes to the fields show after the component is enabled
 * again.
 */
#include "Assets/Plugins/Vendor/WrenGame/Fog/WrenFog.hpp"

#include <fmt/format.h>

#include <vector>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/Shader.hpp"

namespace com::quillbeam::Shaders {

namespace F = WrenLib::Functional;

engine::Handle<WrenFog> WrenFog::instance;

namespace {
[[maybe_unused]] const bool registered = engine::registerComponentType<WrenFog>("WrenFog");
}

WrenFog::GradientTexture::GradientTexture()
    : texture(std::make_shared<engine::Texture2D>(TEXTURE_SIZE, 1, engine::TextureFormat::RGBA32, false)) {
  texture->wrapMode = engine::TextureWrapMode::Clamp;
}

void WrenFog::GradientTexture::fillTexture(const engine::Gradient& gradient) {
  // Dividing by the size less one puts the first texel at time 0 and the last at 1, so both ends
  // of the gradient are sampled.
  for (int i = 0; i < TEXTURE_SIZE; ++i)
    colors[static_cast<std::size_t>(i)] = gradient.evaluate(static_cast<float>(i) / (TEXTURE_SIZE - 1));
  applyTexture();
}

void WrenFog::GradientTexture::fillTexture(engine::Color color) {
  colors.fill(color);
  applyTexture();
}

void WrenFog::GradientTexture::applyTexture() {
  texture->setPixels(std::vector<engine::Color>(colors.begin(), colors.end()));
  texture->apply(false);
}

void WrenFog::setupKeywords() const {
  // Both keywords are cleared first, so that a change of `perPixelFog` does not leave the previous
  // one on beside the new one.
  disableKeywords();
  engine::Shader::enableKeyword(perPixelFog ? WREN_FOG_PIXEL_KEYWORD : WREN_FOG_VERTEX_KEYWORD);
}

void WrenFog::disableKeywords() {
  engine::Shader::disableKeyword(WREN_FOG_VERTEX_KEYWORD);
  engine::Shader::disableKeyword(WREN_FOG_PIXEL_KEYWORD);
}

void WrenFog::update(GradientTexture& normalGT, GradientTexture& multiplyGT) {
  engine::Shader::setGlobalFloat(WREN_FOG_MIN, min);
  // The range goes out as start and length: a min of 10 and a max of 60 are sent as 10 and 50.
  engine::Shader::setGlobalFloat(WREN_FOG_SIZE, max - min);

  // `forceRed` wins over the normal gradient and leaves the multiply texture alone. The clear fill
  // has alpha 0, which lets the multiply colour through unchanged in the preview below.
  if (forceRed)
    normalGT.fillTexture(engine::Color::red());
  else if (useNormal)
    normalGT.fillTexture(normal);
  else
    normalGT.fillTexture(engine::Color::clear());

  // Mid grey: doubled by the shaders it multiplies by 1.
  if (useMultiply)
    multiplyGT.fillTexture(multiply);
  else
    multiplyGT.fillTexture(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));

  if (editorMode) {
    // Created on first use and then reused until onDisable() drops it.
    if (editorPreviewOpt.isNone()) editorPreviewOpt = F::Option(std::make_shared<GradientTexture>());
    auto& preview = *editorPreviewOpt.get();
    for (std::size_t i = 0; i < preview.colors.size(); ++i) {
      const engine::Color n = normalGT.colors[i];
      // Lays the normal colour over the doubled multiply colour by the normal's alpha. With both
      // gradients off, grey 0.5 doubles to 1 and alpha 0 keeps it, so the preview is white.
      preview.colors[i] = engine::Color::lerp(multiplyGT.colors[i] * 2.0f, n, n.a);
    }
    preview.applyTexture();
  }
}

void WrenFog::onEnable() {
  if (WrenFog* other = instance.get(); other != nullptr && other != this) {
    WrenLib::Logger::ILogExts::error(
        WrenLib::Logger::Log::d(),
        fmt::format("Multiple {0} instances can not be active. Behaviour disabled automatically.", "WrenFog"),
        F::Option(engine::Handle<engine::Object>(this)));
    setEnabled(false);
    return;
  }
  instance = engine::Handle<WrenFog>(this);
  auto normalGT = std::make_shared<GradientTexture>();
  auto multiplyGT = std::make_shared<GradientTexture>();
  engine::Shader::setGlobalTexture(WREN_FOG_GRADIENT_NORMAL, normalGT->texture);
  engine::Shader::setGlobalTexture(WREN_FOG_GRADIENT_MULTIPLY, multiplyGT->texture);
  setupKeywords();
  normalGTOpt = F::Option(normalGT);
  multiplyGTOpt = F::Option(multiplyGT);
  update(*normalGT, *multiplyGT);
}

void WrenFog::onDisable() {
  // A duplicate turned away by onEnable() never held `instance`, and must not clear the globals
  // that the active component still uses.
  if (instance.get() != this) return;
  instance = engine::Handle<WrenFog>();
  disableKeywords();
  engine::Shader::setGlobalTexture(WREN_FOG_GRADIENT_NORMAL, nullptr);
  engine::Shader::setGlobalTexture(WREN_FOG_GRADIENT_MULTIPLY, nullptr);
  // The textures go with their last owner: the shader globals no longer hold them.
  normalGTOpt = F::Option<std::shared_ptr<GradientTexture>>();
  multiplyGTOpt = F::Option<std::shared_ptr<GradientTexture>>();
  editorPreviewOpt = F::Option<std::shared_ptr<GradientTexture>>();
}

void WrenFog::update() {
  // Both textures exist from onEnable() to onDisable(); without them there is nothing to refresh.
  if (!editorMode || normalGTOpt.isNone() || multiplyGTOpt.isNone()) return;
  setupKeywords();
  update(*normalGTOpt.get(), *multiplyGTOpt.get());
}

// The textures and `instance` are not stored, as onEnable() sets them up anew. Both gradients are
// stored even while their flags are off.
void WrenFog::fields(engine::FieldVisitor& v) {
  v.field("min", min);
  v.field("max", max);
  v.field("useNormal", useNormal);
  v.field("normal", normal);
  v.field("useMultiply", useMultiply);
  v.field("multiply", multiply);
  v.field("forceRed", forceRed);
  v.field("perPixelFog", perPixelFog);
  v.field("editorPreviewMesh", editorPreviewMesh);
}

}  // namespace com::quillbeam::Shaders
