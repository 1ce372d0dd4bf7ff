// SpriteRenderer_Color: Tweens a sprite renderer's colour.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// Adds no state or overrides of its own; the target type and the functions passed to the base make
// it a sprite tweener.
class SpriteRenderer_Color : public SerializedTweener<engine::Color, engine::Handle<engine::SpriteRenderer>> {
 public:
  // Extractor and setter must address the same property, the renderer's `color`; a mismatch would
  // start offsets from an unrelated value.
  SpriteRenderer_Color()
      : SerializedTweener(Defaults::color, Defaults::color, TweenOps::color, SerializedTweenerOps::Add::color,
                          SerializedTweenerOps::Extract::spriteRendererColor,
                          TweenMutators::spriteRendererColor) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
