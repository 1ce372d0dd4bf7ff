/*
 * Changes 2D bodies when an event fires: their type, velocity, force or torque. The two base
 * classes turn onEvent() into a hook that a single-body and a many-body class each fill in, and
 * their fields() run before those of the derived class. Handles are tested before use, so an unset
 * body is skipped.
 */
#include "Assets/Plugins/modules/code-events/Events/BodyEvents.hpp"

#include "Assets/Plugins/modules/code-events/Events/EventFields.hpp"
#include "Assets/Plugins/modules/code-events/Events/ObjectEvents.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"

namespace Assets::modules::code_events::Events {

// "type" names a component's kind in data, so the field goes by "bodyType" there.
void CodeEventBodyTypeBase::fields(engine::FieldVisitor& v) {
  v.field("bodyType", type, EventFields::bodyTypes());
}

void CodeEventBodyType::changeBody() {
  if (body) body->setBodyType(type);
}
void CodeEventBodyType::fields(engine::FieldVisitor& v) {
  CodeEventBodyTypeBase::fields(v);
  v.field("body", body);
}

void CodeEventBodyTypeMultiple::changeBody() {
  for (auto& b : bodies) {
    if (b) b->setBodyType(type);
  }
}
void CodeEventBodyTypeMultiple::fields(engine::FieldVisitor& v) {
  CodeEventBodyTypeBase::fields(v);
  v.field("bodies", bodies);
}

void RandomForceBase::fields(engine::FieldVisitor& v) {
  v.field("from", from);
  v.field("to", to);
}

// From (-2, 5) to (2, 5) gives any x between -2 and 2 and always y = 5. The axes are drawn
// separately, x first, so the force falls in a box, not a circle.
void RandomForceBase::randomForceToBody(engine::Rigidbody2D& body) const {
  auto& r = engine::Random::global();
  const float x = r.range(from.x, to.x);
  const float y = r.range(from.y, to.y);
  body.addForce({x, y}, engine::ForceMode2D::Force);
}

void RandomForce::applyFore() {
  engine::Rigidbody2D* b = forceToApply.get();
  // The fallback looks on this event's own object; with no body there either, the event logs the
  // object's path and does nothing.
  if (b == nullptr) b = getComponent<engine::Rigidbody2D>();
  if (b == nullptr) {
    engine::Log::error("No RigidBody2D found on object: \n" + objectPath(sceneObject()) + ".", this);
    return;
  }
  randomForceToBody(*b);
}
void RandomForce::fields(engine::FieldVisitor& v) {
  RandomForceBase::fields(v);
  v.field("forceToApply", forceToApply);
}

// Unlike RandomForce, this has no fallback to its own object and logs nothing, so an empty list
// pushes nothing.
void RandomForceMultiple::applyFore() {
  for (auto& b : forceToApply) {
    if (b) randomForceToBody(*b);
  }
}
void RandomForceMultiple::fields(engine::FieldVisitor& v) {
  RandomForceBase::fields(v);
  v.field("forceToApply", forceToApply);
}

void InheritVelocityFromOtherRigidbody2D::onEvent() {
  if (!bodyToInheritFrom || !bodyToInheritFor) return;
  // Adds to the velocity and doesn't replace it: (3, 0) inheriting (1, 2) becomes (4, 2), and
  // firing again makes it (5, 4).
  bodyToInheritFor->setVelocity(bodyToInheritFor->velocity() + bodyToInheritFrom->velocity());
}
void InheritVelocityFromOtherRigidbody2D::fields(engine::FieldVisitor& v) {
  v.field("bodyToInheritFrom", bodyToInheritFrom);
  v.field("bodyToInheritFor", bodyToInheritFor);
}

void ForceToCollidingRigidbody2D::onEvent(engine::SceneObject& obj) {
  auto* body = obj.getComponent<engine::Rigidbody2D>();
  if (body == nullptr) return;
  engine::Vector2 dir;
  if (auto set = forceDirection.value(); set.isSome()) {
    dir = set.get();
  } else {
    const engine::Vector3 d = obj.transform().position() - transform().position();
    dir = {d.x, d.y};
  }
  // Only the direction counts, not its length. An object at (3, 4) from here has length 5 and unit
  // (0.6, 0.8), so a magnitude of 10 pushes with (6, 8). A set direction is scaled the same way.
  const float len = dir.magnitude();
  // Two objects at one point give no direction: the body is still stopped, and pushed nowhere.
  const engine::Vector2 unit = len > 0 ? engine::Vector2{dir.x / len, dir.y / len} : engine::Vector2{};
  const float magnitude = engine::Random::global().range(randomForceToApply.from(), randomForceToApply.to());
  // Stopping comes before the push, so the result doesn't depend on how fast the body was moving.
  body->setVelocity({});
  body->addForce({unit.x * magnitude, unit.y * magnitude}, forceMode);
}
void ForceToCollidingRigidbody2D::fields(engine::FieldVisitor& v) {
  EventFields::range(v, "randomForceToApply", randomForceToApply);
  v.field("forceMode", forceMode, EventFields::forceModes());
  v.field("forceDirection", forceDirection);
}

void RandomTorque::onEvent() {
  if (body) body->addTorque(engine::Random::global().range(from, to), mode);
}
void RandomTorque::fields(engine::FieldVisitor& v) {
  v.field("body", body);
  v.field("from", from);
  v.field("to", to);
  v.field("mode", mode, EventFields::forceModes());
}

void RotateRigidBody2D::onEvent() {
  if (!body) return;
  // rotation is a torque, not an angle. It applies when randomRotation is off; from and to are
  // then ignored and no random number is drawn.
  body->addTorque(randomRotation ? engine::Random::global().range(from, to) : rotation, mode);
}
void RotateRigidBody2D::fields(engine::FieldVisitor& v) {
  v.field("body", body);
  v.field("randomRotation", randomRotation);
  v.field("from", from);
  v.field("to", to);
  v.field("rotation", rotation);
  v.field("mode", mode, EventFields::forceModes());
}

}  // namespace Assets::modules::code_events::Events
