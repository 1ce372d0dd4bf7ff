/*
 * Filters physics notices, position changes and calls by id, and turns those that pass into event
 * calls, spawned copies or analytics reports. The contact handlers test their conditions first,
 * and `triggered` or `lastTrigger` remembers an earlier firing. The counting component splits the
 * work: its physics handlers only change a number, and the subscription made in start() decides
 * when to fire. Colour events are separate from all this and look their method up in one table
 * shared by the whole program.
 */
#include "Assets/Code/LevelScripts/TriggerBehaviours.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_OnTrigger.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Settings/Layers.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/StageEventOnTagBase.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::Code::LevelScripts {

namespace {
namespace Ev = Assets::modules::code_events::Events;
namespace Lg = com::quillbeam::WrenLib::Logger;
using Assets::modules::code_events::Triggers::layerInMask;

// The numbers repeat the enum values declared in the header, so the two must change together.
constexpr std::array<engine::EnumEntry, 3> kAxes{{{"X", 0}, {"Y", 1}, {"Z", 2}}};
constexpr std::array<engine::EnumEntry, 2> kPositionStates{{{"Ahead", 0}, {"Behind", 1}}};
}  // namespace

// The unnamed parameter only selects the overload. The span points at a constant array that lives
// as long as the program, so callers may keep it.
std::span<const engine::EnumEntry> enumEntries(DirectionalTriggerOnSingleAxis::Axis) {
  return kAxes;
}
std::span<const engine::EnumEntry> enumEntries(DirectionalTriggerOnSingleAxis::PositionState) {
  return kPositionStates;
}

// --- StageEventOnTagEnterExit ---------------------------------------------------------------------------

bool StageEventOnTagEnterExit::tagCheck(const engine::SceneObject& other) const {
  // All four notices pass this one gate, so setting `triggered` closes enters and exits together.
  if (!enabled() || (onlyOnce && triggered)) return false;
  return other.compareTag(tagMask);
}
// Plain code events run first, then those given the other object, and the editor event last. The
// callers set `triggered` only after this returns, so listeners still see its old value.
void StageEventOnTagEnterExit::runEnter(engine::SceneObject& other) {
  Ev::CodeEventExts::invoke(codeEventsOnEnter);
  Ev::CodeEventExts::invoke(codeEventCollisionOnEnter, other);
  if (stageEventOnEnter.present()) stageEventOnEnter.invoke();
}
void StageEventOnTagEnterExit::runExit(engine::SceneObject& other) {
  Ev::CodeEventExts::invoke(codeEventsOnExit);
  Ev::CodeEventExts::invoke(codeEventCollisionOnExit, other);
  if (stageEventOnExit.present()) stageEventOnExit.invoke();
}
void StageEventOnTagEnterExit::onCollisionEnter2D(const engine::Collision2D& c) {
  if (tagCheck(c.sceneObject())) runEnter(c.sceneObject());
}
void StageEventOnTagEnterExit::onCollisionExit2D(const engine::Collision2D& c) {
  if (!tagCheck(c.sceneObject())) return;
  runExit(c.sceneObject());
  // With `onlyOnce` and two tagged bodies touching, both arrivals fire; the first to leave fires
  // the exit lists and sets this, and the second leaves silently.
  triggered = true;
}
void StageEventOnTagEnterExit::onTriggerEnter2D(engine::Collider2D& other) {
  if (!tagCheck(other.sceneObject())) return;
  runEnter(other.sceneObject());
  triggered = true;
}
void StageEventOnTagEnterExit::onTriggerExit2D(engine::Collider2D& other) {
  if (tagCheck(other.sceneObject())) runExit(other.sceneObject());
}
void StageEventOnTagEnterExit::fields(engine::FieldVisitor& v) {
  v.field("tagMask", tagMask);
  v.field("onlyOnce", onlyOnce);
  v.field("codeEventsOnEnter", codeEventsOnEnter);
  v.field("codeEventsOnExit", codeEventsOnExit);
  v.field("codeEventCollisionOnEnter", codeEventCollisionOnEnter);
  v.field("codeEventCollisionOnExit", codeEventCollisionOnExit);
  v.field("stageEventOnEnter", stageEventOnEnter);
  v.field("stageEventOnExit", stageEventOnExit);
}

// --- StageEventOnCollisionTag, StageEventOnCollisionExit, OnCollisionTagSpawn -----------------------------

void StageEventOnCollisionTag::onCollisionEnter2D(const engine::Collision2D& c) {
  // Every condition is tested before the flag is set, so a refused contact does not use up the
  // single firing.
  if (!enabled() || !onCollision.present() || (onlyOnce && triggered) || !c.sceneObject().compareTag(tagMask))
    return;
  // Set ahead of the events: with `onlyOnce`, a listener that brings about another contact during
  // the calls below finds the component already spent.
  triggered = true;
  Ev::CodeEventExts::invoke(codeEvent);
  Ev::CodeEventExts::invoke(codeEventCollision, c.sceneObject());
  onCollision.invoke();
}
void StageEventOnCollisionTag::fields(engine::FieldVisitor& v) {
  v.field("tagMask", tagMask);
  v.field("onlyOnce", onlyOnce);
  v.field("codeEvent", codeEvent);
  v.field("codeEventCollision", codeEventCollision);
  v.field("onCollision", onCollision);
}

