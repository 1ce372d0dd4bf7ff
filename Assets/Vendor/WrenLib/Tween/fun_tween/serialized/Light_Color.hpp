// Light_Color: Tweens a light's colour.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/TargetMutators.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// Binds the shared tweener to colours on light handles and adds no behaviour of its own. The base
// reads each light through the extractor, interpolates with the colour operations and writes
// through the mutator, all chosen by the constructor.
class Light_Color : public SerializedTweener<engine::Color, engine::Handle<Light>> {
 public:
  Light_Color()
      : SerializedTweener(Defaults::color, Defaults::color, TweenOps::color, SerializedTweenerOps::Add::color,
                          SerializedTweenerOps::Extract::lightColor, TargetMutators::lightColor) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
