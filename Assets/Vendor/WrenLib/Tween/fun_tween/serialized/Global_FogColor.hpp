// Global_FogColor: Tweens the global fog colour; the target is a GlobalTweenTargets asset.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/GlobalTweenTargets.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// The value type is a whole colour. Every instance writes the same process-wide fog, whichever
// asset is its target, so overlapping tweens overwrite each other.
class Global_FogColor : public SerializedTweener<engine::Color, engine::Handle<GlobalTweenTargets>> {
 public:
  // Start and end both default to white, so until they are edited the tween shows no change of
  // colour.
  Global_FogColor()
      : SerializedTweener(Defaults::color, Defaults::color, TweenOps::color, SerializedTweenerOps::Add::color,
                          SerializedTweenerOps::Extract::globalFogColor, GlobalTweenTargets::globalFogColor) {
  }
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
