/*
 * Builds the tweeners that drive transforms, graphics and plain floats. The vector factories
 * settle both end values, then pass through tweenTransformVector into a(), which joins a tween, a
 * target handle and the mutator that writes the value. Plain float tweens take another way:
 * FloatTweener copies the tween's numbers and functions and writes to a setter or a float without
 * a mutator. It can also describe itself as a SimpleFloatTween, so that its values can be worked
 * out elsewhere.
 */
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"

#include <type_traits>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/SimpleFloatTween.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/path/Vector3Path.hpp"
#include "engine/ui/Graphic.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

using engine::Color;
using engine::Vector3;
using Factories = Tweener<>;
using TransformH = Factories::TransformH;
using Vec3Tweener = Factories::Vec3Tweener;

Vec3Tweener Factories::tweenTransformVector(TransformH transform, Vector3 start, Vector3 to, Ease ease,
                                            float duration, TweenMutator<Vector3, TransformH> mutator,
                                            bool relative) {
  return a(TweenOps::tween(TweenOps::vector3, start, to, relative, std::move(ease), duration),
           std::move(transform), std::move(mutator));
}

Vec3Tweener Factories::tweenPosition(TransformH transform, Vector3 start, Vector3 to, Ease ease,
                                     float duration, bool relative) {
  return tweenTransformVector(std::move(transform), start, to, std::move(ease), duration,
                              TweenMutators::position, relative);
}

Vec3Tweener Factories::tweenPosition(TransformH transform, Vector3 to, Ease ease, float duration) {
  // Read into a local first: inside the call below, the handle could already be moved from when
  // the position is read, since argument order is not fixed.
  const Vector3 start = transform->position();
  return tweenPosition(std::move(transform), start, to, std::move(ease), duration, false);
}

// The tween runs from zero to `to`, so its values are offsets, not world positions. The relative
// flag goes on to the mutator with each value, and moves made with relative effects turned off
// skip the tween.
Vec3Tweener Factories::tweenPositionRelative(TransformH transform, Vector3 to, Ease ease, float duration) {
  return tweenPosition(std::move(transform), Vector3::zero(), to, std::move(ease), duration, true);
}

Vec3Tweener Factories::tweenLocalPosition(TransformH transform, Vector3 start, Vector3 to, Ease ease,
                                          float duration) {
  return tweenTransformVector(std::move(transform), start, to, std::move(ease), duration,
                              TweenMutators::localPosition, false);
}

Vec3Tweener Factories::tweenLocalPositionFrom(TransformH transform, Vector3 from, Ease ease, float duration) {
  const Vector3 to = transform->localPosition();
  return tweenLocalPosition(std::move(transform), from, to, std::move(ease), duration);
}

Vec3Tweener Factories::tweenScale(TransformH transform, Vector3 from, Vector3 to, Ease ease, float duration) {
  return tweenTransformVector(std::move(transform), from, to, std::move(ease), duration,
                              TweenMutators::localScale, false);
}

Vec3Tweener Factories::tweenScaleFrom(TransformH transform, Vector3 from, Ease ease, float duration) {
  const Vector3 to = transform->localScale();
  return tweenScale(std::move(transform), from, to, std::move(ease), duration);
}

// Only the start depends on the current scale; the tween itself is absolute. At scale 2 a `to` of
// 3 heads for 3, not for 5 or 6.
Vec3Tweener Factories::tweenScaleRelative(TransformH transform, Vector3 to, Ease ease, float duration) {
  const Vector3 from = transform->localScale();
  return tweenScale(std::move(transform), from, to, std::move(ease), duration);
}

// The angles do not take the shorter way round: from 350 to 10 a linear ease passes 180 halfway
// instead of turning 20 degrees through 0.
Vec3Tweener Factories::tweenLocalRotation(TransformH transform, Vector3 from, Vector3 to, Ease ease,
                                          float duration) {
  return tweenTransformVector(std::move(transform), from, to, std::move(ease), duration,
                              TweenMutators::localEulerAngles, false);
}

Factories::Ptr<Color, engine::Handle<engine::Graphic>> Factories::tweenColor(
    engine::Handle<engine::Graphic> graphic, Color from, Color to, Ease ease, float duration) {
  return a(TweenOps::tween(TweenOps::color, from, to, false, std::move(ease), duration), std::move(graphic),
           TweenMutators::graphicColor);
}

Factories::Ptr<float, engine::Handle<engine::Graphic>> Factories::tweenColorAlpha(
    engine::Handle<engine::Graphic> graphic, float from, float to, Ease ease, float duration) {
  return a(TweenOps::tween(TweenOps::float_, from, to, false, std::move(ease), duration), std::move(graphic),
           TweenMutators::graphicColorAlpha);
}

namespace {
// What Tweener<float, Unit> would be with a mutator forwarding to the setter, without that mutator: the
// setter is called directly, one indirect call and one heap block less on every move. The tween's numbers
// and plain functions are copied in (a tween never changes), so a move reads this one object, not the tween
// as well.
//
// Out is the setter (Act<float>) or the float written directly (float*).
template <class Out>
class FloatTweener final : public TweenTimelineElement, public IApplyStateAt, public ISimpleFloatTween {
  using Lerp = float (*)(const float&, const float&, float);

