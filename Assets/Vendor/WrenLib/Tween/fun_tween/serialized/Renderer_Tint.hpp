// Renderer_Tint: Tweens the main colour of a renderer's own materials.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "engine/render/Renderer.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// Binds the shared tweener to colours on renderer handles. The extractor reads only the first own
// material, or white when there is none, so RelativeFromCreation offsets start from that one
// colour even for a renderer with several materials.
class Renderer_Tint : public SerializedTweener<engine::Color, engine::Handle<engine::Renderer>> {
 public:
  Renderer_Tint()
      : SerializedTweener(Defaults::color, Defaults::color, TweenOps::color, SerializedTweenerOps::Add::color,
                          SerializedTweenerOps::Extract::rendererTint, TweenMutators::rendererTint) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
