/*
 * Moves and turns level props by a small amount on each frame or physics step, and carries out a
 * few one-off changes for editor events. Components that depend on a body, joint or target hold it
 * through a handle, and their step does nothing while that handle is empty, so a prop can outlive
 * what it follows. Forces and body moves are applied in fixedUpdate; components that write the
 * transform use update, or the step their data selects. Rates are multiplied by the matching delta
 * time, while the sinusoids are computed afresh from the clock and so gather no drift.
 */
#include "Assets/Code/LevelScripts/MovingProps.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Settings/Layers.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code::LevelScripts {

namespace {
namespace C = com::quillbeam::WrenLib::Concurrent;
constexpr std::array<engine::EnumEntry, 2> kTargetTypes{{{"TRANSFORM", 0}, {"PLAYER_CAR", 1}}};
constexpr std::array<engine::EnumEntry, 2> kUpdateTypes{{{"FIXED_UPDATE", 0}, {"UPDATE", 1}}};
// Numbers the same two names the other way round from kUpdateTypes, matching
// MoveAnimation::UpdateOn, so the two tables cannot be shared or swapped.
constexpr std::array<engine::EnumEntry, 2> kUpdateOn{{{"UPDATE", 0}, {"FIXED_UPDATE", 1}}};
constexpr std::array<engine::EnumEntry, 2> kSpaces{{{"World", 0}, {"Self", 1}}};
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
}  // namespace

// The unnamed parameter only selects the overload by its enum type; its value is not used.
std::span<const engine::EnumEntry> enumEntries(FollowTarget::TargetType) {
  return kTargetTypes;
}
std::span<const engine::EnumEntry> enumEntries(FollowTarget::UpdateType) {
  return kUpdateTypes;
}
std::span<const engine::EnumEntry> enumEntries(MoveAnimation::UpdateOn) {
  return kUpdateOn;
}
std::span<const engine::EnumEntry> enumEntries(AccelaratingRotateAnimation::Space) {
  return kSpaces;
}

// --- FollowTarget
// -------------------------------------------------------------------------------------------

void FollowTarget::follow() {
  engine::Transform* t = nullptr;
  if (targetType == TargetType::TRANSFORM) {
    t = target.get();
  } else {
    // The car may not exist yet when the level starts, so the lookup is repeated on each call
    // until it yields a body, and again once the cached handle goes empty.
    if (!baseCarTransform) {
      auto car = Screens::PlayScreen::carInstance();
      engine::Rigidbody2D* body = car.isSome() ? car.get()->body() : nullptr;
      baseCarTransform = engine::Handle<engine::Transform>(body != nullptr ? &body->transform() : nullptr);
    }
    t = baseCarTransform.get();
  }
  if (t == nullptr) return;
  // Axes that are switched off keep this object's own coordinate, so x alone follows sideways
  // while height and depth stay put.
  const engine::Vector3 own = transform().position(), to = t->position();
  transform().setPosition({x ? to.x : own.x, y ? to.y : own.y, z ? to.z : own.z});
  if (rotation) transform().setRotation(t->rotation());
}

void FollowTarget::fields(engine::FieldVisitor& v) {
  v.field("targetType", targetType);
  v.field("target", target);
  // "type" names the component in data, so the update choice goes by its type's name.
  v.field("updateType", type);
  v.field("x", x);
  v.field("y", y);
  v.field("z", z);
  v.field("rotation", rotation);
}

// --- moves and forces
// ---------------------------------------------------------------------------------------

void Body2DMove::fixedUpdate() {
  auto* b = body_.get();
  if (b == nullptr) return;
  const float dt = engine().time().fixedDeltaTime();
  // Each half is skipped when its rate is zero, so a body that only turns gets no position
  // command, and the reverse. At 1 unit per second and a 0.02 s step the body is sent 0.02 units
  // on.
  if (movement.x != 0 || movement.y != 0) b->movePosition(b->position() + movement * dt);
  if (rotationSpeed != 0) b->moveRotation(b->rotation() + rotationSpeed * dt);
}

void BodyMoveAnimation::fixedUpdate() {
  if (auto* b = body_.get()) b->setPosition(b->position() + movement * engine().time().fixedDeltaTime());
}

// Both callbacks run, but updateOn lets just one of them move the object; each uses its own delta
// time, so the speed per second is the same either way.
void MoveAnimation::update() {
  if (updateOn == UpdateOn::UPDATE)
    transform().translate(transform().transformDirection(movement * engine().time().deltaTime()));
}
void MoveAnimation::fixedUpdate() {
  if (updateOn == UpdateOn::FIXED_UPDATE)
    transform().translate(transform().transformDirection(movement * engine().time().fixedDeltaTime()));
}
void MoveAnimation::fields(engine::FieldVisitor& v) {
  v.field("movement", movement);
  v.field("updateOn", updateOn);
}

