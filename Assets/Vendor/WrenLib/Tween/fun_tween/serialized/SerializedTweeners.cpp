// The shared operations, setters and registrations of the authored tweeners.
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/CanvasGroup_Alpha.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/GlobalFog.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Global_FogColor.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Global_FogDensity.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Graphic_Color.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Graphic_ColorAlpha.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Image_FillAmount.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Light_Color.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Light_Intensity.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Path_Transfrom_Position.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/RectTransform_AnchoredPosition.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Renderer_Tint.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Shadow_EffectColor.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SpriteRenderer_Color.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Text_Color.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Transform_LocalEulerAngles.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Transform_LocalPosition.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Transform_LocalScale.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Transform_Position.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Transform_Rotation.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/Text.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

using namespace engine;
using Ops = SerializedTweenerOps;
using TransformH = Ops::TransformH;

namespace {
// With `relative` the value is a step added to what the target holds now, otherwise it replaces
// it: current 0.5 and value 0.2 give 0.7 or 0.2. A relative setter therefore accumulates when
// called repeatedly and must be given increments, not totals.
template <class A>
A combine(const A& current, const A& value, bool relative) {
  return relative ? current + value : value;
}
}  // namespace

// Both statics are initialised on the first call only, so the fog joins the reset registry once,
// just before it is built, and every caller shares the one object.
GlobalFog& GlobalFog::instance() {
  // The variable is never read; it exists so that its initialiser runs the join exactly once.
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&GlobalFog::resetForTests);
  static GlobalFog fog;
  return fog;
}

// --- Add ---
const Ops::AddFn<Color> Ops::Add::color = [](const Color& a, const Color& b) { return a + b; };
// The trailing underscore is needed because `float` is a keyword.
const Ops::AddFn<float> Ops::Add::float_ = [](const float& a, const float& b) { return a + b; };
const Ops::AddFn<Vector2> Ops::Add::vector2 = [](const Vector2& a, const Vector2& b) { return a + b; };
// Sums component by component, also for scales and Euler angles: an offset of (0.5, 0, 0) on a
// scale of (1, 1, 1) gives (1.5, 1, 1), not a product.
const Ops::AddFn<Vector3> Ops::Add::vector3 = [](const Vector3& a, const Vector3& b) { return a + b; };
// Rotations are composed by multiplication, and the order of the factors matters: the offset
// stands on the right, so it acts in the frame of the current rotation. Swapped, it would turn the
// target about the outer axes instead.
const Ops::AddFn<Quaternion> Ops::Add::quaternion = [](const Quaternion& current, const Quaternion& offset) {
  return current * offset;
};

// --- Extract ---
const Ops::ExtractFn<Vector3, TransformH> Ops::Extract::position = [](const TransformH& t) {
  return t->position();
};
const Ops::ExtractFn<Vector3, TransformH> Ops::Extract::localPosition = [](const TransformH& t) {
  return t->localPosition();
};
const Ops::ExtractFn<Vector3, TransformH> Ops::Extract::localScale = [](const TransformH& t) {
  return t->localScale();
};
const Ops::ExtractFn<Vector3, TransformH> Ops::Extract::localEulerAngles = [](const TransformH& t) {
  return t->localEulerAngles();
};
// Yields a quaternion, the type `Add::quaternion` works on, although the tweener's authored values
// are Euler vectors.
const Ops::ExtractFn<Quaternion, TransformH> Ops::Extract::rotation = [](const TransformH& t) {
  return t->rotation();
};
const Ops::ExtractFn<Vector2, Handle<RectTransform>> Ops::Extract::anchoredPosition =
    [](const Handle<RectTransform>& t) { return t->anchoredPosition(); };
const Ops::ExtractFn<Color, Handle<Graphic>> Ops::Extract::graphicColor = [](const Handle<Graphic>& g) {
  return g->color();
};
// Reads just the alpha channel, so a tween of the alpha does not carry the red, green and blue
// values along.
const Ops::ExtractFn<float, Handle<Graphic>> Ops::Extract::graphicColorAlpha = [](const Handle<Graphic>& g) {
  return g->color().a;
};
const Ops::ExtractFn<Color, Handle<Text>> Ops::Extract::textColor = [](const Handle<Text>& t) {
  return t->color();
};
const Ops::ExtractFn<Color, Handle<Shadow>> Ops::Extract::shadowEffectColor = [](const Handle<Shadow>& s) {
  return s->effectColor();
};
const Ops::ExtractFn<float, Handle<Image>> Ops::Extract::imageFillAmount = [](const Handle<Image>& i) {
  return i->fillAmount();
};
const Ops::ExtractFn<float, Handle<CanvasGroup>> Ops::Extract::canvasGroupAlpha =
    [](const Handle<CanvasGroup>& g) { return g->alpha; };
const Ops::ExtractFn<Color, Handle<SpriteRenderer>> Ops::Extract::spriteRendererColor =
    [](const Handle<SpriteRenderer>& s) { return s->color; };