 public:
  // Members are set in the order they are declared, so direct_ is known before ease_ and lerp_
  // depend on it, and the tween is moved into tween_ only after the other members have read it. A
  // duration of 0 rules out the direct way, which divides by it.
  FloatTweener(std::shared_ptr<const Tween<float>> tween, Out setValue)
      : start_(tween->start),
        end_(tween->end),
        duration_(tween->duration),
        // The common absolute tween with plain functions is evaluated here; others ask the tween.
        direct_(!tween->isRelative && duration_ != 0.0f && plain(tween->ease) && plain(tween->ops.lerp)),
        ease_(direct_ ? *tween->ease.target<float (*)(float)>() : nullptr),
        lerp_(direct_ ? *tween->ops.lerp.target<Lerp>() : nullptr),
        setValue_(std::move(setValue)),
        tween_(std::move(tween)) {}

  float duration() const override { return duration_; }

  // There is no handle to ask whether the target still lives, so a move reports true in every
  // case.
  bool setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                             bool applyEffectsForRelativeTweens) override {
    if (direct_) {
      // An absolute value depends on the new time alone, so the previous time and the direction
      // are ignored. From 10 to 20 over 2 s with a linear ease, time 0.5 gives 0.25 and writes
      // 12.5. The ratio is not clamped here; TweenTimeline cuts the time it hands over to the
      // element's span.
      write(lerp_(start_, end_, ease_(timePassed / duration_)));
      return true;
    }
    if (tween_->isRelative && !applyEffectsForRelativeTweens) return true;
    write(tween_->eval(previousTimePassed, timePassed, playingForwards));
    return true;
  }

  bool asApplyStateAt(IApplyStateAt*& applier) override {
    applier = this;
    return true;
  }

  bool applyStateAt(float time) override {
    // A relative tween has no absolute state to restore, so this counts as success without a
    // write.
    if (tween_->isRelative) return true;
    write(tween_->evalAt(time));
    return true;
  }

  // Fills `out` only for a direct tween that uses the stock float lerp, because a reader of these
  // numbers cannot know about another lerp. On false, `out` is left as it was.
  bool simpleFloatTween(SimpleFloatTween& out) const override {
    // Null when the stock lerp is not held as a plain function of this type, hence the test before
    // it is dereferenced.
    const Lerp* floatLerp = TweenOps::float_.lerp.target<Lerp>();
    if (!direct_ || !floatLerp || lerp_ != *floatLerp) return false;
    out.start = start_;
    out.end = end_;
    out.duration = duration_;
    out.easeKind = easeKindOf(ease_);
    out.ease = ease_;
    if constexpr (std::is_pointer_v<Out>) {
      out.target = setValue_;
    } else {
      // Points into this tweener, so the description must not be used after the tweener is gone.
      out.setter = &setValue_;
    }
    return true;
  }

  std::string toString() const override {
    return std::string("Tweener[") + (tween_->isRelative ? "relative " : "") + "on " +
           TweenTarget<Functional::Unit>::text(Functional::Unit{}) + ", " + Functional::text(*tween_) + "]";
  }

 private:
  void write(float v) const {
    if constexpr (std::is_pointer_v<Out>) {
      *setValue_ = v;
    } else {
      setValue_(v);
    }
  }
  // std::function gives up its target only for the exact type stored. A lambda, even one without
  // captures, is stored as its own type and yields null, so a tween with such an ease is evaluated
  // through the tween object.
  template <class R, class... Ps>
  static bool plain(const std::function<R(Ps...)>& f) {
    return f.template target<R (*)(Ps...)>() != nullptr;
  }

  const float start_, end_, duration_;
  const bool direct_;
  // Null unless direct_ is set, as is lerp_; check direct_ before calling either.
  float (*const ease_)(float);
  const Lerp lerp_;
  const Out setValue_;
  // Kept for the moves that are not direct, for applyStateAt and for the text.
  const std::shared_ptr<const Tween<float>> tween_;
};
}  // namespace

// The tween is made absolute, so it takes the direct way whenever the ease is a plain function and
// the duration is not 0.
std::shared_ptr<TweenTimelineElement> Factories::tweenFloat(float from, float to, Ease ease, float duration,
                                                            Act<float> setValue) {
  return std::make_shared<FloatTweener<Act<float>>>(
      TweenOps::tween(TweenOps::float_, from, to, false, std::move(ease), duration), std::move(setValue));
}

std::shared_ptr<TweenTimelineElement> Factories::tweenFloat(float from, float to, Ease ease, float duration,
                                                            float* target) {
  return std::make_shared<FloatTweener<float*>>(
      TweenOps::tween(TweenOps::float_, from, to, false, std::move(ease), duration), target);
}

// The tween animates a single float, the fraction of the path, and the mutator made for this path
// turns it into a change of the transform. A `from` of 1 and a `to` of 0 therefore travel from the
// last node to the first.
Factories::Ptr<float, TransformH> Factories::tweenTransformByPath(TransformH transform, float from, float to,
                                                                  std::shared_ptr<const Vector3Path> path,
                                                                  Ease ease, float duration) {
  return a(TweenOps::tween(TweenOps::float_, from, to, false, std::move(ease), duration),
           std::move(transform), TweenMutators::path(std::move(path)));
}

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
