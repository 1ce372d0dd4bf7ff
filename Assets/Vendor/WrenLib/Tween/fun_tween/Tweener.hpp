// Tweener<A, T>: a value tween bound to one target and one setter, placeable on a timeline. It never
// reads a clock: it maps the times its timeline hands it to values and writes them. A target found
// destroyed is reported (false), never written.
//
// Tweener<> (no type arguments) holds the factories for the common properties; "current" values are
// read once, when the factory is called.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tween.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutator.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimelineElement.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

namespace engine {
class Graphic;
}

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class Vector3Path;

template <class A = void, class T = void>
class Tweener final : public TweenTimelineElement, public IApplyStateAt {
 public:
  Tweener(std::shared_ptr<const Tween<A>> tween, T t, TweenMutator<A, T> changeState)
      : tween(std::move(tween)), t(std::move(t)), changeState(std::move(changeState)) {}

  const std::shared_ptr<const Tween<A>> tween;
  const T t;
  const TweenMutator<A, T> changeState;

  float duration() const override { return tween->duration; }

  bool setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                             bool applyEffectsForRelativeTweens) override {
    if (tween->isRelative && !applyEffectsForRelativeTweens) return true;
    return checkAndChangeState(tween->eval(previousTimePassed, timePassed, playingForwards), t,
                               tween->isRelative);
  }

  bool asApplyStateAt(IApplyStateAt*& applier) override {
    applier = this;
    return true;
  }

  bool applyStateAt(float time) override {
    if (tween->isRelative) return true;
    return checkAndChangeState(tween->evalAt(time), t, false);
  }

  std::string toString() const override {
    return std::string("Tweener[") + (tween->isRelative ? "relative " : "") + "on " +
           TweenTarget<T>::text(t) + ", " + Functional::text(*tween) + "]";
  }

 private:
  bool checkAndChangeState(const A& value, const T& target, bool relative) {
    if (!TweenTarget<T>::alive(target)) return false;
    changeState(value, target, relative);
    return true;
  }
};

template <>
class Tweener<void, void> {
 public:
  using TransformH = engine::Handle<engine::Transform>;
  template <class A, class T>
  using Ptr = std::shared_ptr<Tweener<A, T>>;
  using Vec3Tweener = Ptr<engine::Vector3, TransformH>;

  template <class A, class T>
  static Ptr<A, T> a(std::shared_ptr<const Tween<A>> tween, T t, TweenMutator<A, T> changeState) {
    return std::make_shared<Tweener<A, T>>(std::move(tween), std::move(t), std::move(changeState));
  }

  static Vec3Tweener tweenTransformVector(TransformH transform, engine::Vector3 start, engine::Vector3 to,
                                          Ease ease, float duration,
                                          TweenMutator<engine::Vector3, TransformH> mutator, bool relative);
  static Vec3Tweener tweenPosition(TransformH transform, engine::Vector3 start, engine::Vector3 to, Ease ease,
                                   float duration, bool relative);
  // From the transform's current world position.
  static Vec3Tweener tweenPosition(TransformH transform, engine::Vector3 to, Ease ease, float duration);
  // Moves the transform by `to` over the duration.
  static Vec3Tweener tweenPositionRelative(TransformH transform, engine::Vector3 to, Ease ease,
                                           float duration);
  static Vec3Tweener tweenLocalPosition(TransformH transform, engine::Vector3 start, engine::Vector3 to,
                                        Ease ease, float duration);
  // From `from` to the current local position.
  static Vec3Tweener tweenLocalPositionFrom(TransformH transform, engine::Vector3 from, Ease ease,
                                            float duration);
  static Vec3Tweener tweenScale(TransformH transform, engine::Vector3 from, engine::Vector3 to, Ease ease,
                                float duration);
  // From `from` to the current local scale.
  static Vec3Tweener tweenScaleFrom(TransformH transform, engine::Vector3 from, Ease ease, float duration);
  // From the current local scale to `to`.
  static Vec3Tweener tweenScaleRelative(TransformH transform, engine::Vector3 to, Ease ease, float duration);
  // The three Euler angles interpolated as a vector.
  static Vec3Tweener tweenLocalRotation(TransformH transform, engine::Vector3 from, engine::Vector3 to,
                                        Ease ease, float duration);
  static Ptr<engine::Color, engine::Handle<engine::Graphic>> tweenColor(
      engine::Handle<engine::Graphic> graphic, engine::Color from, engine::Color to, Ease ease,
      float duration);
  static Ptr<float, engine::Handle<engine::Graphic>> tweenColorAlpha(engine::Handle<engine::Graphic> graphic,
                                                                     float from, float to, Ease ease,
                                                                     float duration);
  // Hands each value to `setValue`.
  static std::shared_ptr<TweenTimelineElement> tweenFloat(float from, float to, Ease ease, float duration,
                                                          Act<float> setValue);
  // Writes each value to `*target`, which must outlive the tweener's use. Without a callback on every
  // move, the runner evaluates such a tween alone on its timeline in its own loop.
  static std::shared_ptr<TweenTimelineElement> tweenFloat(float from, float to, Ease ease, float duration,
                                                          float* target);
  // Moves the transform along the path: `from` and `to` are fractions of the path (0 first node, 1 last).
  static Ptr<float, TransformH> tweenTransformByPath(TransformH transform, float from, float to,
                                                     std::shared_ptr<const Vector3Path> path, Ease ease,
                                                     float duration);
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
