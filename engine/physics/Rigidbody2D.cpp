/*
 * Keeps a Box2D body and its scene object's transform in step, holding the settings in members so
 * that they exist without a body too. onEnable hands the component to the physics scene; setters
 * then store a value and pass it on to the body if there is one. Around a world step, preStep
 * carries transform edits and pending moves into the body, and postStep writes the resulting pose
 * back. interpolate blends poses in the transform alone. lastPosition_ and lastRotation_ hold the
 * transform as last written or synced, so a difference from them means that other code moved the
 * object.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/PhysicsShape.hpp"
#include "engine/physics/PhysicsUnits.hpp"
#include "engine/physics/PhysicsValues.hpp"

namespace engine {

using physics::fromB2;
using physics::kDegToRad;
using physics::kRadToDeg;
using physics::toB2;
using physics::ValueReport;

namespace {

constexpr std::array<EnumEntry, 3> kBodyTypes{{{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}}};
constexpr std::array<EnumEntry, 2> kDetection{{{"Discrete", 0}, {"Continuous", 1}}};
constexpr std::array<EnumEntry, 3> kSleep{{{"NeverSleep", 0}, {"StartAwake", 1}, {"StartAsleep", 2}}};
constexpr std::array<EnumEntry, 3> kInterp{{{"None", 0}, {"Interpolate", 1}, {"Extrapolate", 2}}};

// There is no default label: a value outside the enum ends as a dynamic body, just as Dynamic
// does.
b2BodyType b2Type(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// `angle` moved by whole turns to lie nearest `near`, so a teleport keeps the body's turn count.
float nearestTurn(float angle, float near) {
  // With angle 0.1 and near 12.6 the quotient is 1.99, which rounds to 2 turns, giving 12.67
  // instead of a jump back to 0.1.
  return angle + kTwoPi * std::round((near - angle) / kTwoPi);
}

}  // namespace

// The unnamed argument serves just to pick the overload by enum type; its value is not used. The
// same goes for the three below.
std::span<const EnumEntry> enumEntries(RigidbodyType2D) {
  return kBodyTypes;
}
std::span<const EnumEntry> enumEntries(CollisionDetectionMode2D) {
  return kDetection;
}
std::span<const EnumEntry> enumEntries(RigidbodySleepMode2D) {
  return kSleep;
}
std::span<const EnumEntry> enumEntries(RigidbodyInterpolation2D) {
  return kInterp;
}

Rigidbody2D::Rigidbody2D() = default;

// Covers destruction while the body still exists. Without a body there is nothing to take out of
// the scene.
Rigidbody2D::~Rigidbody2D() {
  if (body_ != nullptr && scene_ != nullptr) scene_->removeBody(*this);
}

void Rigidbody2D::fields(FieldVisitor& v) {
  v.field("bodyType", bodyType_);
  v.field("simulated", simulated_);
  v.field("useAutoMass", useAutoMass_);
  v.field("mass", mass_);
  v.field("linearDrag", linearDrag_);
  v.field("angularDrag", angularDrag_);
  v.field("gravityScale", gravityScale_);
  v.field("constraints", constraints_);
  v.field("collisionDetection", collisionDetection_);
  v.field("sleepMode", sleepMode_);
  v.field("interpolation", interpolation_);
  v.field("sharedMaterial", sharedMaterial_);
  // Values that were read bypass the setters, so their ranges are checked here, before any of them
  // reaches the body.
  if (v.reading()) {
    const ValueReport report(v, *this);
    physics::checkRange(mass_, physics::kMinMass, physics::kMaxMass, 1.0f, report, "mass");
    physics::checkRange(linearDrag_, 0.0f, physics::kMaxDamping, 0.0f, report, "linearDrag");
    physics::checkRange(angularDrag_, 0.0f, physics::kMaxDamping, 0.05f, report, "angularDrag");
    physics::checkRange(gravityScale_, -physics::kMaxGravityScale, physics::kMaxGravityScale, 1.0f, report,
                        "gravityScale");
  }
  // The order matters: the settings may make Box2D recompute its mass data, and refreshing
  // rebuilds the fixtures that applyMass sums, so the mass comes last.
  if (v.reading() && body_ != nullptr) {
    applySettings();
    refreshColliders();
    applyMass();
  }
}

void Rigidbody2D::refreshColliders() {
  // Rebuilding takes each collider off the list and puts it back: walk a copy.
  const std::vector<Collider2D*> colliders = attached_;
  for (Collider2D* c : colliders) c->refresh();
}

void Rigidbody2D::onEnable() {
  // The scene is remembered because onDisable, the destructor and the notice delivery all go
  // through this pointer.
  scene_ = &PhysicsScene2D::of(engine());
  scene_->addBody(*this);
}

void Rigidbody2D::onDisable() {
  if (scene_ != nullptr && body_ != nullptr) scene_->removeBody(*this);
}

// Pushes the stored settings to the body in one go. Mass is not included: a change of type or
// fixed rotation makes Box2D recompute it from the fixtures, so the caller has to run applyMass
// afterwards.
void Rigidbody2D::applySettings() {
  if (body_ == nullptr) return;
  body_->SetType(b2Type(bodyType_));
  body_->SetLinearDamping(linearDrag_);
  body_->SetAngularDamping(angularDrag_);
  body_->SetGravityScale(gravityScale_);
  body_->SetBullet(collisionDetection_ == CollisionDetectionMode2D::Continuous);
  // StartAwake and StartAsleep are alike here, as both let the body sleep. Forbidding sleep also
  // wakes a sleeping body.
  body_->SetSleepingAllowed(sleepMode_ != RigidbodySleepMode2D::NeverSleep);
  body_->SetFixedRotation(freezeRotation());
  // Disabling a body destroys its contacts outside a step, so notices are delivered at once. The
  // comparison avoids doing this when nothing changes.
  if (body_->IsEnabled() != simulated_) {
    body_->SetEnabled(simulated_);
    if (scene_ != nullptr) scene_->deliverImmediate();
  }
}

// Sums the attached shapes, scales the result to the wanted mass, lets custom values override it
// and hands it to Box2D. It has to run after anything that changes the fixtures, the body type or
// fixed rotation. Bodies that are not dynamic are skipped, since Box2D ignores mass data for them.
void Rigidbody2D::applyMass() {
  if (body_ == nullptr || body_->GetType() != b2_dynamicBody) return;
  // Box2D's own sum loses the inertia of a shape far from the body origin to float rounding (and then
  // asserts): the fixtures carry no density and the mass is summed here.
  physics::MassSum sum;
  for (const Collider2D* c : attached_) {
    // Triggers add no mass, whichever way the mass is chosen.
    if (c->isTrigger()) continue;
    // With a manual mass each shape weighs in by its area alone; density 1 sets the proportions
    // and the total is scaled below.
    const double density = useAutoMass_ ? c->density() : 1.0;
    for (const b2Fixture* f : c->fixtures()) sum.add(*f->GetShape(), density);
  }
  double m = sum.mass > 0.0 ? sum.mass : 1.0;  // Box2D's mass for a body without any
  b2Vec2 center = sum.center();
  double icom = sum.centralInertia();
  const double wanted =
      useAutoMass_ ? std::clamp(m, double{physics::kMinMass}, double{physics::kMaxMass}) : double{mass_};
  // Inertia grows in proportion to mass. If the shapes sum to 4 kg and 2 kg is wanted, the factor
  // is 0.5 and the centre stays where it was.
  if (m > 0.0) icom *= wanted / m;
  m = wanted;
  // Custom values go in after the scaling, so a custom inertia is used as given whatever the mass.
  if (customCenterOfMass_) center = toB2(centerOfMass_);
  if (customInertia_) icom = inertia_;
  appliedInertia_ = physics::setMassData(*body_, static_cast<float>(m), center, icom);
}

// --- kind and simulation -----------------------------------------------------------------------------

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  // Setting the same type again stops here, so contacts and mass stay untouched.
  if (type == bodyType_) return;
  bodyType_ = type;
  if (body_ != nullptr) {
    // Box2D drops the body's contacts and recomputes its mass on a type change. Since the fixtures
    // carry no density, applyMass has to put the real mass back.
    body_->SetType(b2Type(type));
    applyMass();
    if (scene_ != nullptr) scene_->deliverImmediate();
  }
}

void Rigidbody2D::setSimulated(bool simulated) {
  simulated_ = simulated;
  if (body_ != nullptr && body_->IsEnabled() != simulated) {
    body_->SetEnabled(simulated);
    if (scene_ != nullptr) scene_->deliverImmediate();
  }
}

// --- pose ----------------------------------------------------------------------------------------------

Vector2 Rigidbody2D::position() const {
  // The body is the authority while it exists; the transform may hold a blended pose from
  // interpolate.
  if (body_ != nullptr) return fromB2(body_->GetPosition());
  return transform().position().xy();
}

float Rigidbody2D::rotation() const {
  if (body_ != nullptr) return body_->GetAngle() * kRadToDeg;
  return transform().eulerAngles().z;
}

void Rigidbody2D::setPosition(Vector2 p) {
  // A refused value leaves both body and transform as they were.
  if (!physics::acceptPoint(p, ValueReport(*this), "position")) return;
  if (body_ == nullptr) {
    Vector3 cur = transform().position();
    // The physics is flat, so the object keeps its own z.
    transform().setPosition({p.x, p.y, cur.z});
    return;
  }
  body_->SetTransform(toB2(p), body_->GetAngle());
  body_->SetAwake(true);
  // This also records the written pose, so the next preStep does not take the teleport for an
  // outside edit.
  writeTransform(p, body_->GetAngle());
}

void Rigidbody2D::setRotation(float degrees) {
  if (!physics::acceptRange(degrees, -physics::kMaxAngle, physics::kMaxAngle, ValueReport(*this),
                            "rotation")) {
    return;
  }
  if (body_ == nullptr) {
    transform().setRotation(Quaternion::euler(0.0f, 0.0f, degrees));
    return;
  }
  // Whole turns in the argument are kept: 450 degrees becomes 7.85 radians, not 1.57.
  body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
  body_->SetAwake(true);
  writeTransform(fromB2(body_->GetPosition()), body_->GetAngle());
}

// Records the target without moving anything. The next preStep turns it into a velocity, and a
// second call before then replaces the first target.
void Rigidbody2D::movePosition(Vector2 target) {
  if (!physics::acceptPoint(target, ValueReport(*this), "movePosition")) return;
  movePending_ = true;
  moveTarget_ = target;
}

void Rigidbody2D::moveRotation(float degrees) {
  if (!physics::acceptRange(degrees, -physics::kMaxAngle, physics::kMaxAngle, ValueReport(*this),
                            "moveRotation")) {
    return;
  }
  rotatePending_ = true;
  // The target is an absolute angle with its turns. From 350 degrees, a target of 10 turns back by
  // 340; going on by 20 takes a target of 370.
  rotateTarget_ = degrees * kDegToRad;
}

// --- motion ----------------------------------------------------------------------------------------------

Vector2 Rigidbody2D::velocity() const {
  return body_ != nullptr ? fromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(Vector2 v) {
  if (!physics::acceptVector(v, physics::kMaxSpeed, ValueReport(*this), "velocity")) return;
  // The member is kept beside the body's value because velocity() answers it when there is no
  // body.
  velocity_ = v;
  if (body_ != nullptr) body_->SetLinearVelocity(toB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ != nullptr ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

float Rigidbody2D::angularVelocityRadians() const {
  return body_ != nullptr ? body_->GetAngularVelocity() : angularVelocity_ * kDegToRad;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (!physics::acceptRange(degreesPerSecond, -physics::kMaxAngularSpeed, physics::kMaxAngularSpeed,
                            ValueReport(*this), "angularVelocity")) {
    return;
  }
  angularVelocity_ = degreesPerSecond;
  if (body_ != nullptr) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::addForce(Vector2 force, ForceMode2D mode) {
  if (body_ == nullptr) return;
  if (!physics::acceptVector(force, physics::kMaxForce, ValueReport(*this), "force")) return;
  // An impulse changes the velocity at once: 10 N s on 2 kg adds 5 m/s. A force acts over the next
  // step: 10 N on 2 kg for 0.02 s adds 0.1 m/s. Both wake the body, and Box2D ignores both unless
  // it is dynamic.
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulseToCenter(toB2(force), true);
  } else {
    body_->ApplyForceToCenter(toB2(force), true);
  }
}

void Rigidbody2D::addRelativeForce(Vector2 force, ForceMode2D mode) {
  if (body_ == nullptr) return;
  // The force is given along the body's own axes. On a body turned by 90 degrees, (1, 0) pushes
  // along world (0, 1). The range check is left to addForce.
  addForce(fromB2(body_->GetWorldVector(toB2(force))), mode);
}

// The position is a world point. A force whose line misses the centre of mass also turns the body.
void Rigidbody2D::addForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
  if (body_ == nullptr) return;
  const ValueReport report(*this);
  if (!physics::acceptVector(force, physics::kMaxForce, report, "force")) return;
  if (!physics::acceptPoint(position, report, "position")) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulse(toB2(force), toB2(position), true);
  } else {
    body_->ApplyForce(toB2(force), toB2(position), true);
  }
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
  if (body_ == nullptr) return;
  if (!physics::acceptRange(torque, -physics::kMaxForce, physics::kMaxForce, ValueReport(*this), "torque")) {
    return;
  }
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyAngularImpulse(torque, true);
  } else {
    body_->ApplyTorque(torque, true);
  }
}

// --- mass ------------------------------------------------------------------------------------------------

void Rigidbody2D::setUseAutoMass(bool on) {
  useAutoMass_ = on;
  // The rebuild comes first because applyMass sums the fixtures it finds.
  refreshColliders();
  applyMass();
}

// Answers the mass in effect, which differs from mass_ when it is summed from the colliders.
float Rigidbody2D::mass() const {
  if (body_ != nullptr && body_->GetType() == b2_dynamicBody) return body_->GetMass();
  return mass_;
}

void Rigidbody2D::setMass(float kg) {
  if (!physics::acceptRange(kg, physics::kMinMass, physics::kMaxMass, ValueReport(*this), "mass")) {
    return;
  }
  // With auto mass on, the value is stored but has no effect until auto mass is turned off.
  mass_ = kg;
  applyMass();
}

Vector2 Rigidbody2D::centerOfMass() const {
  if (body_ != nullptr) return fromB2(body_->GetLocalCenter());
  return customCenterOfMass_ ? centerOfMass_ : Vector2{};
}

void Rigidbody2D::setCenterOfMass(Vector2 local) {
  if (!physics::acceptPoint(local, ValueReport(*this), "centerOfMass")) return;
  // From here on each applyMass uses this centre instead of the one derived from the shapes.
  customCenterOfMass_ = true;
  centerOfMass_ = local;
  applyMass();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
  if (body_ != nullptr) return fromB2(body_->GetWorldCenter());
  return transform().transformPoint(centerOfMass()).xy();
}

float Rigidbody2D::inertia() const {
  if (body_ == nullptr) return customInertia_ ? inertia_ : 0.0f;
  // Box2D answers the inertia about the body origin, from which the central one cannot be had back in float
  // for a shape far from that origin: the one handed over is kept.
  return body_->GetType() == b2_dynamicBody ? appliedInertia_ : 0.0f;
}

void Rigidbody2D::setInertia(float inertia) {
  if (!physics::acceptRange(inertia, 0.0f, physics::kMaxInertia, ValueReport(*this), "inertia")) {
    return;
  }
  customInertia_ = true;
  inertia_ = inertia;
  applyMass();
}

void Rigidbody2D::setGravityScale(float s) {
  if (!physics::acceptRange(s, -physics::kMaxGravityScale, physics::kMaxGravityScale, ValueReport(*this),
                            "gravityScale")) {
    return;
  }
  gravityScale_ = s;
  if (body_ != nullptr) body_->SetGravityScale(s);
}

void Rigidbody2D::setDrag(float d) {
  if (!physics::acceptRange(d, 0.0f, physics::kMaxDamping, ValueReport(*this), "drag")) return;
  linearDrag_ = d;
  if (body_ != nullptr) body_->SetLinearDamping(d);
}

void Rigidbody2D::setAngularDrag(float d) {
  if (!physics::acceptRange(d, 0.0f, physics::kMaxDamping, ValueReport(*this), "angularDrag")) {
    return;
  }
  angularDrag_ = d;
  if (body_ != nullptr) body_->SetAngularDamping(d);
}

// --- constraints and modes -----------------------------------------------------------------------------

void Rigidbody2D::setConstraints(std::uint32_t bits) {
  // Bits outside FreezeAll are dropped. Frozen axes are enforced by preStep and postStep, while
  // frozen rotation is a property of the body.
  constraints_ = bits & RigidbodyConstraints2D::FreezeAll;
  if (body_ != nullptr) {
    body_->SetFixedRotation(freezeRotation());
    // Box2D recomputes the mass data when fixed rotation changes, so the summed mass has to be
    // applied again.
    applyMass();
  }
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
  setConstraints(freeze ? (constraints_ | RigidbodyConstraints2D::FreezeRotation)
                        : (constraints_ & ~RigidbodyConstraints2D::FreezeRotation));
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D mode) {
  collisionDetection_ = mode;
  // A bullet is swept against moving bodies too; dynamic bodies are swept against static ones by
  // default.
  if (body_ != nullptr) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::setSleepMode(RigidbodySleepMode2D mode) {
  sleepMode_ = mode;
  if (body_ != nullptr) body_->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

bool Rigidbody2D::isSleeping() const {
  return body_ != nullptr && !body_->IsAwake();
}

void Rigidbody2D::sleep() {
  // Box2D also clears the velocities and pending forces of a body put to sleep.
  if (body_ != nullptr) body_->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
  if (body_ != nullptr) body_->SetAwake(true);
}

// --- points and contacts --------------------------------------------------------------------------------

Vector2 Rigidbody2D::getPoint(Vector2 worldPoint) const {
  if (body_ == nullptr) return transform().inverseTransformPoint(worldPoint).xy();
  return fromB2(body_->GetLocalPoint(toB2(worldPoint)));
}

Vector2 Rigidbody2D::getRelativePoint(Vector2 localPoint) const {
  if (body_ == nullptr) return transform().transformPoint(localPoint).xy();
  return fromB2(body_->GetWorldPoint(toB2(localPoint)));
}

// Vectors are turned but not shifted by the body's position, unlike the points above.
Vector2 Rigidbody2D::getVector(Vector2 worldVector) const {
  if (body_ == nullptr) return transform().inverseTransformDirection(worldVector).xy();
  return fromB2(body_->GetLocalVector(toB2(worldVector)));
}

Vector2 Rigidbody2D::getRelativeVector(Vector2 localVector) const {
  if (body_ == nullptr) return transform().transformDirection(localVector).xy();
  return fromB2(body_->GetWorldVector(toB2(localVector)));
}

// Adds the part due to spin. With velocity (1, 0), 2 rad/s and a point 3 m to the right of the
// centre of mass, the result is (1, 6). Without a body, spin is left out.
Vector2 Rigidbody2D::getPointVelocity(Vector2 worldPoint) const {
  if (body_ == nullptr) return velocity_;
  return fromB2(body_->GetLinearVelocityFromWorldPoint(toB2(worldPoint)));
}

bool Rigidbody2D::isTouchingLayers(std::uint32_t layerMask) const {
  if (body_ == nullptr) return false;
  for (const b2ContactEdge* ce = body_->GetContactList(); ce != nullptr; ce = ce->next) {
    const b2Contact* c = ce->contact;
    // The list also holds pairs whose bounding boxes merely overlap. Trigger contacts count as
    // touching.
    if (!c->IsTouching()) continue;
    // This body may be on either side of the contact, so the fixture of the other body is picked.
    const b2Fixture* other = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
    const PhysicsShape* s = PhysicsShape::of(other);
    // A fixture without a PhysicsShape counts as layer 0.
    const int layer = s != nullptr ? s->layer : 0;
    if (((layerMask >> layer) & 1u) != 0) return true;
  }
  return false;
}

bool Rigidbody2D::isTouching(const Collider2D& other) const {
  if (body_ == nullptr) return false;
  for (const b2ContactEdge* ce = body_->GetContactList(); ce != nullptr; ce = ce->next) {
    const b2Contact* c = ce->contact;
    if (!c->IsTouching()) continue;
    const b2Fixture* f = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
    // Comparing the shape rather than the fixture matches whichever of the collider's fixtures is
    // touched, such as one triangle of a polygon.
    if (PhysicsShape::of(f) == &other.physicsShape()) return true;
  }
  return false;
}

void Rigidbody2D::setSharedMaterial(PhysicsMaterial2D* m) {
  sharedMaterial_ = Handle<PhysicsMaterial2D>(m);
  refreshColliders();
}

// --- step bookkeeping ------------------------------------------------------------------------------------

void Rigidbody2D::writeTransform(Vector2 p, float angleRad) {
  Transform& t = transform();
  // The body has no depth, so z is the one last read from the transform.
  t.setPosition({p.x, p.y, lastPosition_.z});
  // A turn about z only; the angle (radians) is halved for the quaternion.
  const float h = 0.5f * angleRad;
  // For a turn of 90 degrees h is 0.785, giving (0, 0, 0.707, 0.707).
  t.setRotation(Quaternion{0.0f, 0.0f, std::sin(h), std::cos(h)});
  // Read back what the transform holds, so that rounding in its parent space is not taken for a move.
  lastPosition_ = t.position();
  lastRotation_ = t.rotation();
}

// Takes a transform edit made by other code into the body. Exact comparison works because the
// remembered pose was read back from the transform itself.
void Rigidbody2D::syncPoseFromTransform() {
  if (body_ == nullptr) return;
  Transform& t = transform();
  const Vector3 p = t.position();
  const Quaternion q = t.rotation();
  const bool moved = !p.exactlyEquals(lastPosition_);
  const bool turned = !q.exactlyEquals(lastRotation_);
  if (moved || turned) {
    float angle = body_->GetAngle();
    const ValueReport report(*this);
    // The quaternion knows no turn count. For a body at 725 degrees and a transform set to 10, the
    // result is 730. An unturned transform leaves the body's angle free of conversion rounding.
    if (turned) angle = physics::bodyAngle(nearestTurn(q.eulerAngles().z * kDegToRad, angle), report);
    body_->SetTransform(physics::bodyPosition(p, report), angle);
    body_->SetAwake(true);
    // The transform's own values are remembered, not the checked ones given to the body, so the
    // same edit is not seen again next step.
    lastPosition_ = p;
    lastRotation_ = q;
  }
}

void Rigidbody2D::preStep(float dt) {
  if (body_ == nullptr) return;
  // Read before the sync, which may wake the body; postStep needs the state from before the step.
  awakeBefore_ = body_->IsAwake();
  syncPoseFromTransform();
  // Taken after the sync, so that a teleport becomes the start of the blend and is not smeared
  // over the step.
  if (interpolation_ != RigidbodyInterpolation2D::None) {
    previousPosition_ = fromB2(body_->GetPosition());
    previousAngle_ = body_->GetAngle();
  }
  if ((movePending_ || rotatePending_) && dt > 0.0f) {
    restoreVelocity_ = true;
    // Both velocities are saved even if just one move is pending, because postStep puts both back.
    savedVelocity_ = fromB2(body_->GetLinearVelocity());
    savedAngularVelocity_ = body_->GetAngularVelocity();
    // The velocity is chosen to arrive in one step: from x 2.0 to 2.1 in 0.02 s takes 5 m/s.
    // Contacts can still stop the body short.
    if (movePending_) body_->SetLinearVelocity(toB2((moveTarget_ - fromB2(body_->GetPosition())) / dt));
    if (rotatePending_) body_->SetAngularVelocity((rotateTarget_ - body_->GetAngle()) / dt);
    body_->SetAwake(true);
  }
  // Requests last for one step and are dropped even when dt is 0.
  movePending_ = rotatePending_ = false;
  // Coming after the move, the freeze wins: movePosition has no effect along a frozen axis. The
  // nonzero test holds if either axis is frozen.
  if ((constraints_ & RigidbodyConstraints2D::FreezePosition) != 0) {
    frozenAt_ = fromB2(body_->GetPosition());
    b2Vec2 v = body_->GetLinearVelocity();
    if ((constraints_ & RigidbodyConstraints2D::FreezePositionX) != 0) v.x = 0.0f;
    if ((constraints_ & RigidbodyConstraints2D::FreezePositionY) != 0) v.y = 0.0f;
    body_->SetLinearVelocity(v);
  }
}

void Rigidbody2D::postStep() {
  if (body_ == nullptr) return;
  // A body that fell asleep in this step still moved in it.
  bool write = (body_->IsAwake() || awakeBefore_) && body_->GetType() != b2_staticBody;
  // The move's velocity was a means to reach the target, so the earlier one returns. This precedes
  // the freeze below, which then clears the restored velocity on frozen axes as well.
  if (restoreVelocity_) {
    restoreVelocity_ = false;
    body_->SetLinearVelocity(toB2(savedVelocity_));
    body_->SetAngularVelocity(savedAngularVelocity_);
    write = true;
  }
  if ((constraints_ & RigidbodyConstraints2D::FreezePosition) != 0) {
    b2Vec2 p = body_->GetPosition();
    b2Vec2 v = body_->GetLinearVelocity();
    const b2Vec2 before = p;
    if ((constraints_ & RigidbodyConstraints2D::FreezePositionX) != 0) {
      // Undoes any drift from the solver: a body frozen at x 3 and pushed to 3.02 goes back to 3.
      p.x = frozenAt_.x;
      v.x = 0.0f;
    }
    if ((constraints_ & RigidbodyConstraints2D::FreezePositionY) != 0) {
      p.y = frozenAt_.y;
      v.y = 0.0f;
    }
    body_->SetLinearVelocity(v);
    // SetTransform also updates the fixtures' broad-phase entries, so it is skipped when nothing
    // drifted.
    if (p.x != before.x || p.y != before.y) body_->SetTransform(p, body_->GetAngle());
  }
  if (write) writeTransform(fromB2(body_->GetPosition()), body_->GetAngle());
}

void Rigidbody2D::interpolate(float alpha) {
  // A sleeping body needs no blending, since postStep wrote its final pose in the step in which it
  // fell asleep.
  if (body_ == nullptr || interpolation_ == RigidbodyInterpolation2D::None || !body_->IsAwake()) return;
  // A transform moved since the last step (a teleport, a placement) keeps its place until the next step
  // takes it to the body; blending the body's old pose would undo the move.
  Transform& t = transform();
  if (!t.position().exactlyEquals(lastPosition_) || !t.rotation().exactlyEquals(lastRotation_)) return;
  const Vector2 cur = fromB2(body_->GetPosition());
  const float angle = body_->GetAngle();
  Vector2 p;
  float a;
  // With x going from 1 to 2 and alpha 0.25, Interpolate gives 1.25, between the last two poses,
  // and Extrapolate gives 2.25, ahead of the body. Body angles do not wrap, so going from 350 to
  // 370 degrees passes through 360.
  if (interpolation_ == RigidbodyInterpolation2D::Interpolate) {
    p = Vector2::lerpUnclamped(previousPosition_, cur, alpha);
    a = previousAngle_ + (angle - previousAngle_) * alpha;
  } else {
    p = cur + (cur - previousPosition_) * alpha;
    a = angle + (angle - previousAngle_) * alpha;
  }
  // The blended pose is recorded as the last one written, so the next preStep does not push it
  // into the body.
  writeTransform(p, a);
}

}  // namespace engine
