/*
 * Runs configured events when a matching object touches a trigger or collider. Each handler first
 * checks that it is enabled, may still fire and accepts the object's tag or layer; the layer-style
 * classes then share one firing routine. The plain events run before those that receive the
 * object, and the triggered flag is set ahead of both. The counting variant fires on a chosen hit
 * instead of the first.
 */
#include "Assets/Plugins/modules/code-events/Triggers/StageEventOnTagBase.hpp"

#include "engine/core/FieldVisitor.hpp"

namespace Assets::modules::code_events::Triggers {

using Events::CodeEventExts::invoke;

void StageEventOnTagBase::triggerEvent(engine::SceneObject& other) {
  if (!enabled() || (onlyOnce && triggered) || !other.compareTag(tag)) return;
  triggered = true;
  // The plain events may destroy the other object, so it is held by handle and checked again
  // before being passed on.
  engine::Handle<engine::SceneObject> o(&other);
  invoke(codeEvents);
  if (o) invoke(codeEventsSceneObject, *o);
}

void StageEventOnTagBase::fields(engine::FieldVisitor& v) {
  v.field("tag", tag);
  v.field("onlyOnce", onlyOnce);
  v.field("codeEvents", codeEvents);
  v.field("codeEventsSceneObject", codeEventsSceneObject);
}

void LayerStyleTrigger::fire(engine::SceneObject& other) {
  // Set before any event runs, so a contact caused by those events already sees the trigger as
  // used.
  triggered = true;
  engine::Handle<engine::SceneObject> o(&other);
  invoke(codeEvents);
  if (o) invoke(codeEventCollision, *o);
  if (stageEvent.present()) stageEvent.invoke();
}

// The name for the code events is a parameter because the subclasses do not all expose that list
// under the same field name.
void LayerStyleTrigger::sharedFields(engine::FieldVisitor& v, const char* codeEventsName, bool withOnlyOnce) {
  if (withOnlyOnce) v.field("onlyOnce", onlyOnce);
  v.field(codeEventsName, codeEvents);
  v.field("codeEventCollision", codeEventCollision);
  v.field("stageEvent", stageEvent);
}

void StageEventOnTriggerLayerBase::triggerEvent(engine::SceneObject& other) {
  // With nothing to run it returns before firing, so a single-use trigger is not used up.
  if (!enabled() || !hasSomethingToRun() || (onlyOnce && triggered)) return;
  if (!layerInMask(layerMask, other.layer())) return;
  fire(other);
}

void StageEventOnTriggerLayerBase::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
  sharedFields(v, "codeEvents");
}

void StageEventOnTriggerTag::onTriggerEnter2D(engine::Collider2D& otherCollider) {
  engine::SceneObject& other = otherCollider.sceneObject();
  if (!enabled() || !hasSomethingToRun() || (onlyOnce && triggered)) return;
  if (!other.compareTag(tag)) return;
  fire(other);
}

void StageEventOnTriggerTag::fields(engine::FieldVisitor& v) {
  v.field("tag", tag);
  sharedFields(v, "codeEvents");
}

void StageEventOnCollisionLayer::onCollisionEnter2D(const engine::Collision2D& c) {
  engine::SceneObject& other = c.sceneObject();
  if (!enabled() || !hasSomethingToRun() || (onlyOnce && triggered)) return;
  if (!layerInMask(layerMask, other.layer())) return;
  fire(other);
}

void StageEventOnCollisionLayer::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
  sharedFields(v, "codeEvent");
}

void StageEventOnCollisionLayerWithCounter::onCollisionEnter2D(const engine::Collision2D& c) {
  engine::SceneObject& other = c.sceneObject();
  // Checks triggered without onlyOnce: this variant fires at most once while the flag stays set,
  // and so leaves that option out of its fields.
  if (!enabled() || !hasSomethingToRun() || triggered) return;
  if (!layerInMask(layerMask, other.layer())) return;
  // Only the hit that finds the counter at 1 fires: starting from 3, the hits see 3, 2 and 1, and
  // the third one fires. A start of 0 or less never does, and hits on other layers are not
  // counted.
  const std::int32_t before = counter;
  if (counter > INT32_MIN) --counter;  // keeps counting down without wrapping
  if (before != 1) return;
  fire(other);
}

void StageEventOnCollisionLayerWithCounter::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
  v.field("counter", counter);
  sharedFields(v, "codeEvents", false);
}

}  // namespace Assets::modules::code_events::Triggers
