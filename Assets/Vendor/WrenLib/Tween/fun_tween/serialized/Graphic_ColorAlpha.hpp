// Graphic_ColorAlpha: Tweens only the alpha of a UI graphic's colour.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "engine/ui/Graphic.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// The tweened value is a plain float, so it uses the float operations; only the extractor and
// mutator know that it lives inside a colour.
class Graphic_ColorAlpha : public SerializedTweener<float, engine::Handle<engine::Graphic>> {
 public:
  // Defaults to 1 at both ends, unlike the 0 of CanvasGroup_Alpha, so an unedited tweener keeps
  // alpha at 1.
  Graphic_ColorAlpha()
      : SerializedTweener(Defaults::alpha, Defaults::alpha, TweenOps::float_,
                          SerializedTweenerOps::Add::float_, SerializedTweenerOps::Extract::graphicColorAlpha,
                          TweenMutators::graphicColorAlpha) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