void StageEventOnCollisionExit::onCollisionExit2D(const engine::Collision2D& c) {
  const bool somethingToFire = stageEvent.present() || Ev::CodeEventExts::isSet(codeEvents);
  if (!enabled() || !somethingToFire || (onlyOnce && triggered) ||
      !layerInMask(layerMask, c.sceneObject().layer()))
    return;
  triggered = true;
  Ev::CodeEventExts::invoke(codeEvents);
  Ev::CodeEventExts::invoke(codeEventCollision, c.sceneObject());
  if (stageEvent.present()) stageEvent.invoke();
}
void StageEventOnCollisionExit::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
  v.field("onlyOnce", onlyOnce);
  v.field("codeEvents", codeEvents);
  v.field("codeEventCollision", codeEventCollision);
  v.field("stageEvent", stageEvent);
}

void OnCollisionTagSpawn::onCollisionEnter2D(const engine::Collision2D& c) {
  if (!enabled() || !objectToSpawn || (onlyOnce && triggered) || !c.sceneObject().compareTag(tagMask)) return;
  // Set before the copy is made, so a null result from instantiate() still counts as the one
  // firing, whereas an empty `objectToSpawn` does not.
  triggered = true;
  if (engine::SceneObject* copy = objectToSpawn->instantiate(sceneObject().scene())) {
    copy->transform().setPosition(transform().position());
    copy->transform().setRotation(engine::Quaternion::identity());
  }
}
void OnCollisionTagSpawn::fields(engine::FieldVisitor& v) {
  v.field("tagMask", tagMask);
  v.field("onlyOnce", onlyOnce);
  v.field("objectToSpawn", objectToSpawn);
}

// --- StageEventMultipleTriggerEnterExitTag
// ------------------------------------------------------------------

void StageEventMultipleTriggerEnterExitTag::start() {
  // Subscribing does not report the present count, so the earlier value is seeded from it here. It
  // is shared with the callback so that it persists from one change to the next.
  auto previous = std::make_shared<std::int32_t>(counter->value());
  // The callback holds a handle instead of a bare `this`, so it can tell when the component is
  // gone and return without touching it.
  const engine::Handle<StageEventMultipleTriggerEnterExitTag> self(this);
  counter->subscribeWithoutEmit(tracker_, [self, previous](const std::int32_t& now) {
    const std::int32_t before = *previous;
    *previous = now;
    if (!self) return;
    // Only the exact steps 0 to 1 and 1 to 0 fire. A count going 0, 1, 2, 1, 0 runs `onEnter` once
    // at the first step and `onExit` once at the last.
    if (before == 0 && now == 1)
      Ev::CodeEventExts::invoke(self->onEnter);
    else if (before == 1 && now == 0)
      Ev::CodeEventExts::invoke(self->onExit);
  });
}
void StageEventMultipleTriggerEnterExitTag::onTriggerEnter2D(engine::Collider2D& other) {
  // Saturating arithmetic stops at the integer's limit instead of overflowing. The events are
  // fired by the subscription from start(), not here.
  if (other.sceneObject().compareTag(tag)) counter->setValue(engine::saturatingAdd(counter->value(), 1));
}
void StageEventMultipleTriggerEnterExitTag::onTriggerExit2D(engine::Collider2D& other) {
  if (other.sceneObject().compareTag(tag)) counter->setValue(engine::saturatingSub(counter->value(), 1));
}
void StageEventMultipleTriggerEnterExitTag::fields(engine::FieldVisitor& v) {
  v.field("tag", tag);
  v.field("onEnter", onEnter);
  v.field("onExit", onExit);
}

// --- DirectionalTriggerOnSingleAxis
// -------------------------------------------------------------------------

