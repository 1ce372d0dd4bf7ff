// Transform_LocalPosition: Tweens a transform's local position.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenerWithTransformTarget.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// Values are relative to the parent transform, so the target still follows its parent while the
// tween runs.
class Transform_LocalPosition : public SerializedTweenerWithTransformTarget<engine::Vector3> {
 public:
  // Extractor and setter both use the local position; mixing in the world version would make
  // offsets jump under a moved parent.
  Transform_LocalPosition()
      : SerializedTweenerWithTransformTarget(
            Defaults::vector3, Defaults::vector3, TweenOps::vector3, SerializedTweenerOps::Add::vector3,
            SerializedTweenerOps::Extract::localPosition, TweenMutators::localPosition) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
