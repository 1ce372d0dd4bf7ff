#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"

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
  const Vector3 start = transform->position();
  return tweenPosition(std::move(transform), start, to, std::move(ease), duration, false);
}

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

Vec3Tweener Factories::tweenScaleRelative(TransformH transform, Vector3 to, Ease ease, float duration) {
  const Vector3 from = transform->localScale();
  return tweenScale(std::move(transform), from, to, std::move(ease), duration);
}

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

std::shared_ptr<TweenTimelineElement> Factories::tweenFloat(float from, float to, Ease ease, float duration,
                                                            Act<float> setValue) {
  return a<float, Functional::Unit>(
      TweenOps::tween(TweenOps::float_, from, to, false, std::move(ease), duration), Functional::Unit{},
      [setValue = std::move(setValue)](const float& v, const Functional::Unit&, bool) { setValue(v); });
}

Factories::Ptr<float, TransformH> Factories::tweenTransformByPath(TransformH transform, float from, float to,
                                                                  std::shared_ptr<const Vector3Path> path,
                                                                  Ease ease, float duration) {
  return a(TweenOps::tween(TweenOps::float_, from, to, false, std::move(ease), duration),
           std::move(transform), TweenMutators::path(std::move(path)));
}

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
