/*
 * Turns physics contacts into effects on the player's car and the level: a boost, a lost car,
 * switched behaviours, impulses, a set velocity or level events. The contact handlers first refuse
 * what does not concern them, by enabled state, cooldown, layer or tag, and then act. Those that
 * push or set a velocity tell the run beforehand through runNotice and mark the cooldown once a
 * contact is accepted. The enter and exit trigger counts colliders, its precise variant gathers
 * stay callbacks between fixed updates, and the last type waits for the play screen instead of a
 * contact.
 */
#include "Assets/Code/code_events_vox/CarTriggers.hpp"

#include <array>
#include <cmath>
#include <typeinfo>

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::modules::code_events_vox {

using code_events::Events::CodeEventExts::invoke;
using code_events::Events::CodeEventExts::isSet;

namespace {
using Assets::Code::Screens::PlayScreen;

// The numbers must agree with ForceOnTrigger::ForceMode, as the data names are matched to its
// values through this table.
constexpr std::array<engine::EnumEntry, 3> kForceModes{{{"WORLD", 0}, {"TRIGGER", 1}, {"OBJECT", 2}}};

bool isBody(const engine::Collider2D& c) {
  return c.sceneObject().layer() == kBodyLayer;
}
// Wheels sit on a layer of their own, so a handler using this test can react to a wheel before the
// body arrives, and more than once for one car.
bool isBodyOrWheel(const engine::Collider2D& c) {
  const int l = c.sceneObject().layer();
  return l == kBodyLayer || l == kWheelLayer;
}

// The run hears of a push on the car; without a run there is only a warning.
void runNotice(const engine::Component& self, const char* callback, const std::string& what, bool isCar) {
  // Other objects can be pushed as well; the run's camera is not concerned with them.
  if (!isCar) return;
  if (auto run = PlayScreen::instance(); run.isSome()) {
    // The callers do this before they apply the push, so the pause is already requested when the
    // car's motion changes.
    run.get()->camera().pauseImpactShake();
    return;
  }
  // The message names the concrete type through typeid, followed by the callback and the collider.
  // The push itself still goes ahead after the warning.
  engine::Log::warning(com::quillbeam::WrenLib::Functional::type_name_detail::demangle(typeid(self)) + "#" +
                           callback + "(" + what + "): play screen is empty!",
                       &self);
}

engine::Vector2 rotate(const engine::Transform& t, engine::Vector2 v) {
  // Turns a direction, so the transform's position plays no part: with a transform turned 90
  // degrees counter-clockwise, (10, 0) becomes (0, 10). The z part is dropped for the 2D physics.
  const auto d = t.transformDirection({v.x, v.y, 0});
  return {d.x, d.y};
}

void push(engine::Rigidbody2D& body, engine::Vector2 force, float torque) {
  // An impulse changes the momentum at once, whatever the length of the physics step, which suits
  // a push given in a single callback.
  body.addForce(force, engine::ForceMode2D::Impulse);
  if (torque != 0) body.addTorque(torque, engine::ForceMode2D::Impulse);
}

}  // namespace

// The argument's value is not used; its type alone selects this overload and thereby the table.
std::span<const engine::EnumEntry> enumEntries(ForceOnTrigger::ForceMode) {
  return kForceModes;
}

bool CooldownTrigger::cooledDown() const {
  // Reaching the cooldown exactly is enough: with a last trigger at 10.0 and a cooldown of 0.5, a
  // contact at 10.4 is refused and one at 10.5 accepted. The time belongs to the trigger, so one
  // object's contact also holds back the next object.
  return static_cast<double>(engine().time().time()) - static_cast<double>(lastTrigger_) >= cooldown;
}

void CooldownTrigger::markTriggered() {
  // The handlers call this after their filters, so a contact refused by layer or tag does not
  // start a cooldown.
  lastTrigger_ = engine().time().time();
}

// --- CarBoostOnTrigger

void CarBoostOnTrigger::onTriggerEnter2D(engine::Collider2D& other) {
  if (!enabled() || (onlyOnce && triggered) || !isBody(other)) return;
  auto run = PlayScreen::instance();
  auto* car = run.isSome() ? run.get()->car() : nullptr;
  if (car == nullptr) return;
  // A standard car boosts; other cars are told of.
  if (auto* standard = dynamic_cast<Assets::Code::Cars::Car*>(car)) {
    standard->speedBoost(speedMultiplier, boostDuration);
    // Set only after a boost was given, so a missing run or an unsupported car does not use up a
    // trigger marked onlyOnce.
    triggered = true;
  } else {
    engine::Log::warning("Unsupported car [" + car->sceneObject().name() + "] in CarBoostOnTrigger", this);
  }
}

void CarBoostOnTrigger::fields(engine::FieldVisitor& v) {
  v.field("onlyOnce", onlyOnce);
  v.field("speedMultiplier", speedMultiplier);
  v.field("boostDuration", boostDuration);
}

// --- DieOnTrigger

void DieOnTrigger::onTriggerEnter2D(engine::Collider2D& other) {
  if (!enabled() || !isBody(other)) return;
  // Marks the car of the current run, not the object that was touched; the body layer is merely
  // the condition. Here only the flag is set, and ending the run is left to whoever reads it.
  if (auto run = PlayScreen::instance(); run.isSome())
    if (auto* car = run.get()->car()) car->lost = true;
}

// --- DisableEnableBehaviourOnTrigger

void DisableEnableBehaviourOnTrigger::start() {
  // Without a target the trigger has nothing to switch, so it reports the object's name and
  // removes itself at the start.
  if (!behaviour) {
    engine::Log::info("Behaviour not assigned: " + sceneObject().name(), this);
    destroy();
  }
}

void DisableEnableBehaviourOnTrigger::onTriggerEnter2D(engine::Collider2D& other) {
  if (!enabled()) return;
  // Logged before the layer test, so with debugging on, contacts that are then ignored show up
  // too.
  if (logDebugStatements) engine::Log::info(sceneObject().name() + ": TriggerEnter2D(" + other.name(), this);
  if (!behaviour || !isBodyOrWheel(other)) return;
  if (logDebugStatements)
    engine::Log::info(sceneObject().name() + ": " + behaviour->name() + " enabled = " +
                          (behaviour->enabled() ? "True" : "False") + " -> " + (enable ? "True" : "False"),
                      this);
  // Sets a fixed state rather than toggling, so a second contact changes nothing further. Leaving
  // the zone does not undo it.
  behaviour->setEnabled(enable);
}

void DisableEnableBehaviourOnTrigger::fields(engine::FieldVisitor& v) {
  v.field("behaviour", behaviour);
  v.field("enable", enable);
  v.field("logDebugStatements", logDebugStatements);
}

// --- EnableOnTrigger

void EnableOnTrigger::start() {
  if (!behaviour) {
    engine::Log::info("Behaviour not assigned: " + sceneObject().name(), this);
    destroy();
  }
}

void EnableOnTrigger::onTriggerEnter2D(engine::Collider2D& other) {
  if (!enabled() || !cooledDown() || !isBodyOrWheel(other) || !behaviour) return;
  markTriggered();
  // Enables every Behaviour on the target's scene object, not just the one assigned; the assigned
  // one serves to find the object.
  for (auto* b : behaviour->sceneObject().getComponents<Behaviour>()) b->setEnabled(true);
}

void EnableOnTrigger::fields(engine::FieldVisitor& v) {
  v.field("cooldown", cooldown);
  v.field("behaviour", behaviour);
}

// --- ForceOnCollision

void ForceOnCollision::onCollisionEnter2D(const engine::Collision2D& c) {
  if (!enabled() || !cooledDown()) return;
  // Scenery without a rigidbody cannot be pushed and is left out before the cooldown is touched.
  auto* touching = c.collider().attachedRigidbody();
  if (touching == nullptr) return;
  engine::SceneObject& other = c.collider().sceneObject();
  engine::Rigidbody2D* target = nullptr;
  bool isCar = false;
  if (other.layer() == kWheelLayer) {
    // A wheel is a separate object below the car body. The walk goes up to the nearest ancestor on
    // the body layer, so from wheel to axle to body the impulse reaches the body and not the
    // wheel.
    for (auto* o = other.parent(); o != nullptr; o = o->parent()) {
      if (o->layer() == kBodyLayer) {
        target = o->getComponent<engine::Rigidbody2D>();
        isCar = true;
        break;
      }
    }
  } else {
    target = touching;
    isCar = other.layer() == kBodyLayer;
  }
  // Covers a wheel with no body above it and a body object without a rigidbody, both of which
  // leave no target. The cooldown is marked after this line, so neither case starts it.
  if (target == nullptr || (!isCar && onlyCar)) return;
  runNotice(*this, "OnCollisionEnter2D", c.collider().name(), isCar);
  markTriggered();
  push(*target, force, torque);
}

void ForceOnCollision::fields(engine::FieldVisitor& v) {
  v.field("onlyCar", onlyCar);
  v.field("force", force);
  v.field("torque", torque);
  v.field("cooldown", cooldown);
}

// --- ForceOnTrigger

void ForceOnTrigger::onTriggerEnter2D(engine::Collider2D& other) {
  if (!enabled() || !cooledDown()) return;
  if (onlyCarBody && !isBody(other)) return;
  runNotice(*this, "OnTriggerEnter2D", other.name(), isBodyOrWheel(other));
  // Marked before the rigidbody is looked up, so an accepted collider without one starts the
  // cooldown as well.
  markTriggered();
  auto* body = other.attachedRigidbody();
  if (body == nullptr) return;
  // WORLD uses the force as written. TRIGGER turns it with this zone and OBJECT with the collider
  // that entered, so the same numbers push along the zone's or the object's own axes.
  engine::Vector2 f = force;
  if (forceDirection == ForceMode::TRIGGER) f = rotate(transform(), force);
  if (forceDirection == ForceMode::OBJECT) f = rotate(other.transform(), force);
  push(*body, f, torque);
}

void ForceOnTrigger::fields(engine::FieldVisitor& v) {
  v.field("onlyCarBody", onlyCarBody);
  v.field("force", force);
  v.field("forceDirection", forceDirection);
  v.field("torque", torque);
  v.field("cooldown", cooldown);
}

// --- ForceOnTriggerLayer, ForceOnTriggerTag, VelocityOnTrigger

void ForceOnTriggerLayer::onTriggerEnter2D(engine::Collider2D& other) {
  if (!enabled() || !cooledDown()) return;
  const int l = other.sceneObject().layer();
  // The range test must come first, because shifting a 32-bit value by a negative amount or by 32
  // or more is undefined. Layer 8 tests bit 256 of the mask.
  if (l < 0 || l > 31 || (layerMask & (1u << l)) == 0) return;
  runNotice(*this, "OnTriggerEnter2D", other.name(), isBodyOrWheel(other));
  markTriggered();
  if (auto* body = other.attachedRigidbody()) push(*body, force, torque);
}

void ForceOnTriggerLayer::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
  v.field("force", force);
  v.field("torque", torque);
  v.field("cooldown", cooldown);
}

