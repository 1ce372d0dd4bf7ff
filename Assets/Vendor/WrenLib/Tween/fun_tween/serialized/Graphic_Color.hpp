// Graphic_Color: Tweens a UI graphic's colour.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "engine/ui/Graphic.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// Animates the colour as one value, alpha included; Graphic_ColorAlpha is the variant that leaves
// the other channels alone.
class Graphic_Color : public SerializedTweener<engine::Color, engine::Handle<engine::Graphic>> {
 public:
  // Both ends start as white, so an unedited tweener turns the graphic white instead of keeping
  // its colour.
  Graphic_Color()
      : SerializedTweener(Defaults::color, Defaults::color, TweenOps::color, SerializedTweenerOps::Add::color,
                          SerializedTweenerOps::Extract::graphicColor, TweenMutators::graphicColor) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