const Ops::ExtractFn<Color, Handle<Renderer>> Ops::Extract::rendererTint = [](const Handle<Renderer>& r) {
  // Reading goes through the renderer's own materials, as the setter writes them.
  auto m = r->material();
  // A renderer without a material reads as white instead of failing.
  return m ? m->color() : Color::white();
};
const Ops::ExtractFn<Color, Handle<Light>> Ops::Extract::lightColor = [](const Handle<Light>& l) {
  return l->color;
};
const Ops::ExtractFn<float, Handle<Light>> Ops::Extract::lightIntensity = [](const Handle<Light>& l) {
  return l->intensity;
};
// The target argument is ignored because the fog is one shared object; whichever target is passed,
// the answer is the same colour.
const Ops::ExtractFn<Color, GlobalTweenTargets::Target> Ops::Extract::globalFogColor =
    [](const GlobalTweenTargets::Target&) { return GlobalFog::instance().color; };
const Ops::ExtractFn<float, GlobalTweenTargets::Target> Ops::Extract::globalFogDensity =
    [](const GlobalTweenTargets::Target&) { return GlobalFog::instance().density; };
// The tweened value here is the progress along the path, not a position, so the current value is 0
// wherever the transform stands.
const Ops::ExtractFn<float, TransformH> Ops::Extract::path = [](const TransformH&) { return 0.0f; };

// --- setters ---
const TweenMutator<Color, Handle<Shadow>> TargetMutators::shadowEffectColor =
    [](const Color& v, const Handle<Shadow>& s, bool relative) {
      s->setEffectColor(combine(s->effectColor(), v, relative));
    };
const TweenMutator<Color, Handle<Light>> TargetMutators::lightColor =
    [](const Color& v, const Handle<Light>& l, bool relative) { l->color = combine(l->color, v, relative); };
const TweenMutator<float, Handle<Light>> TargetMutators::lightIntensity =
    [](const float& v, const Handle<Light>& l, bool relative) {
      l->intensity = combine(l->intensity, v, relative);
    };
const TweenMutator<Color, GlobalTweenTargets::Target> GlobalTweenTargets::globalFogColor =
    [](const Color& v, const Target&, bool relative) {
      // Must be bound as a reference: a copy would take the new colour and leave the shared fog
      // unchanged.
      auto& fog = GlobalFog::instance();
      fog.color = combine(fog.color, v, relative);
    };
const TweenMutator<float, GlobalTweenTargets::Target> GlobalTweenTargets::globalFogDensity =
    [](const float& v, const Target&, bool relative) {
      auto& fog = GlobalFog::instance();
      fog.density = combine(fog.density, v, relative);
    };

// --- the path tweener ---
TweenMutator<float, TransformH> Path_Transfrom_Position::mutator() {
  // The mutator is built on the first request and then kept, so a different `pathBehaviour` takes
  // effect only after `invalidate()`. A missing behaviour throws before anything is stored, which
  // lets a later call try again once one is set.
  if (!_mutator) {
    auto* behaviour = pathBehaviour.get();
    if (!behaviour) throw std::logic_error(toString() + ": no path behaviour is set");
    // The path is asked for only here, at build time; later calls reuse the mutator made from it.
    _mutator = TweenMutators::path(behaviour->path());
  }
  return _mutator;
}

// Clears the state at three levels: the base tweener's, the mutator kept here and the path
// behaviour's own. Dropping the mutator makes the next `mutator()` call fetch the path again;
// without that the tween would go on using the old one.
void Path_Transfrom_Position::invalidate() {
  SerializedTweenerWithTransformTarget::invalidate();
  _mutator = nullptr;
  // A missing behaviour is accepted here, unlike in `mutator()`, so an incompletely set up tweener
  // can still be invalidated.
  if (auto* behaviour = pathBehaviour.get()) behaviour->invalidate();
}

// The base class's fields are visited first, then the one this class adds; leaving out the base
// call would hide the inherited fields from the visitor.
void Path_Transfrom_Position::fields(FieldVisitor& v) {
  SerializedTweenerWithTransformTarget::fields(v);
  v.field("pathBehaviour", pathBehaviour);
}

// Each tweener class whose header is included above has its own line in this list.
ENGINE_COMPONENT(Transform_Position);
ENGINE_COMPONENT(Transform_LocalPosition);
ENGINE_COMPONENT(Transform_LocalScale);
ENGINE_COMPONENT(Transform_LocalEulerAngles);
ENGINE_COMPONENT(Transform_Rotation);
ENGINE_COMPONENT(RectTransform_AnchoredPosition);
ENGINE_COMPONENT(Graphic_Color);
ENGINE_COMPONENT(Graphic_ColorAlpha);
ENGINE_COMPONENT(Text_Color);
ENGINE_COMPONENT(Shadow_EffectColor);
ENGINE_COMPONENT(Image_FillAmount);
ENGINE_COMPONENT(CanvasGroup_Alpha);
ENGINE_COMPONENT(SpriteRenderer_Color);
ENGINE_COMPONENT(Renderer_Tint);
ENGINE_COMPONENT(Light_Color);
ENGINE_COMPONENT(Light_Intensity);
ENGINE_COMPONENT(Global_FogColor);
ENGINE_COMPONENT(Global_FogDensity);
ENGINE_COMPONENT(Path_Transfrom_Position);
// Not a tweener: this is the component that `Light_Color` and `Light_Intensity` act on.
ENGINE_COMPONENT(Light);
// Registered as a data asset, not as a component, unlike the types above.
ENGINE_DATA_ASSET(GlobalTweenTargets);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
