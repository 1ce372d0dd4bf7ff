/*
 * Turns reports of the player's hit points into level events. One hook compares a report with the
 * one before it and runs its events when the difference lies in its range; the other passes the
 * report on to further hooks after a delay, so the two can be chained. The registration function
 * at the end makes these hooks, the car triggers and the car-state events known to the engine.
 */
#include "Assets/Code/code_events_vox/CarHpEvents.hpp"

#include "Assets/Code/code_events_vox/CarStateEvents.hpp"
#include "Assets/Code/code_events_vox/CarTiltTrigger.hpp"

#include "Assets/Code/code_events_vox/CarTriggers.hpp"
#include "Assets/Plugins/modules/code-events/Events/FlowControl.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::modules::code_events_vox {

void CarEventOnHpChanged::onHpChanged(std::uint32_t newHp) {
  const std::uint32_t previous = lastHp_;
  // Stored before the early return and before the events run, so a report arriving while they run
  // is compared with this one.
  lastHp_ = newHp;
  if (newHp == previous) return;
  // The difference as a signed 32-bit number, wrapping as the stored counts do.
  const auto d = static_cast<std::int32_t>(newHp - previous);
  // Both ends count. From 3 to 2 points the unsigned difference wraps and reads as -1, so a range
  // of -1 to -1 matches. The default range 0 to 0 matches nothing, since equal counts have already
  // returned.
  if (hpChangeFrom <= d && d <= hpChangeTo) code_events::Events::CodeEventExts::invoke(onHpEvents);
}

void CarEventOnHpChanged::fields(engine::FieldVisitor& v) {
  v.field("onHpEvents", onHpEvents);
  v.field("hpChangeFrom", hpChangeFrom);
  v.field("hpChangeTo", hpChangeTo);
}

std::string CarEventOnHpChanged::text() const {
  return "[" + std::to_string(hpChangeFrom) + " to " + std::to_string(hpChangeTo) + "]";
}

void CarEventOnHpChangeDelayed::onHpChanged(std::uint32_t newHp) {
  if (events.empty()) return;
  // Handles: a hook destroyed during the delay is skipped.
  const auto targets = events;
  // The lambda holds copies of the handles and of the count and does not use this component, so it
  // can still run after the component is gone. Two reports within the delay are scheduled
  // separately, each with its own count.
  com::quillbeam::WrenLib::Concurrent::ASync::WithDelay(
      delaySeconds,
      [targets, newHp] {
        for (const auto& t : targets)
          if (t) t->onHpChanged(newHp);
      },
      com::quillbeam::WrenLib::Functional::None{}, timeScale);
}

void CarEventOnHpChangeDelayed::fields(engine::FieldVisitor& v) {
  v.field("events", events);
  v.field("delaySeconds", delaySeconds);
  v.field("timeScale", timeScale, code_events::Events::timeScaleEntries());
}

void registerCodeEventsVoxTypes() {
  // The static's initialiser runs once, so repeated calls register nothing twice.
  static const bool once = [] {
    using engine::registerComponentType;
    registerComponentType<CarBoostOnTrigger>("CarBoostOnTrigger");
    registerComponentType<DieOnTrigger>("DieOnTrigger");
    registerComponentType<DisableEnableBehaviourOnTrigger>("DisableEnableBehaviourOnTrigger");
    registerComponentType<EnableOnTrigger>("EnableOnTrigger");
    registerComponentType<ForceOnCollision>("ForceOnCollision");
    registerComponentType<ForceOnTrigger>("ForceOnTrigger");
    registerComponentType<ForceOnTriggerLayer>("ForceOnTriggerLayer");
    registerComponentType<ForceOnTriggerTag>("ForceOnTriggerTag");
    registerComponentType<VelocityOnTrigger>("VelocityOnTrigger");
    registerComponentType<StageEventOnTrigger>("StageEventOnTrigger");
    registerComponentType<StageEventOnCarTilt>("StageEventOnCarTilt");
    registerComponentType<StageEventOnTriggerEnterExit>("StageEventOnTriggerEnterExit");
    registerComponentType<StageEventOnTriggerEnterExitPrecise>("StageEventOnTriggerEnterExitPrecise");
    registerComponentType<StageEventOnPlayScreenInit>("StageEventOnPlayScreenInit");
    registerComponentType<CarEventOnHpChanged>("CarEventOnHpChanged");
    registerComponentType<CarEventOnHpChangeDelayed>("CarEventOnHpChangeDelayed");
    registerComponentType<EventOnCarRevive>("EventOnCarRevive");
    registerCarStateEventsTypes();
    return true;
  }();
  (void)once;
}

}  // namespace Assets::modules::code_events_vox
