// TweenOps: the interpolation and difference of each value type the tweens animate. Interpolations
// extrapolate (t is never clamped), so overshooting eases carry values past their ends.
#pragma once

#include <cstdint>
#include <memory>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tween.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class TweenOps {
 public:
  static const Tween<float>::Ops float_;
  static const Tween<engine::Vector2>::Ops vector2;
  static const Tween<engine::Vector3>::Ops vector3;
  // Normalised interpolation along the shorter arc; diff is a × inverse(b).
  static const Tween<engine::Quaternion>::Ops quaternion;
  static const Tween<engine::Color>::Ops color;
  // Integers through the float interpolation: rounded half to even, floored, or ceiled.
  static const Tween<std::int32_t>::Ops intRounded;
  static const Tween<std::int32_t>::Ops intFloored;
  static const Tween<std::int32_t>::Ops intCeiled;

  template <class A>
  static std::shared_ptr<const Tween<A>> tween(const typename Tween<A>::Ops& ops, A start, A end,
                                               bool isRelative, Ease ease, float duration) {
    return std::make_shared<const Tween<A>>(std::move(start), std::move(end), isRelative, std::move(ease),
                                            ops, duration);
  }

  // The unclamped normalised interpolation of two rotations.
  static engine::Quaternion nlerpUnclamped(engine::Quaternion a, engine::Quaternion b, float t);
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
