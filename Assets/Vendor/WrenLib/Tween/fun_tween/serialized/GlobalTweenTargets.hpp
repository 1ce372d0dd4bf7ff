// GlobalTweenTargets: a data asset without fields that stands as the target of tweens of scene-wide
// settings. Its mutators ignore the target and write the global fog.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutator.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class GlobalTweenTargets : public engine::DataAsset {
 public:
  using Target = engine::Handle<GlobalTweenTargets>;
  static const TweenMutator<engine::Color, Target> globalFogColor;
  static const TweenMutator<float, Target> globalFogDensity;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
