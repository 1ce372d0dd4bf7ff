// Light_Intensity: Tweens a light's intensity.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/TargetMutators.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// Binds the shared tweener to one float per light, leaving all the work to the base. In
// RelativeFromCreation, authored values 0 and 0.5 on a light whose intensity is 1.0 give a tween
// from 1.0 to 1.5.
class Light_Intensity : public SerializedTweener<float, engine::Handle<Light>> {
 public:
  Light_Intensity()
      : SerializedTweener(Defaults::float_, Defaults::float_, TweenOps::float_,
                          SerializedTweenerOps::Add::float_, SerializedTweenerOps::Extract::lightIntensity,
                          TargetMutators::lightIntensity) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
