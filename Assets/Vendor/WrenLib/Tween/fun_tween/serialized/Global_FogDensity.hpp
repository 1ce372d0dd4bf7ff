// Global_FogDensity: Tweens the global fog density; the target is a GlobalTweenTargets asset.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/GlobalTweenTargets.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// The target handle only satisfies the tweener's type, since the mutator ignores it and writes the
// shared fog density.
class Global_FogDensity : public SerializedTweener<float, engine::Handle<GlobalTweenTargets>> {
 public:
  // Both ends default to 0, not to GlobalFog's initial density of 0.01, so an unedited tweener
  // sets the density to 0.
  Global_FogDensity()
      : SerializedTweener(Defaults::float_, Defaults::float_, TweenOps::float_,
                          SerializedTweenerOps::Add::float_, SerializedTweenerOps::Extract::globalFogDensity,
                          GlobalTweenTargets::globalFogDensity) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
