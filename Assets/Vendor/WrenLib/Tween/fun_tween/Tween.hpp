// Tween<A>: a value of type A for each point in time, from `start` at 0 to `end` at `duration`, through
// `ease`. An absolute tween yields values that replace the target's; a relative one yields changes to add
// to it. Immutable; shared by std::shared_ptr where several tweeners use one.
//
// Tween<> (no type argument) holds the helpers `ops` and `callback`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Ease.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenCallback.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

namespace tween_detail {
// Warns about a negative duration on the default logger and answers the corrected one.
float checkedDuration(float duration);
}  // namespace tween_detail

template <class A = void>
class Tween {
 public:
  using Lerp = Fn<const A&, const A&, float, A>;
  // The change from b to a (a minus b).
  using Diff = Fn<const A&, const A&, A>;

  // The interpolation and difference of a value type.
  struct Ops {
    Lerp lerp;
    Diff diff;
  };

  Tween(A start, A end, bool isRelative, Ease ease, const Ops& ops, float duration)
      : start(std::move(start)),
        end(std::move(end)),
        isRelative(isRelative),
        ease(std::move(ease)),
        ops(ops),
        duration(tween_detail::checkedDuration(duration)),
        plainEase_(plainFunction(this->ease)),
        plainLerp_(plainFunction(this->ops.lerp)) {}

  const A start;
  const A end;
  const bool isRelative;
  const Ease ease;
  const Ops ops;
  const float duration;

  const Lerp& lerp() const { return ops.lerp; }
  const Diff& diff() const { return ops.diff; }

  // The value at `time`. At duration 0 the ratio is taken as 1 (the end state).
  A evalAt(float time) const {
    const float ratio = duration == 0.0f ? 1.0f : time / duration;
    const float t = plainEase_ ? plainEase_(ratio) : ease(ratio);
    return plainLerp_ ? plainLerp_(start, end, t) : ops.lerp(start, end, t);
  }

  // The value to hand the target for a move from previousTimePassed to timePassed: the value at
  // timePassed for an absolute tween, the change between the two times for a relative one. Neither time
  // is clamped.
  A eval(float previousTimePassed, float timePassed, bool playingForwards) const {
    if (duration != 0.0f) {
      A v = evalAt(timePassed);
      if (!isRelative) return v;
      return ops.diff(v, evalAt(previousTimePassed));
    }
    if (playingForwards) return isRelative ? ops.diff(end, start) : end;
    return isRelative ? ops.diff(start, end) : start;
  }

  friend std::string toString(const Tween& t) {
    return "Tween[from " + Functional::text(t.start) + " to " + Functional::text(t.end) + " over " +
           Functional::text(t.duration) + "s]";
  }

 private:
  // The plain function a std::function holds, else nullptr.
  template <class R, class... Ps>
  static auto plainFunction(const std::function<R(Ps...)>& f) -> R (*)(Ps...) {
    const auto* p = f.template target<R (*)(Ps...)>();
    return p ? *p : nullptr;
  }
  // The ease's and the interpolation's functions when they are plain ones (the standard ones are):
  // called without the std::function wrapper.
  float (*const plainEase_)(float);
  A (*const plainLerp_)(const A&, const A&, float);
};

template <>
class Tween<void> {
 public:
  template <class A>
  static typename Tween<A>::Ops ops(typename Tween<A>::Lerp lerp, typename Tween<A>::Diff diff) {
    return typename Tween<A>::Ops{std::move(lerp), std::move(diff)};
  }
  // A callback element of the given action (the event tells the direction of the move).
  static std::shared_ptr<TweenCallback> callback(Act<const TweenCallback::Event&> callback) {
    return std::make_shared<TweenCallback>(std::move(callback));
  }
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
