// Transform_LocalEulerAngles: Tweens a transform's local Euler angles (degrees) as a vector.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenerWithTransformTarget.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// Angles are handled as three plain numbers, without looking for the shorter way round: halfway
// between 350 and 10 lies 180, not 0.
class Transform_LocalEulerAngles : public SerializedTweenerWithTransformTarget<engine::Vector3> {
 public:
  // Offsets are added per axis with `Add::vector3`, in contrast to `Transform_Rotation`, which
  // multiplies quaternions.
  Transform_LocalEulerAngles()
      : SerializedTweenerWithTransformTarget(
            Defaults::vector3, Defaults::vector3, TweenOps::vector3, SerializedTweenerOps::Add::vector3,
            SerializedTweenerOps::Extract::localEulerAngles, TweenMutators::localEulerAngles) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
