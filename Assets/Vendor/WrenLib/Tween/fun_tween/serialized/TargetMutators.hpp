// TargetMutators: setters, in the manner of TweenMutators, for the targets of authored tweens that
// TweenMutators does not cover: the shadow effect's colour and the light's colour and intensity. Relative
// forms add to the current value.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutator.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Light.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Shadow;
}

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class TargetMutators {
 public:
  static const TweenMutator<engine::Color, engine::Handle<engine::Shadow>> shadowEffectColor;
  static const TweenMutator<engine::Color, engine::Handle<Light>> lightColor;
  static const TweenMutator<float, engine::Handle<Light>> lightIntensity;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