void ForceOnTriggerTag::onTriggerEnter2D(engine::Collider2D& other) {
  if (!enabled() || !cooledDown()) return;
  if (!other.sceneObject().compareTag(tag)) return;
  runNotice(*this, "OnTriggerEnter2D", other.name(), isBodyOrWheel(other));
  markTriggered();
  if (auto* body = other.attachedRigidbody()) {
    body->addForce(force, engine::ForceMode2D::Impulse);
    // Uses a small tolerance instead of the exact comparison in push: a torque of 0.0000005 is
    // ignored here.
    if (std::abs(torque) > 1e-6f) body->addTorque(torque, engine::ForceMode2D::Impulse);
  }
}

void ForceOnTriggerTag::fields(engine::FieldVisitor& v) {
  v.field("tag", tag);
  v.field("force", force);
  v.field("torque", torque);
  v.field("cooldown", cooldown);
}

void VelocityOnTrigger::onTriggerEnter2D(engine::Collider2D& other) {
  if (!enabled() || !cooledDown()) return;
  if (onlyCarBody && !isBody(other)) return;
  runNotice(*this, "OnTriggerEnter2D", other.name(), isBodyOrWheel(other));
  markTriggered();
  // Replaces the velocity instead of adding to it, so the result does not depend on the body's
  // mass or its speed on entry.
  if (auto* body = other.attachedRigidbody()) body->setVelocity(velocity);
}

