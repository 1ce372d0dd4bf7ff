/*
 * Supplies the function objects that write one tweened value into an engine object through its
 * handle. Most read the property, pass it with the value through combine and write the result
 * back; rotations multiply instead, and a path turns a fraction into a position. Every one
 * dereferences its handle directly, so the target must be alive at the call, which TweenTarget can
 * tell beforehand. Nothing is remembered between calls: a relative write builds on whatever the
 * property holds at that moment.
 */
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"

#include "Assets/Vendor/WrenLib/Tween/fun_tween/path/Vector3Path.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

using namespace engine;

namespace {
// With current 3 and value 0.5 this gives 3.5 when relative and 0.5 when not. Relative calls
// accumulate, three of them taking 3 to 4.5, so the caller must pass the step since the last
// write, not the whole offset.
template <class A>
A combine(const A& current, const A& value, bool relative) {
  return relative ? current + value : value;
}
}  // namespace

const TweenMutator<Vector3, TweenMutators::TransformH> TweenMutators::position =
    [](const Vector3& v, const TransformH& t, bool relative) {
      t->setPosition(combine(t->position(), v, relative));
    };
const TweenMutator<Vector3, TweenMutators::TransformH> TweenMutators::localPosition =
    [](const Vector3& v, const TransformH& t, bool relative) {
      t->setLocalPosition(combine(t->localPosition(), v, relative));
    };
const TweenMutator<Vector3, TweenMutators::TransformH> TweenMutators::localScale =
    [](const Vector3& v, const TransformH& t, bool relative) {
      t->setLocalScale(combine(t->localScale(), v, relative));
    };
const TweenMutator<Vector3, TweenMutators::TransformH> TweenMutators::localEulerAngles =
    [](const Vector3& v, const TransformH& t, bool relative) {
      // Adds angles axis by axis, which is not the same as composing rotations, as the rotation
      // mutator does.
      t->setLocalEulerAngles(combine(t->localEulerAngles(), v, relative));
    };
const TweenMutator<Quaternion, TweenMutators::TransformH> TweenMutators::rotation =
    [](const Quaternion& v, const TransformH& t, bool relative) {
      // combine does not fit here, because adding quaternions does not compose rotations. The
      // product does not commute, so the order of the factors matters.
      t->setRotation(relative ? t->rotation() * v : v);
    };
const TweenMutator<Vector2, Handle<RectTransform>> TweenMutators::anchoredPosition =
    [](const Vector2& v, const Handle<RectTransform>& t, bool relative) {
      t->setAnchoredPosition(combine(t->anchoredPosition(), v, relative));
    };
const TweenMutator<Color, Handle<Graphic>> TweenMutators::graphicColor =
    [](const Color& v, const Handle<Graphic>& g, bool relative) {
      g->setColor(combine(g->color(), v, relative));
    };
const TweenMutator<float, Handle<Graphic>> TweenMutators::graphicColorAlpha =
    [](const float& v, const Handle<Graphic>& g, bool relative) {
      // The colour is read afresh at each write, so a change made to r, g or b by other code
      // between steps is kept.
      Color c = g->color();
      c.a = combine(c.a, v, relative);
      g->setColor(c);
    };
const TweenMutator<float, Handle<CanvasGroup>> TweenMutators::canvasGroupAlpha =
    [](const float& v, const Handle<CanvasGroup>& g, bool relative) {
      g->alpha = combine(g->alpha, v, relative);
    };
const TweenMutator<Color, Handle<Renderer>> TweenMutators::rendererTint =
    [](const Color& v, const Handle<Renderer>& r, bool relative) {
      // Each material is combined with its own colour: a relative tint keeps differences between
      // materials, an absolute one makes them all alike. Empty entries are skipped.
      for (const auto& m : r->materials()) {
        if (m) m->setColor(combine(m->color(), v, relative));
      }
    };
const TweenMutator<Color, Handle<SpriteRenderer>> TweenMutators::spriteRendererColor =
    [](const Color& v, const Handle<SpriteRenderer>& s, bool relative) {
      s->color = combine(s->color, v, relative);
    };
const TweenMutator<Color, Handle<Text>> TweenMutators::textColor = [](const Color& v, const Handle<Text>& t,
                                                                      bool relative) {
  t->setColor(combine(t->color(), v, relative));
};
const TweenMutator<float, Handle<Image>> TweenMutators::imageFillAmount =
    [](const float& v, const Handle<Image>& i, bool relative) {
      // Nothing is clamped here: a relative 0.2 on 0.9 passes about 1.1 to the setter.
      i->setFillAmount(combine(i->fillAmount(), v, relative));
    };

TweenMutator<float, TweenMutators::TransformH> TweenMutators::path(std::shared_ptr<const Vector3Path> path) {
  // The closure shares ownership of the path, so the path lives as long as the mutator or a copy
  // of it.
  return [path = std::move(path)](const float& v, const TransformH& t, bool) {
    t->setPosition(path->evaluate(v, true));
  };
}

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