void ContinuousForce::fixedUpdate() {
  if (auto* b = body_.get()) b->addForce(movement);
}

void ContinuousForceWithLimit::fixedUpdate() {
  auto* b = body_.get();
  // Comparing squares avoids a square root: with a limit of 20 the force stops once the squared
  // speed reaches 400. Speed in any direction counts, not just along the force, and nothing here
  // slows a body that is already faster.
  if (b != nullptr && b->velocity().sqrMagnitude() < speedLimit * speedLimit) b->addForce(movement);
}

void ForceOnEnable::push() {
  if (auto* b = body_.get()) b->addForce(movement, engine::ForceMode2D::Impulse);
}

void ForceOnEnable::onEnable() {
  push();
  if (repeatEveryXSeconds <= 0) return;
  // The repetition can outlast the component, so the callback holds a handle and ends the
  // repetition when it has gone empty; otherwise its result says whether to go on.
  const engine::Handle<ForceOnEnable> self(this);
  C::ASync::EveryXSeconds(repeatEveryXSeconds, *this, [self] {
    if (!self) return false;
    self->push();
    return self->enabled();
  });
}

void JointMotorTarget::start() {
  if (!joint) joint = engine::Handle<engine::HingeJoint2D>(getComponent<engine::HingeJoint2D>());
  // The motor must be switched on for the speeds set in fixedUpdate to drive the joint.
  if (auto* j = joint.get()) j->setUseMotor(true);
}

void JointMotorTarget::fixedUpdate() {
  auto* j = joint.get();
  if (j == nullptr) return;
  // The speed is signed against the error and shrinks in proportion inside the threshold. With
  // target 0, angle 10, threshold 20 and maxSpeed 50, k is 0.5 and the motor gets -25; beyond 20
  // degrees it gets the full 50. A threshold of zero or less means full speed at any distance, and
  // also avoids the division by zero.
  const float diff = j->jointAngle() - targetAngle;
  const float k = lerpThreshold > 0 ? std::clamp(std::fabs(diff) / lerpThreshold, 0.0f, 1.0f) : 1.0f;
  // The motor is read, changed and written back so that its other settings are kept.
  auto motor = j->motor();
  motor.motorSpeed = diff > 0 ? -k * maxSpeed : k * maxSpeed;
  j->setMotor(motor);
}

void JointMotorTarget::fields(engine::FieldVisitor& v) {
  v.field("joint", joint);
  v.field("targetAngle", targetAngle);
  v.field("maxSpeed", maxSpeed);
  v.field("lerpThreshold", lerpThreshold);
}

// --- followers of the camera and of a target
// ----------------------------------------------------------------

void FollowCamera::update() {
  // A camera set in data wins; otherwise the main camera is looked up each frame until one is
  // found, then kept until its handle goes empty.
  if (!cameraTransform)
    if (auto* cam = engine::Camera::main(engine()))
      cameraTransform = engine::Handle<engine::Transform>(&cam->transform());
  auto* cam = cameraTransform.get();
  if (cam == nullptr) return;
  const engine::Vector3 own = transform().position(), c = cam->position();
  transform().setPosition(
      {x ? c.x + offset.x : own.x, y ? c.y + offset.y : own.y, z ? c.z + offset.z : own.z});
  if (rotation) transform().setRotation(cam->rotation());
}

void FollowCamera::fields(engine::FieldVisitor& v) {
  v.field("cameraTransform", cameraTransform);
  v.field("x", x);
  v.field("y", y);
  v.field("z", z);
  v.field("rotation", rotation);
  v.field("offset", offset);
}

void FollowTargetBody::follow() {
  auto* b = body_.get();
  auto* t = target.get();
  if (b == nullptr || t == nullptr) return;
  const engine::Vector2 own = b->position();
  const engine::Vector3 to = t->position();
  // Only x and y can follow, since the body is two-dimensional; an axis that is off is sent the
  // body's current coordinate.
  b->movePosition({x ? to.x : own.x, y ? to.y : own.y});
  if (rotation) b->moveRotation(t->eulerAngles().z);
}

void FollowTargetBody::fields(engine::FieldVisitor& v) {
  v.field("target", target);
  v.field("x", x);
  v.field("y", y);
  v.field("rotation", rotation);
}

// --- sinusoids, leaves and spins
// ------------------------------------------------------------------------------

void SinusoidMove::start() {
  // The resting place is recorded before anything moves, because apply measures every position
  // from it. A phase that was already set is kept; otherwise a random one keeps copies of the same
  // prop from sliding in step.
  from = transform().localPosition();
  if (timeshiftSet) return;
  timeShift = engine::Random::global().value() * kTwoPi;
  timeshiftSet = true;
  apply();
}

void SinusoidMove::setTimeShift(float t) {
  timeShift = t * kTwoPi;
  timeshiftSet = true;
  apply();
}