void VelocityOnTrigger::fields(engine::FieldVisitor& v) {
  v.field("onlyCarBody", onlyCarBody);
  v.field("velocity", velocity);
  v.field("cooldown", cooldown);
}

// --- StageEventOnTrigger

void StageEventOnTrigger::onTriggerEnter2D(engine::Collider2D& other) {
  if (!enabled() || !hasSomethingToRun() || (onlyOnce && triggered)) return;
  // Compares with a single layer number, not a mask as ForceOnTriggerLayer does.
  if (other.sceneObject().layer() != layer) return;
  fire(other.sceneObject());
}

void StageEventOnTrigger::fields(engine::FieldVisitor& v) {
  sharedFields(v, "codeEvents");
  v.field("layer", layer);
}

// --- StageEventOnTriggerEnterExit

void StageEventOnTriggerEnterExit::onTriggerEnter2D(engine::Collider2D& other) {
  if (!enabled()) return;
  if (!onEnterStageEvent.present() && !isSet(onEnterCodeEvent)) return;
  if (onlyOnce && triggeredEnter) return;
  if (!isBody(other)) return;
  triggeredEnter = true;
  // A car can have several body colliders, and only the first one in runs the events. With both
  // event sets filled and onlyOnce off, two colliders take the count from 0 to 1, which runs them,
  // and then from 1 to 2, which does not.
  if (collidersInside++ != 0) return;
  // The first events may destroy the object that entered, so it is held by handle and tested again
  // before it is passed on.
  engine::Handle<engine::SceneObject> o(&other.sceneObject());
  invoke(onEnterCodeEvent);
  if (o) invoke(onEnterCodeEventCollision, *o);
  if (onEnterStageEvent.present()) onEnterStageEvent.invoke();
}

