/*
 * Runs colour effects as routines over a remembered list of sprites and their original colours.
 * Enabling the component starts run(), which collects the list first, then recolours from it, and
 * finally restores and disables the component. The two effects differ only in their run() and
 * fields.
 */
#include "Assets/Vendor/WrenLib/Components/Misc/SpriteColorEffect.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/CoroutineInterval.hpp"
#include "Assets/Vendor/WrenLib/Data/DurationExts.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components {

void SpriteColorEffect::onEnable() {
  // The old colours must go back before the new run collects, or it would remember a half-blended
  // or flickering colour as the original.
  if (routine_ && routine_->running()) {
    restore();
    routine_->stop();
  }
  routine_ = startRoutine(run());
}

bool SpriteColorEffect::collect() {
  remembered_.clear();
  // The argument false leaves inactive objects out, so a sprite activated during the run is not
  // recoloured.
  for (engine::SpriteRenderer* r : sceneObject().getComponentsInChildren<engine::SpriteRenderer>(false))
    remembered_.emplace_back(engine::Handle<engine::SpriteRenderer>(*r), r->color);
  return !remembered_.empty();
}

void SpriteColorEffect::setAll(engine::Color c) {
  // The handles are resolved on each pass, and a renderer that no longer resolves is skipped.
  for (auto& [renderer, original] : remembered_)
    if (engine::SpriteRenderer* r = renderer.get()) r->color = c;
}

void SpriteColorEffect::restore() {
  for (auto& [renderer, original] : remembered_)
    if (engine::SpriteRenderer* r = renderer.get()) r->color = original;
}

void SpriteColorEffect::blendAll(engine::Color c, float t) {
  // Blends from the remembered colour, not the current one, so calls do not build up on each other
  // and t = 0 gives the original back.
  for (auto& [renderer, original] : remembered_)
    if (engine::SpriteRenderer* r = renderer.get()) r->color = engine::Color::lerp(original, c, t);
}

engine::Steps FlickerColorOnEnable::run() {
  if (!collect()) {
    setEnabled(false);
    co_return;
  }
  // Each round waits twice, so the defaults take 5 x 2 x 0.15 = 1.5 seconds. A count of zero or
  // less skips straight to disabling.
  for (std::int32_t i = 0; i < amountOfFlickers; ++i) {
    setAll(flickeringColor);
    co_yield engine::WaitForSeconds{flickeringRate};
    restore();
    co_yield engine::WaitForSeconds{flickeringRate};
  }
  setEnabled(false);
}

void FlickerColorOnEnable::fields(engine::FieldVisitor& v) {
  v.field("flickeringColor", flickeringColor);
  v.field("amountOfFlickers", amountOfFlickers);
  v.field("flickeringRate", flickeringRate);
}

engine::Steps TweenColorOnEnable::run() {
  if (!collect()) {
    setEnabled(false);
    co_return;
  }
  {
    Concurrent::CoroutineIntervalEnumerator in(Concurrent::CoroutineInterval(
        Data::DurationExts::seconds(tweenInDuration), Concurrent::TimeScale::Stage, true));
    while (in.MoveNext()) {
      blendAll(targetColor, in.Current().value());
      co_yield engine::NextFrame{};
    }
  }
  // Sets the exact target, whatever blend the last frame of the fade reached.
  setAll(targetColor);
  co_yield engine::WaitForSeconds{delayDuration};
  {
    Concurrent::CoroutineIntervalEnumerator out(Concurrent::CoroutineInterval(
        Data::DurationExts::seconds(tweenOutDuration), Concurrent::TimeScale::Stage, true));
    while (out.MoveNext()) {
      // The interval runs forwards, so the blend is inverted: a value of 0.25 leaves 0.75 of the
      // target colour.
      blendAll(targetColor, 1.0f - out.Current().value());
      co_yield engine::NextFrame{};
    }
  }
  restore();
  setEnabled(false);
}

void TweenColorOnEnable::fields(engine::FieldVisitor& v) {
  v.field("targetColor", targetColor);
  v.field("tweenInDuration", tweenInDuration);
  v.field("delayDuration", delayDuration);
  v.field("tweenOutDuration", tweenOutDuration);
}

ENGINE_COMPONENT(FlickerColorOnEnable);
ENGINE_COMPONENT(TweenColorOnEnable);

}  // namespace com::quillbeam::WrenLib::Components