void SinusoidMove::apply() {
  // Maps the sine from -1..1 to 0..1. A sine of 0 gives 0.5, so an offset of 5 puts the object 2.5
  // units from its start. Speed is in radians per second: at 1 a full cycle takes about 6.28 s.
  const float s = (std::sin(engine().time().unscaledTime() * speed + timeShift) + 1) / 2;
  transform().setLocalPosition(engine::Vector3::lerp(from, from + offset, s));
}

void SinusoidRotateZ::update() {
  // The offset is added to the time before the multiplication by speed, so it shifts the swing by
  // that many seconds whatever the speed.
  const float s = (std::sin((engine().time().time() + animationOffset.seconds()) * speed) + 1) / 2;
  transform().setLocalRotation(engine::Quaternion::euler(0, 0, engine::Mathf::lerp(from, to, s)));
}

void SinusoidRotateZ::fields(engine::FieldVisitor& v) {
  v.field("from", from);
  v.field("to", to);
  v.field("speed", speed);
  // The duration passes through data as a whole number of milliseconds, and is rebuilt only when
  // reading, so writing leaves it untouched.
  std::int32_t ms = animationOffset.millis();
  v.field("animationOffset", ms);  // milliseconds
  if (v.reading()) animationOffset = com::quillbeam::WrenLib::Data::Duration(ms);
}

void RotateLeaf::update() {
  auto* b = body.get();
  if (b == nullptr) return;
  const engine::Vector2 vel = b->velocity();
  const float m = vel.magnitude();
  // A body at rest has no direction and would give a zero axis; the negated test also stops on
  // NaN.
  if (!(m > 0)) return;
  // The axis (vy, -vx) is at right angles to the velocity. For velocity (3, 4) the magnitude is 5,
  // so speed 1 over 0.02 s turns the leaf 0.1 degrees about (4, -3, 0).
  const engine::Quaternion turn = engine::Quaternion::angleAxis(m * speed * engine().time().deltaTime(),
                                                                engine::Vector3{vel.y, -vel.x, 0});
  transform().setLocalRotation(transform().localRotation() * turn);
}

// Restores only the orientation recorded in start; how far the spin has sped up is unchanged, as
// that restarts in onEnable.
void AccelaratingRotateAnimation::reset() {
  transform().setLocalRotation(initial);
}

void AccelaratingRotateAnimation::onEnable() {
  acc = accelarationSize;
  accStep = accelarationSpeed * 0.001f + 1;
}

void AccelaratingRotateAnimation::update() {
  engine::Vector3 step = rotation * engine().time().deltaTime();
  // The divisor acc falls by the factor accStep each frame until it reaches 1, then the spin runs
  // at full speed. With the defaults 10 and 2 the factor is 1.002, so the ramp takes about 1150
  // frames, and its length in seconds depends on the frame rate. A size of 1 or less skips the
  // ramp.
  if (acc > 1) {
    acc = acc / accStep;
    step = step * (1 / acc);
  }
  const engine::Quaternion q = engine::Quaternion::euler(step);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    transform().setLocalRotation(transform().localRotation() * q);
  else
    transform().setRotation(q * transform().rotation());
}

void AccelaratingRotateAnimation::fields(engine::FieldVisitor& v) {
  v.field("rotation", rotation);
  v.field("space", space);
  v.field("accelarationSize", accelarationSize);
  v.field("accelarationSpeed", accelarationSpeed);
}

// --- landing impacts, constraints, parents
// --------------------------------------------------------------------

void MotorcycleCollision2DForce::fixedUpdate() {
  auto* b = body_.get();
  if (b == nullptr) return;
  const engine::Vector2 vel = b->velocity();
  const bool touching =
      b->isTouchingLayers(static_cast<std::uint32_t>(stage_setting_handles::Layers::Terrain.mask));
  // The flag left by a landing makes the next step report too, even if the body has already
  // bounced clear. A velocity going from (0, -6) to (0, -1) reports 25.
  if (touching || active) {
    active = false;
    collisionForce->push((vel - previousVelocity).sqrMagnitude());
  }
  if (!previousTouching && touching) active = true;
  previousTouching = touching;
  // Stored on every step, touching or not, and after the report, so that each difference spans
  // exactly one step.
  previousVelocity = vel;
}

void Rigidbody2DStageEventHelper::freezePosition(bool freeze, std::uint32_t bit) {
  auto* b = body_.get();
  if (b == nullptr) return;
  b->setConstraints(freeze ? (b->constraints() | bit) : (b->constraints() & ~bit));
}

void SetTransformParent::SetNullParent() {
  transform().setParent(nullptr, true);
}

void SetTransformParent::MoveUpParent() {
  auto* parent = sceneObject().parent();
  // An object already at the top level stays where it is.
  if (parent == nullptr) return;
  auto* grand = parent->parent();
  transform().setParent(grand != nullptr ? &grand->transform() : nullptr, true);
}

}  // namespace Assets::Code::LevelScripts
