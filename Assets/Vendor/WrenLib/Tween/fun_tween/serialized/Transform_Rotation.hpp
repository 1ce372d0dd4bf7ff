// Transform_Rotation: tweens a transform's world rotation. The authored values are Euler angles in
// degrees; offsets (RelativeFromCreation) turn the target about its own axes.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenerWithTransformTarget.hpp"
#include "engine/core/Quaternion.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class Transform_Rotation : public SerializedTweenerWithTransformTarget<engine::Vector3, engine::Quaternion> {
 public:
  Transform_Rotation()
      : SerializedTweenerWithTransformTarget(Defaults::vector3, Defaults::vector3, TweenOps::quaternion,
                                             SerializedTweenerOps::Add::quaternion,
                                             SerializedTweenerOps::Extract::rotation) {}

  TweenMutator<engine::Quaternion, engine::Handle<engine::Transform>> mutator() override {
    return TweenMutators::rotation;
  }
  engine::Quaternion convert(const engine::Vector3& eulerDegrees) override {
    return engine::Quaternion::euler(eulerDegrees);
  }
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
