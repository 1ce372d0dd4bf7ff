// Shadow_EffectColor: Tweens a UI shadow effect's colour.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/TargetMutators.hpp"
#include "engine/ui/Shadow.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// Adds no state or overrides; all that sets it apart from other colour tweeners is the target type
// and the functions its constructor passes on.
class Shadow_EffectColor : public SerializedTweener<engine::Color, engine::Handle<engine::Shadow>> {
 public:
  // The extractor and the setter must stay a pair: both work on `effectColor`, so relative values
  // build on the same property that is written.
  Shadow_EffectColor()
      : SerializedTweener(Defaults::color, Defaults::color, TweenOps::color, SerializedTweenerOps::Add::color,
                          SerializedTweenerOps::Extract::shadowEffectColor,
                          TargetMutators::shadowEffectColor) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
