// Transform_LocalScale: Tweens a transform's local scale.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenerWithTransformTarget.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// Both authored values default to `Defaults::vector3`, the same default the position and angle
// tweeners use.
class Transform_LocalScale : public SerializedTweenerWithTransformTarget<engine::Vector3> {
 public:
  // Offsets to the scale are added, not multiplied: an offset of 1 on a scale of 2 gives 3.
  Transform_LocalScale()
      : SerializedTweenerWithTransformTarget(
            Defaults::vector3, Defaults::vector3, TweenOps::vector3, SerializedTweenerOps::Add::vector3,
            SerializedTweenerOps::Extract::localScale, TweenMutators::localScale) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
