/*
 * Moves one time-scale factor down, holds it and moves it back from a routine, calling an event at
 * the end of each phase. onEnable checks the settings and starts glide; the factor is deactivated
 * either by glide at its end or by onDisable, which also stops the routine.
 */
#include "Assets/Code/LevelEffects/TimeScale.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code::LevelEffects {

TimeScale::TimeScale() : tsm_(com::quillbeam::WrenLib::Components::TimeScaleMultiplier::a(1, false)) {}

void TimeScale::stop() {
  tsm_->setActive(false);
}

void TimeScale::onEnable() {
  // An infinite time would give glide an end it never reaches.
  if (!std::isfinite(timeScale) || timeScale < 0 || !std::isfinite(duration) ||
      !std::isfinite(transitionTime)) {
    engine::Log::error(fmt::format("TimeScale '{0}': timeScale must be finite and >= 0 and the times finite "
                                   "(timeScale {1}, duration {2}, transitionTime {3})",
                                   sceneObject().name(), timeScale, duration, transitionTime),
                       this);
    return;
  }
  // A run cut short by onDisable leaves the factor partway, so it is reset before it becomes
  // active again.
  tsm_->setMultiplier(1);
  tsm_->setActive(true);
  routine_ = startRoutine(glide());
}

void TimeScale::onDisable() {
  if (routine_) routine_->stop();
  routine_.reset();
  stop();
}

// All marks are fixed at the start, so a late step does not delay later phases. With the defaults
// they lie 0.5, 1.5 and 2 seconds after t0, and at 0.25 seconds the factor is halfway from 1 to
// 0.3, which is 0.65.
engine::Steps TimeScale::glide() {
  const engine::Time& time = engine().time();
  const float t0 = time.realtimeSinceStartup();
  const float t1 = t0 + transitionTime;
  const float t2 = t1 + duration;
  const float t3 = t2 + transitionTime;
  const float held = timeScale;
  while (time.realtimeSinceStartup() < t1) {
    tsm_->setMultiplier(
        engine::Mathf::lerp(1, held, engine::Mathf::inverseLerp(t0, t1, time.realtimeSinceStartup())));
    co_yield engine::WaitForFixedUpdate{};
  }
  afterTransition.invoke();
  tsm_->setMultiplier(held);
  while (time.realtimeSinceStartup() < t2) co_yield engine::WaitForFixedUpdate{};
  afterDuration.invoke();
  while (time.realtimeSinceStartup() < t3) {
    tsm_->setMultiplier(
        engine::Mathf::lerp(held, 1, engine::Mathf::inverseLerp(t2, t3, time.realtimeSinceStartup())));
    co_yield engine::WaitForFixedUpdate{};
  }
  onFinish.invoke();
  stop();
}

void TimeScale::fields(engine::FieldVisitor& v) {
  v.field("duration", duration);
  v.field("transitionTime", transitionTime);
  v.field("timeScale", timeScale);
  v.field("afterTransition", afterTransition);
  v.field("afterDuration", afterDuration);
  v.field("onFinish", onFinish);
}

}  // namespace Assets::Code::LevelEffects
