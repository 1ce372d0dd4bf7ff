/*
 * Small physics helpers for cars: a teleport trigger, a switch that turns an object off after
 * lasting enemy contact, cargo that falls inside a box, and a routine that brakes a body. The
 * switch and the cargo keep their logic in step methods, which the engine callbacks feed with
 * contacts or frame time.
 */
#include "Assets/Code/Cars/CarPhysicsUtilities.hpp"

#include <algorithm>
#include <cmath>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::Cars {

void CarTeleport::onTriggerEnter2D(engine::Collider2D& other) {
  if (other.sceneObject().layer() != CarLayers::Body || other.attachedRigidbody() == nullptr || !target)
    return;
  // The body's object is moved, not the collider's, and a set velocity goes to all bodies under
  // it, so that its parts move on together.
  engine::SceneObject& obj = other.attachedRigidbody()->sceneObject();
  obj.transform().setPosition(target->position());
  if (setVelocityTo.isSome())
    for (auto* b : obj.getComponentsInChildren<engine::Rigidbody2D>())
      b->setVelocity(setVelocityTo.value().get());
}

void CarTeleport::fields(engine::FieldVisitor& v) {
  v.field("target", target);
  v.field("setVelocityTo", setVelocityTo);
}

void CollisionWithEnemyDisabler::fixedUpdate() {
  const std::uint32_t mask = CarLayers::bit(CarLayers::Enemy) | CarLayers::bit(CarLayers::EnemyWheel);
  // A missing body or trigger collider counts as not touching.
  step(body && body->isTouchingLayers(mask), triggers && triggers->isTouchingLayers(mask));
}

// Contact must be unbroken: with collisionFrames at 3, two touching steps and a free one start the
// count again. While disabled, the count rises on each step, touching or not, so disabledFrames is
// a minimum and contact on the triggers prolongs it.
void CollisionWithEnemyDisabler::step(bool bodyTouches, bool triggersTouch) {
  if (!disabled_) {
    if (bodyTouches) {
      if (++collidingFor_ >= collisionFrames) setDisabled(true);
    } else {
      collidingFor_ = 0;
    }
  } else if (++disabledFor_ >= disabledFrames && !triggersTouch) {
    setDisabled(false);
  }
}

void CollisionWithEnemyDisabler::setDisabled(bool d) {
  disabled_ = d;
  // Both counts restart, so each state is timed from its own beginning.
  disabledFor_ = collidingFor_ = 0;
  if (floaters) floaters->setActive(!d);
  if (triggers) triggers->sceneObject().setActive(d);
}

void CollisionWithEnemyDisabler::fields(engine::FieldVisitor& v) {
  v.field("body", body);
  v.field("floaters", floaters);
  v.field("triggers", triggers);
  v.field("collisionFrames", collisionFrames);
  v.field("disabledFrames", disabledFrames);
}

void PollenPhysicsBinding::fields(engine::FieldVisitor& v) {
  v.field("carColliders", carColliders);
  v.field("rocketColliders", rocketColliders);
  v.field("pollenParticles", pollenParticles);
  v.field("timeShiftFixer", timeShiftFixer);
}

void CarCargo::start() {
  parent_ = transform().parent();
  const engine::Rect& b = collisionBox;
  // collisionBox is given by its centre, and cargoSize acts as a half size: x 0, width 4 and
  // cargoSize.x 0.5 give -1.5 to 1.5. The box must be at least twice cargoSize both ways, since
  // std::clamp needs from <= to.
  xFrom_ = b.x - b.width / 2 + cargoSize.x;
  xTo_ = b.x + b.width / 2 - cargoSize.x;
  yFrom_ = b.y - b.height / 2 + cargoSize.y;
  yTo_ = b.y + b.height / 2 - cargoSize.y;
}

void CarCargo::update() {
  step(engine().time().deltaTime());
}

// position is an offset from the parent along the world axes, so gravity points down however the
// parent is turned; the clamp is done in the parent's space, where the box is upright.
void CarCargo::step(float dt) {
  if (parent_ == nullptr) return;
  velocity = velocity + engine::Vector2{0, -9.8f} * dt;
  position = position + velocity * dt;
  const engine::Vector3 pw = parent_->position();
  const engine::Vector3 p = parent_->inverseTransformPoint(pw + engine::Vector3{position.x, position.y, 0});
  const engine::Vector3 c{std::clamp(p.x, xFrom_, xTo_), std::clamp(p.y, yFrom_, yTo_), p.z};
  const engine::Vector3 aw = parent_->transformPoint(c) - pw;
  const engine::Vector2 a{aw.x, aw.y};
  // If the clamp lifted the cargo, it lies on the floor. Without the stop, fall speed would build
  // up while it rests.
  if (a.y > position.y + EPS) velocity = {0, 0};
  position = a;
  transform().setLocalPosition(c);
}

void CarCargo::fields(engine::FieldVisitor& v) {
  v.field("collisionBox", collisionBox);
  v.field("cargoSize", cargoSize);
}

// Lowers a ceiling on horizontal speed in a straight line to zero and never speeds the body up.
// From 10 over 2 s, the ceiling after 0.5 s is 7.5: -9 becomes -7.5, while 6 stays.
engine::Steps RigidBody2DUtils::breakRoutineV2(engine::Handle<engine::Rigidbody2D> body,
                                               float breakingDuration) {
  co_yield engine::WaitForFixedUpdate{};
  if (!body) co_return;
  const float start = body->engine().time().time();
  const float end = start + breakingDuration;
  const float s0 = std::fabs(body->velocity().x);
  // The body may go during a wait, so it is checked each time. A zero duration skips the loop, and
  // with it the division by end - start.
  while (body && body->engine().time().time() < end) {
    const float now = body->engine().time().time();
    const float r = std::clamp((end - now) / (end - start), 0.0f, 1.0f);
    const engine::Vector2 v = body->velocity();
    if (r * s0 < std::fabs(v.x)) body->setVelocity({v.x < 0 ? -r * s0 : r * s0, v.y});
    co_yield engine::WaitForFixedUpdate{};
  }
}

}  // namespace Assets::Code::Cars
