/*
 * Remembers the material and its starting offset once in awake, then has update write an offset
 * computed from the accumulated time.
 */
#include "Assets/Code/Decorations/TextureOffsetAnimation.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Renderer.hpp"

namespace Assets::Code {

void TextureOffsetAnimation::awake() {
  if (auto* r = getComponent<engine::Renderer>()) material_ = r->material();
  if (material_) start_ = material_->mainTextureOffset();
}

void TextureOffsetAnimation::update() {
  if (!material_) return;
  elapsed_ += engine().time().deltaTime();
  // With a duration of 2, 5 elapsed seconds leave a remainder of 1, so t is 0.5; a duration of
  // zero or less holds endValue.
  const float t = duration > 0 ? std::fmod(elapsed_, duration) / duration : 1.0f;
  material_->setMainTextureOffset(start_ + (endValue - start_) * t);
}

void TextureOffsetAnimation::fields(engine::FieldVisitor& v) {
  v.field("endValue", endValue);
  v.field("duration", duration);
}

}  // namespace Assets::Code
