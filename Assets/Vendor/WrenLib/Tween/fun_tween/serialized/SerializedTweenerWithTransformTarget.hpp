// SerializedTweenerWithTransformTarget: an authored tweener of transforms.
//
//   SerializedTweenerWithTransformTarget<V>     stored and tweened values are V
//   SerializedTweenerWithTransformTarget<S, V>  stores S, tweens V
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

namespace serialized_detail {
// Puts the component's own transform into the first target slot.
template <class Tw>
void setOwnTransformAsTarget(Tw& t) {
  if (t._targets.empty()) t._targets.resize(1);
  t._targets[0] = engine::Handle<engine::Transform>(&t.transform());
}
}  // namespace serialized_detail

template <class S, class V = void>
class SerializedTweenerWithTransformTarget
    : public SerializedTweener<S, V, engine::Handle<engine::Transform>> {
  using Base = SerializedTweener<S, V, engine::Handle<engine::Transform>>;

 public:
  void setCurrentSceneObjectAsTarget() { serialized_detail::setOwnTransformAsTarget(*this); }

 protected:
  using Base::Base;
};

template <class V>
class SerializedTweenerWithTransformTarget<V, void>
    : public SerializedTweener<V, engine::Handle<engine::Transform>> {
  using Base = SerializedTweener<V, engine::Handle<engine::Transform>>;

 public:
  void setCurrentSceneObjectAsTarget() { serialized_detail::setOwnTransformAsTarget(*this); }

 protected:
  using Base::Base;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
