#include "Assets/Plugins/modules/code-events/Triggers/StageEventOnTagBase.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Assets::modules::code_events::Triggers {

using Events::CodeEventExts::invoke;
using Events::CodeEventExts::isSet;

void StageEventOnTagBase::triggerEvent(engine::SceneObject& other) {
  if (!enabled() || (onlyOnce && triggered) || !other.compareTag(tag)) return;
  triggered = true;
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

namespace {
// The common steps of the layer-style triggers, after their own filter passed.
void fire(bool& triggered, const CodeEvents& evts, const CodeEventsSceneObject& withObject,
          const engine::EditorEvent& stageEvent, engine::SceneObject& other) {
  triggered = true;
  engine::Handle<engine::SceneObject> o(&other);
  invoke(evts);
  if (o) invoke(withObject, *o);
  if (stageEvent.present()) stageEvent.invoke();
}
}  // namespace

void StageEventOnTriggerLayerBase::triggerEvent(engine::SceneObject& other) {
  if (!enabled()) return;
  if (!stageEvent.present() && !isSet(codeEvents)) return;
  if (onlyOnce && triggered) return;
  if (!layerInMask(layerMask, other.layer())) return;
  fire(triggered, codeEvents, codeEventCollision, stageEvent, other);
}

void StageEventOnTriggerLayerBase::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
  v.field("onlyOnce", onlyOnce);
  v.field("codeEvents", codeEvents);
  v.field("codeEventCollision", codeEventCollision);
  v.field("stageEvent", stageEvent);
}

void StageEventOnTriggerTag::onTriggerEnter2D(engine::Collider2D& otherCollider) {
  engine::SceneObject& other = otherCollider.sceneObject();
  if (!enabled()) return;
  if (!stageEvent.present() && !isSet(codeEvents)) return;
  if (onlyOnce && triggered) return;
  if (!other.compareTag(tag)) return;
  fire(triggered, codeEvents, codeEventCollision, stageEvent, other);
}

void StageEventOnTriggerTag::fields(engine::FieldVisitor& v) {
  v.field("tag", tag);
  v.field("onlyOnce", onlyOnce);
  v.field("codeEvents", codeEvents);
  v.field("codeEventCollision", codeEventCollision);
  v.field("stageEvent", stageEvent);
}

void StageEventOnCollisionLayer::onCollisionEnter2D(const engine::Collision2D& c) {
  engine::SceneObject& other = c.sceneObject();
  if (!enabled()) return;
  if (!stageEvent.present() && !isSet(codeEvent)) return;
  if (onlyOnce && triggered) return;
  if (!layerInMask(layerMask, other.layer())) return;
  fire(triggered, codeEvent, codeEventCollision, stageEvent, other);
}

void StageEventOnCollisionLayer::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
  v.field("onlyOnce", onlyOnce);
  v.field("codeEvent", codeEvent);
  v.field("codeEventCollision", codeEventCollision);
  v.field("stageEvent", stageEvent);
}

void StageEventOnCollisionLayerWithCounter::onCollisionEnter2D(const engine::Collision2D& c) {
  engine::SceneObject& other = c.sceneObject();
  if (!enabled()) return;
  if (!stageEvent.present() && !isSet(codeEvents)) return;
  if (triggered) return;
  if (!layerInMask(layerMask, other.layer())) return;
  const std::int32_t before = counter;
  if (counter > INT32_MIN) --counter;  // keeps counting down without wrapping
  if (before != 1) return;
  fire(triggered, codeEvents, codeEventCollision, stageEvent, other);
}

void StageEventOnCollisionLayerWithCounter::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
  v.field("counter", counter);
  v.field("codeEvents", codeEvents);
  v.field("codeEventCollision", codeEventCollision);
  v.field("stageEvent", stageEvent);
}

}  // namespace Assets::modules::code_events::Triggers
