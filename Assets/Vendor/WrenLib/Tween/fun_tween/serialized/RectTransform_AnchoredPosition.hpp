// RectTransform_AnchoredPosition: Tweens a UI rectangle's anchored position.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "engine/ui/RectTransform.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// Binds the shared tweener to two-dimensional positions of UI rectangles. The extractor and the
// mutator must address the same property, because RelativeFromCreation adds the authored offsets
// to what the extractor reads and writes the result through the mutator.
class RectTransform_AnchoredPosition
    : public SerializedTweener<engine::Vector2, engine::Handle<engine::RectTransform>> {
 public:
  RectTransform_AnchoredPosition()
      : SerializedTweener(Defaults::vector2, Defaults::vector2, TweenOps::vector2,
                          SerializedTweenerOps::Add::vector2, SerializedTweenerOps::Extract::anchoredPosition,
                          TweenMutators::anchoredPosition) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
