/*
 * Fades colours and single numbers of scene components over time. The colour classes supply only
 * how a colour is written to their component and how the starting one is read back. The number
 * fades share one path: a start method picks the two ends, `tween` launches the routine `run`, and
 * `run` hands each interpolated value to the subclass's `apply`. Registration at the end makes the
 * components and their start methods reachable by name.
 */
#include "Assets/MiniScripts/Util/PropTweens.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/CoroutineInterval.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/GlobalFog.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/render/Material.hpp"

namespace Assets::MiniScripts::Util {

namespace {
using com::quillbeam::WrenLib::Tween::fun_tween::GlobalFog;

// The editor-event operations every colour fade offers.
template <class T>
void colorTweenMethods(engine::EditorMethodTable<T>& m) {
  // These strings are separate from the C++ identifiers, so renaming a method leaves events bound
  // to the old name only while its string stays the same.
  m.method("StartColorTween", &T::StartColorTween);
  m.method("StartColorTweenWithDuration", &T::StartColorTweenWithDuration);
  m.method("StartReverseColorTween", &T::StartReverseColorTween);
  m.method("StartReverseColorTweenWithDuration", &T::StartReverseColorTweenWithDuration);
  m.method("StartRandomColorTween", &T::StartRandomColorTween);
  m.method("StartRandomReverseColorTween", &T::StartRandomReverseColorTween);
  m.method("setDuration", &T::setDuration);
}
}  // namespace

// The result is the recorded colour, not the one just written, and it is the same when the light
// is gone.
engine::Color TweenDirectionalLightColor::SetColor(engine::Color c) {
  if (auto* l = component.get()) l->color = c;
  return originalColor;
}
engine::Color TweenDirectionalLightColor::SetOriginalColor() {
  const auto* l = component.get();
  return l != nullptr ? l->color : originalColor;
}

engine::Color TweenTerraColor::SetColor(engine::Color c) {
  // Writing covers all the materials while reading takes one, so materials that began with
  // different colours end up sharing a single one.
  if (auto* r = component.get())
    for (auto& m : r->materials()) m->setColor(c);
  return originalColor;
}
// Without a renderer or a material the recorded colour comes back, so storing the result changes
// nothing.
engine::Color TweenTerraColor::SetOriginalColor() {
  auto* r = component.get();
  if (r == nullptr) return originalColor;
  const auto m = r->material();
  return m ? m->color() : originalColor;
}

engine::Color TweenTextUIColor::SetColor(engine::Color c) {
  if (auto* g = component.get()) g->setColor(c);
  return originalColor;
}
engine::Color TweenTextUIColor::SetOriginalColor() {
  const auto* g = component.get();
  return g != nullptr ? g->color() : originalColor;
}

void ValueTween::tween(float from, float to, float seconds, bool stopRunning) {
  // Only the newest routine is remembered. When `stopRunning` is false the older one keeps calling
  // `apply` until its own time is up.
  if (stopRunning && routine_) routine_->stop();
  routine_ = startRoutine(run(engine::Handle<ValueTween>(this), from, to, seconds));
}

// Static and given a handle because the component can be destroyed between two frames; the handle
// is tested after each resume, before it is used. Going from 2 to 6, a progress of 0.25 applies 2
// + 4 * 0.25 = 3.
engine::Steps ValueTween::run(engine::Handle<ValueTween> self, float from, float to, float seconds) {
  namespace Cc = com::quillbeam::WrenLib::Concurrent;
  auto e =
      Cc::CoroutineInterval(com::quillbeam::WrenLib::Data::Duration::fromSeconds(seconds)).GetEnumerator();
  while (e.MoveNext()) {
    if (!self) co_return;
    const float p = e.Current().value();
    self->apply(from + (to - from) * p);
    co_yield engine::NextFrame{};
  }
  // The last progress seen in the loop may fall short of 1, so the end value is written once more
  // by itself.
  if (self) self->apply(to);
}

void TweenFogDensity::UpdateStartingValue() {
  startingValue = GlobalFog::instance().density;
}

// Restarting midway moves the point of return: with fog at 0.1 fading to 0.5, a second start at
// 0.3 makes a later reverse end at 0.3.
void TweenFogDensity::StartTween(float seconds) {
  startingValue = GlobalFog::instance().density;
  tween(startingValue, density, seconds, true);
}

// Begins at `density` even if the forward fade was cut short, so the fog can jump there first.
void TweenFogDensity::StartReverseTween(float seconds) {
  // Keeps the recorded density: re-reading it here would leave the fade nothing to return to.
  tween(density, startingValue, seconds, true);
}

void TweenFogDensity::apply(float value) {
  GlobalFog::instance().density = value;
}

// The intensity is read once, here, so later changes to the light do not move the value a reverse
// tween ends on. Without a light the field keeps its default.
void TweenLightIntensity::awake() {
  light_ = engine::Handle<Light>(getComponent<Light>());
  if (light_) startingIntensity = light_->intensity;
}

// Starts from the recorded intensity, not from the light's present one.
void TweenLightIntensity::StartTween(float seconds) {
  tween(startingIntensity, intensity, seconds, false);
}
void TweenLightIntensity::StartReverseTween(float seconds) {
  tween(intensity, startingIntensity, seconds, false);
}

void TweenLightIntensity::apply(float value) {
  if (auto* l = light_.get()) l->intensity = value;
}

void TweenAlphaCutoff::fields(engine::FieldVisitor& v) {
  v.field("spriteRenderer", spriteRenderer);
  v.field("tweenFrom", tweenFrom);
  v.field("tweenTo", tweenTo);
}

// The handle is looked up on each step, so a fade whose renderer is gone runs on without effect.
void TweenAlphaCutoff::apply(float value) {
  if (auto* r = spriteRenderer.get()) r->material()->setFloat("_Cutoff", value);
}

void registerPropTweensTypes() {
  // The initialiser of a static local runs once, so further calls register nothing again.
  static const bool once = [] {
    using engine::registerComponentType;
    registerComponentType<Light>("Light");
    registerComponentType<TweenDirectionalLightColor>("TweenDirectionalLightColor");
    registerComponentType<TweenTerraColor>("TweenTerraColor");
    registerComponentType<TweenTextUIColor>("TweenTextUIColor");
    registerComponentType<TweenFogDensity>("TweenFogDensity");
    registerComponentType<TweenLightIntensity>("TweenLightIntensity");
    registerComponentType<TweenAlphaCutoff>("TweenAlphaCutoff");
    {
      engine::EditorMethodTable<TweenDirectionalLightColor> t("TweenDirectionalLightColor");
      colorTweenMethods(t);
    }
    {
      engine::EditorMethodTable<TweenTerraColor> t("TweenTerraColor");
      colorTweenMethods(t);
    }
    {
      engine::EditorMethodTable<TweenTextUIColor> t("TweenTextUIColor");
      colorTweenMethods(t);
    }
    {
      engine::EditorMethodTable<TweenFogDensity> t("TweenFogDensity");
      t.method("UpdateStartingValue", &TweenFogDensity::UpdateStartingValue);
      t.method("StartTween", &TweenFogDensity::StartTween);
      t.method("StartReverseTween", &TweenFogDensity::StartReverseTween);
    }
    {
      engine::EditorMethodTable<TweenLightIntensity> t("TweenLightIntensity");
      t.method("StartTween", &TweenLightIntensity::StartTween);
      t.method("StartReverseTween", &TweenLightIntensity::StartReverseTween);
    }
    {
      engine::EditorMethodTable<TweenAlphaCutoff> t("TweenAlphaCutoff");
      t.method("StartTween", &TweenAlphaCutoff::StartTween);
      t.method("StartReverseTween", &TweenAlphaCutoff::StartReverseTween);
    }
    return true;
  }();
  (void)once;
}

}  // namespace Assets::MiniScripts::Util
