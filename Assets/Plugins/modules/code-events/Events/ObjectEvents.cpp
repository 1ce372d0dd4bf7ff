/*
 * Applies the object events: onEvent checks its handle and then makes a call or two on the engine
 * object behind it. An unset or destroyed target is passed over without a message, because scene
 * objects may go before the events that name them. The events that take an object act on the one
 * passed by the caller, or attach their child to it. The fields() methods tie the members to their
 * names in data, and the animator subclasses first let their base add the shared ones.
 */
#include "Assets/Plugins/modules/code-events/Events/ObjectEvents.hpp"

#include <array>
#include <stdexcept>

#include "Assets/Plugins/modules/code-events/Events/EventFields.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Handheld.hpp"
#include "engine/platform/Platform.hpp"

namespace Assets::modules::code_events::Events {

namespace {
// The numbers repeat the SetTransformParent::Type enumerators and have to change together with
// them.
constexpr std::array<engine::EnumEntry, 3> kParentTypes{
    {{"Transform", 0}, {"MoveUpParent", 1}, {"NoParent", 2}}};
}  // namespace

// The argument selects the overload by its type; its value is not read.
std::span<const engine::EnumEntry> enumEntries(SetTransformParent::Type) {
  return kParentTypes;
}

std::string objectPath(const engine::SceneObject& o) {
  std::string p = o.name();
  // Climbs until an object has no parent, so a root object yields just its own name.
  for (auto* parent = o.parent(); parent != nullptr; parent = parent->parent()) p += " <- " + parent->name();
  return p;
}

void EnableDisableSceneObject::onEvent() {
  // The handle test covers both a field left empty and an object destroyed since; either way the
  // event does nothing.
  if (_sceneObject) _sceneObject->setActive(_enabled);
}
void EnableDisableSceneObject::fields(engine::FieldVisitor& v) {
  v.field("_sceneObject", _sceneObject);
  v.field("_enabled", _enabled);
}

void EnableDisableBehaviour::onEvent() {
  if (Behaviour) Behaviour->setEnabled(Enabled);
}
void EnableDisableBehaviour::fields(engine::FieldVisitor& v) {
  v.field("Behaviour", Behaviour);
  v.field("Enabled", Enabled);
}

void EnableDisableCollider2D::onEvent() {
  if (Collider) Collider->setEnabled(Enable);
}
void EnableDisableCollider2D::fields(engine::FieldVisitor& v) {
  v.field("Collider", Collider);
  v.field("Enable", Enable);
}

void CodeEventDestroySceneObject::onEvent() {
  // An object already waiting for destruction is left alone, so two events naming the same target
  // ask for it once.
  if (objectToDestroy && !objectToDestroy->pendingDestroy()) objectToDestroy->destroy();
}

void ChangeSceneObjectLayer::onEvent() {
  if (target) target->setLayer(layer);
}
void ChangeSceneObjectLayer::fields(engine::FieldVisitor& v) {
  v.field("target", target);
  v.field("layer", layer);
}

void ChangeSceneObjectTag::onEvent() {
  if (target) target->setTag(_tag);
}
void ChangeSceneObjectTag::fields(engine::FieldVisitor& v) {
  v.field("target", target);
  v.field("_tag", _tag);
}

void ChangeRendererSortingOrder::onEvent() {
  if (target) target->setSortingOrder(orderInLayer);
}
void ChangeRendererSortingOrder::fields(engine::FieldVisitor& v) {
  v.field("target", target);
  v.field("orderInLayer", orderInLayer);
}

void CodeEventSetLocalPosition::onEvent() {
  if (target) target->setLocalPosition(localPosition);
}
void CodeEventSetLocalPosition::fields(engine::FieldVisitor& v) {
  v.field("target", target);
  v.field("localPosition", localPosition);
}

void SetTransformParent::onEvent() {
  if (!target) return;
  switch (type) {
    case Type::Transform:
      // An empty `parent` gives a null pointer here, which moves the target to the scene root just
      // as NoParent does.
      target->setParent(parent.get(), true);
      return;
    case Type::MoveUpParent: {
      // A root object stays a root.
      auto* p = target->sceneObject().parent();
      // Goes up one level: in level > props > crate, a crate target ends up under level, beside
      // props. If props were itself a root, `up` would be null and crate would become a root too.
      auto* up = p ? p->parent() : nullptr;
      target->setParent(up ? &up->transform() : nullptr, true);
      return;
    }
    case Type::NoParent:
      target->setParent(nullptr, true);
      return;
  }
  // Reached only when `type` holds a number outside the enum, since each case above returns.
  throw std::out_of_range("type");
}
void SetTransformParent::fields(engine::FieldVisitor& v) {
  v.field("target", target);
  v.field("parentType", type);  // "type" names the component's kind in data
  v.field("parent", parent);
}

void SetBodyVelocity::onEvent() {
  if (body) body->setVelocity(velocity);
}
void SetBodyVelocity::fields(engine::FieldVisitor& v) {
  v.field("body", body);
  v.field("velocity", velocity);
}

void MomentumForceToRigidbody2D::onEvent() {
  auto* b = targetBody.get();
  if (b == nullptr) return;
  const engine::Vector2 v = b->velocity();
  const float len = v.magnitude();
  // Unit direction of the current motion. A velocity of (3, 4) has length 5 and gives (0.6, 0.8),
  // so a force of 10 is applied as (6, 8). A body at rest gets a zero direction, which avoids a
  // division by zero and means no push.
  const engine::Vector2 dir = len > 0 ? engine::Vector2{v.x / len, v.y / len} : engine::Vector2{};
  // Clears the old speed so that it does not add to the push; the direction must have been taken
  // before this.
  b->setVelocity({});
  b->addForce({dir.x * force, dir.y * force}, mode);
}
void MomentumForceToRigidbody2D::fields(engine::FieldVisitor& v) {
  v.field("targetBody", targetBody);
  v.field("mode", mode, EventFields::forceModes());
  v.field("force", force);
}

void SetRigidbody2DConstraints::onEvent() {
  if (!body) return;
  // Packs the flags into a mask of 1, 2 and 4: xPos with zRot gives 5. The whole mask is set at
  // once, so an unticked flag releases a constraint the body had before.
  body->setConstraints((xPos ? 1u : 0u) | (yPos ? 2u : 0u) | (zRot ? 4u : 0u));
}
void SetRigidbody2DConstraints::fields(engine::FieldVisitor& v) {
  v.field("body", body);
  v.field("xPos", xPos);
  v.field("yPos", yPos);
  v.field("zRot", zRot);
}

void SetVelocityToCollidingRigidbody2D::onEvent(engine::SceneObject& obj) {
  // The body is looked up at each run because the object differs from call to call; one without a
  // Rigidbody2D is ignored.
  if (auto* b = obj.getComponent<engine::Rigidbody2D>()) b->setVelocity(velocity);
}

std::vector<std::string> ChangeAnimatorParameterBase::restrict() {
  auto* a = animator.get();
  if (a == nullptr) return {};
  // Outside play the animator may not have read its controller yet.
  if (engine::Platform::isEditor()) a->rebind();
  // type() is virtual, so the subclass decides which parameters are offered.
  return a->parameterNames(type());
}
void ChangeAnimatorParameterBase::fields(engine::FieldVisitor& v) {
  v.field("animator", animator);
  v.field("parameterName", parameterName);
}

void ChangeAnimatorTriggerParameter::onEvent() {
  if (animator) animator->setTrigger(parameterName);
}

void ChangeAnimatorBoolParameter::onEvent() {
  if (animator) animator->setBool(parameterName, value);
}
void ChangeAnimatorBoolParameter::fields(engine::FieldVisitor& v) {
  // Without the base call the animator and parameterName would be missing from data and the event
  // would have no target.
  ChangeAnimatorParameterBase::fields(v);
  v.field("value", value);
}

void ChangeAnimatorIntParameter::onEvent() {
  if (!animator) return;
  // Relative mode reads the current parameter and adds to it: from 5, a value of -2 gives 3, and a
  // second run gives 1. Absolute mode gives the same result however often it runs.
  animator->setInteger(parameterName, isRelative ? animator->getInteger(parameterName) + value : value);
}
void ChangeAnimatorIntParameter::fields(engine::FieldVisitor& v) {
  ChangeAnimatorParameterBase::fields(v);
  v.field("value", value);
  v.field("isRelative", isRelative);
}

void ChangeAnimatorFloatParameter::onEvent() {
  if (!animator) return;
  // Follows the integer event: a relative 0.25 on a current 0.5 sets 0.75, and repeated runs add
  // up.
  animator->setFloat(parameterName, isRelative ? animator->getFloat(parameterName) + value : value);
}
void ChangeAnimatorFloatParameter::fields(engine::FieldVisitor& v) {
  ChangeAnimatorParameterBase::fields(v);
  v.field("value", value);
  v.field("isRelative", isRelative);
}

void EnableDisableCollider::onEvent() {
  if (Collider) Collider->setEnabled(Enable);
}
void EnableDisableCollider::fields(engine::FieldVisitor& v) {
  v.field("Collider", Collider);
  v.field("Enable", Enable);
}

void ChangeRendererSortingLayer::onEvent() {
  if (target) target->setSortingLayerID(sortingLayer);
}
void ChangeRendererSortingLayer::fields(engine::FieldVisitor& v) {
  v.field("target", target);
  v.field("sortingLayer", sortingLayer);
}

void CodeEventSetNullParent::onEvent() {
  // The true flag keeps the world placement, so the target does not jump when it loses its
  // parent's transform.
  if (target) target->setParent(nullptr, true);
}
void CodeEventSetNullParent::onDestroy() {
  // Handed to the root by this event, the target would otherwise outlive the object it came from.
  if (!destroyTargetWhenThisGetsDestroyed) return;
  // The handle may be empty by now, or the target may already be on its way out, for instance in
  // the same teardown; both cases are skipped.
  if (auto* t = target.get(); t != nullptr && !t->sceneObject().pendingDestroy()) t->sceneObject().destroy();
}
void CodeEventSetNullParent::fields(engine::FieldVisitor& v) {
  v.field("target", target);
  v.field("destroyTargetWhenThisGetsDestroyed", destroyTargetWhenThisGetsDestroyed);
}

void CodeEventSetParentSceneObject::onEvent(engine::SceneObject& obj) {
  // `obj` becomes the new parent and must therefore be the live object of this run; invoke()
  // checks that before each event.
  if (childToReparent) childToReparent->setParent(&obj.transform(), true);
}

void CodeEventParticlesGravityModifier::onEvent() {
  // Overwrites the modifier and keeps no earlier value, so going back takes another event with the
  // old number.
  if (target) target->main.gravityModifier = value;
}
void CodeEventParticlesGravityModifier::fields(engine::FieldVisitor& v) {
  v.field("target", target);
  v.field("value", value);
}

void ParticleSystemStartStop::onEvent() {
  if (!ParticleSystem) return;
  if (ShouldStart)
    ParticleSystem->play();
  else
    ParticleSystem->stop();
}
void ParticleSystemStartStop::fields(engine::FieldVisitor& v) {
  v.field("ParticleSystem", ParticleSystem);
  v.field("ShouldStart", ShouldStart);
}

void VibrateDeviceEvent::onEvent() {
  engine::Handheld::vibrate();
}

}  // namespace Assets::modules::code_events::Events