void StageEventOnTriggerEnterExit::onTriggerExit2D(engine::Collider2D& other) {
  if (!enabled()) return;
  if (!onExitStageEvent.present() && !isSet(onExitCodeEvent)) return;
  if (onlyOnce && triggeredExit) return;
  if (!isBody(other)) return;
  triggeredExit = true;
  // The value before the decrement is compared, so only the last collider out runs the exit
  // events: 2 to 1 is silent, 1 to 0 runs them.
  if (collidersInside-- != 1) return;
  engine::Handle<engine::SceneObject> o(&other.sceneObject());
  invoke(onExitCodeEvent);
  if (o) invoke(onExitCodeEventCollision, *o);
  if (onExitStageEvent.present()) onExitStageEvent.invoke();
}

void StageEventOnTriggerEnterExit::fields(engine::FieldVisitor& v) {
  v.field("onlyOnce", onlyOnce);
  v.field("onEnterCodeEvent", onEnterCodeEvent);
  v.field("onExitCodeEvent", onExitCodeEvent);
  v.field("onEnterCodeEventCollision", onEnterCodeEventCollision);
  v.field("onExitCodeEventCollision", onExitCodeEventCollision);
  v.field("onEnterStageEvent", onEnterStageEvent);
  v.field("onExitStageEvent", onExitStageEvent);
}

// --- StageEventOnTriggerEnterExitPrecise

void StageEventOnTriggerEnterExitPrecise::onTriggerStay2D(engine::Collider2D& other) {
  const auto mask = layerMask.value();
  const auto wantedTag = tag.value();
  const auto& o = other.sceneObject();
  const int l = o.layer();
  // An unset mask gives false here, and the range test again guards the shift.
  const bool inMask = mask.isSome() && l >= 0 && l < 32 && (mask.get() & (1u << l)) != 0;
  const bool hasTag = wantedTag.isSome() && o.compareTag(wantedTag.get().value);
  bool matches = false;
  // With both mask and tag set, both must match; with one set, that one decides; with neither, the
  // player's body layer is taken.
  if (mask.isSome() && wantedTag.isSome())
    matches = inMask && hasTag;
  else if (mask.isSome())
    matches = inMask;
  else if (wantedTag.isSome())
    matches = hasTag;
  else
    matches = l == kBodyLayer;
  // Only ever raised here, so one matching collider among several is enough and a later one that
  // does not match cannot cancel it.
  if (matches) triggeredStay = true;
}

void StageEventOnTriggerEnterExitPrecise::fixedUpdate() {
  // Acts on a change only. If the flag reads true, true, false over three fixed updates, the enter
  // event runs at the first, nothing at the second and the exit event at the third. An object that
  // vanishes inside simply stops sending stay callbacks and so also counts as having left.
  if (triggeredStay != isInside) {
    // Updated before the events run, since the choice between enter and exit reads the new state.
    isInside = triggeredStay;
    invoke(isInside ? onEnterCodeEvent : onExitCodeEvent);
  }
  // Cleared so that the next stay callbacks must prove the presence anew; otherwise an exit could
  // not be noticed.
  triggeredStay = false;
}

void StageEventOnTriggerEnterExitPrecise::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
  v.field("tag", tag);
  v.field("onEnterCodeEvent", onEnterCodeEvent);
  v.field("onExitCodeEvent", onExitCodeEvent);
}

// --- StageEventOnPlayScreenInit

void StageEventOnPlayScreenInit::awake() {
  // With neither kind of event set, the warning names the object and no callback is registered.
  if (!stageEvent.present() && !isSet(codeEvent)) {
    engine::Log::warning(
        "StageEventOnPlayScreenInit no events are set for sceneobject '" + sceneObject().name() + "'!", this);
    return;
  }
  // The callback is kept by the play screen and not by this component, so it captures a handle in
  // place of this.
  engine::Handle<StageEventOnPlayScreenInit> self(this);
  PlayScreen::onPlayScreenInitialized([self](Assets::Code::LevelRun::ILevelRun&) {
    // The level may be gone before the next run starts.
    if (!self) return;
    invoke(self->codeEvent);
    if (self->stageEvent.present()) self->stageEvent.invoke();
  });
}

void StageEventOnPlayScreenInit::fields(engine::FieldVisitor& v) {
  v.field("codeEvent", codeEvent);
  v.field("stageEvent", stageEvent);
}

}  // namespace Assets::modules::code_events_vox
