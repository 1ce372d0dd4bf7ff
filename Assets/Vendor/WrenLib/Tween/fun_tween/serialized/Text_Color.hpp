// Text_Color: Tweens a UI text's colour.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "engine/ui/Text.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// Adds no state or overrides; the base is told what to tween by the target type and the
// constructor's arguments.
class Text_Color : public SerializedTweener<engine::Color, engine::Handle<engine::Text>> {
 public:
  // Both the extractor and the setter take a `Text` handle, matching the class's target type, so
  // the `Graphic` versions are not used.
  Text_Color()
      : SerializedTweener(Defaults::color, Defaults::color, TweenOps::color, SerializedTweenerOps::Add::color,
                          SerializedTweenerOps::Extract::textColor, TweenMutators::textColor) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
