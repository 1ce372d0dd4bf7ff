/*
 * Keeps a target's health and announces hits and death. `start` loads the health, `hit` lowers it,
 * and the completed `dead_` future is the only record of death, so `isDead` and outside listeners
 * read the same state.
 */
#include "Assets/Code/Weapons/Target.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code::Weapons {

namespace Events = modules::code_events::Events;
using com::quillbeam::WrenLib::Concurrent::Future;
using com::quillbeam::WrenLib::Functional::Unit;

// Fills `deadPromise_` through the argument, so that member must stay declared before `dead_`;
// otherwise its own later initialisation would wipe the promise.
Target::Target() : dead_(Future<Unit>::async(deadPromise_)) {}

void Target::start() {
  // Health is 0 until this runs, so a hit before it would kill the target at once.
  currentHealth = static_cast<float>(hitPoints);
}

void Target::hit(float damage) {
  if (callOnHitEvenIfDead) Events::CodeEventExts::invoke(onHit);
  if (!isDead()) {
    currentHealth -= damage;
    Events::CodeEventExts::invoke(onHit);
    if (currentHealth <= EPS) {
      // Completed before `onDestroy` runs, so a handler there that hits the target again finds it
      // dead.
      deadPromise_->complete(Unit{});
      Events::CodeEventExts::invoke(onDestroy);
    }
  }
  // Runs for dead targets too, with their health unchanged.
  for (auto& e : healthEvents) e.tryInvoke(currentHealth);
}

bool Target::withoutRigidbody() const {
  return sceneObject().getComponent<engine::Rigidbody2D>() == nullptr;
}

void Target::fields(engine::FieldVisitor& v) {
  v.field("hitPoints", hitPoints);
  v.field("callOnHitEvenIfDead", callOnHitEvenIfDead);
  v.field("onHit", onHit);
  v.field("onDestroy", onDestroy);
  v.field("healthEvents", healthEvents);
}

void Target::registerType() {
  engine::registerComponentType<Target>("Target");
}

}  // namespace Assets::Code::Weapons