float DirectionalTriggerOnSingleAxis::getDistanceBetweenThisObjectAndTarget() const {
  const engine::Vector3 own = transform().position();
  // Without a target the object is compared with itself, which gives 0 and therefore counts as
  // Ahead.
  const engine::Vector3 other = target ? target->position() : own;
  switch (axisToCompare) {
    case Axis::X:
      return own.x - other.x;
    case Axis::Y:
      return own.y - other.y;
    case Axis::Z:
      return own.z - other.z;
  }
  // Reached when the stored axis is none of the three enumerators, which its 8-bit type can hold.
  throw std::out_of_range("axisToCompare");
}
void DirectionalTriggerOnSingleAxis::onEnable() {
  // Takes the present side as the starting point, whatever the threshold, so a crossing made
  // before enabling does not fire. With a target set, this replaces any loaded `lastPosition`.
  if (target) lastPosition = getPositionState(getDistanceBetweenThisObjectAndTarget());
}
void DirectionalTriggerOnSingleAxis::fixedUpdate() {
  if (!target) return;
  const float distance = getDistanceBetweenThisObjectAndTarget();
  const PositionState state = getPositionState(distance);
  // With threshold 1 and last state Ahead, a distance of -0.6 is Behind but inside the band, so
  // nothing happens; -1.2 fires `onFellBehindAfterTarget`. Coming back, 0.5 is ignored and 1.3
  // fires `onGotAheadOfTarget`. Writing the test as a negated `>` also turns away a NaN distance.
  if (state == lastPosition || !(std::fabs(distance) > threshold)) return;
  Ev::CodeEventExts::invoke(distance < 0 ? onFellBehindAfterTarget : onGotAheadOfTarget);
  // Changes only after a firing, so a crossing still inside the band stays pending until the
  // distance exceeds the threshold.
  lastPosition = state;
}
void DirectionalTriggerOnSingleAxis::fields(engine::FieldVisitor& v) {
  v.field("axisToCompare", axisToCompare);
  v.field("threshold", threshold);
  v.field("target", target);
  v.field("onGotAheadOfTarget", onGotAheadOfTarget);
  v.field("onFellBehindAfterTarget", onFellBehindAfterTarget);
  v.field("lastPosition", lastPosition);
}

// --- AnalyticsOnTrigger
// -------------------------------------------------------------------------------------

namespace {
// A function-local static is created on first use, so the sink does not depend on the
// initialisation order of other globals.
std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics>& analyticsStorage() {
  static std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> sink;
  return sink;
}
void resetAnalytics() {
  analyticsStorage().reset();
}
}  // namespace

// The lowest float makes the time since the last report enormous, so the first entry passes any
// ordinary cooldown, even at time 0.
AnalyticsOnTrigger::AnalyticsOnTrigger() : lastTrigger(std::numeric_limits<float>::lowest()) {}

std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics>& AnalyticsOnTrigger::analytics() {
  // A static initialiser runs once, so the reset function joins the registry at the first call and
  // not again on later ones.
  static const bool joined = engine::ResetRegistry::join(&resetAnalytics);
  (void)joined;
  return analyticsStorage();
}

void AnalyticsOnTrigger::onTriggerEnter2D(engine::Collider2D& other) {
  if (!enabled()) return;
  const float now = engine().time().time();
  // With cooldown 1 and a report at 5.0, an entry at 5.6 is refused and one at 6.0 passes.
  if (!(now - lastTrigger >= cooldown)) return;
  const int layer = other.sceneObject().layer();
  using stage_setting_handles::Layers;
  if (layer != Layers::Body.index && layer != Layers::Wheel.index) return;
  // Placed after the layer test, so other objects do not start the cooldown, and before the sink
  // test, so it starts even when no sink is set.
  lastTrigger = now;
  if (auto& sink = analytics()) sink->report(Assets::Code::Init::AE_OnTrigger(action, label));
}
void AnalyticsOnTrigger::fields(engine::FieldVisitor& v) {
  v.field("cooldown", cooldown);
  v.field("action", action);
  v.field("label", label);
}

// --- AnimatorEvents, StageEventColor
// ------------------------------------------------------------------------

void AnimatorEvents::invokeEvent(const std::string& id) {
  for (const auto& b : eventBlocks)
    if (b.id() == id) {
      Ev::CodeEventExts::invoke(b.onEvent());
      return;
    }
  // The level is asked first so that the message is formatted only when warnings are on.
  if (Lg::ILogExts::isWarn(Lg::Log::d()))
    Lg::ILogExts::warn(Lg::Log::d(), fmt::format("No events were found with ID {0}", id));
}

std::vector<ColorEditorEvent::Method>& ColorEditorEvent::methods() {
  // Built on first use with the one built-in entry. The reference returned is to the table itself,
  // which is how addMethod() extends it.
  static std::vector<Method> all = [] {
    std::vector<Method> m;
    m.push_back(Method{
        "setColor",
        [](const engine::Object& o) { return dynamic_cast<const engine::SpriteRenderer*>(&o) != nullptr; },
        [](engine::Object& o, engine::Color c) { dynamic_cast<engine::SpriteRenderer&>(o).color = c; }});
    return m;
  }();
  return all;
}

void ColorEditorEvent::invoke(engine::Color color) const {
  // Iterates over a copy, so a listener that edits `listeners` during its call cannot invalidate
  // the loop; the edit takes effect at the next invoke().
  const auto copy = listeners;
  for (const auto& l : copy) {
    engine::Object* t = l.target.get();
    if (t == nullptr) {
      engine::Log::warning("Colour event listener '" + l.method + "' has no live target");
      continue;
    }
    const Method* found = nullptr;
    // The search runs on after a match, so the last suitable entry wins: a later addMethod() with
    // the same name takes precedence for the types it accepts.
    for (const auto& m : methods())
      if (m.name == l.method && m.accepts(*t)) found = &m;
    if (found == nullptr) {
      engine::Log::error("Colour event: no colour method '" + l.method + "' on '" + t->name() + "'", t);
      continue;
    }
    found->call(*t, color);
  }
}

}  // namespace Assets::Code::LevelScripts
