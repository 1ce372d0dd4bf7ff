/*
 * Runs the weapon attacks: an attack fires its events and may lock the movement controls at once,
 * while its shots come from routines after a delay. The cannon's burst clones physical projectiles
 * that fly on their own impulse. A homing shot is split in two: the cloned component passes on the
 * frame time, and an Init owned by the launching component steers it, times it out and reports the
 * end. That report runs launch()'s handler, which stops the flight and destroys the projectile.
 */
#include "Assets/Code/Tumble/Attacks.hpp"
#include "Assets/Code/Weapons/TransformingModule.hpp"

#include <fmt/format.h>
#include <cmath>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Weapons {

namespace Events = modules::code_events::Events;
using com::quillbeam::WrenLib::Functional::Unit;

// Uses only x and y. A zero vector has no angle, so the picture then keeps the rotation it had. A
// direction of (0, 2) gives 90 degrees.
void pointAlong(engine::Transform& picture, engine::Vector3 d) {
  if (d.x == 0 && d.y == 0) return;
  const float deg = std::atan2(d.y, d.x) * 57.29577951308232f;
  picture.setRotation(engine::Quaternion::euler(0, 0, deg));
}

namespace {
// Durations are stored as milliseconds.
void durationField(engine::FieldVisitor& v, const char* name, com::quillbeam::WrenLib::Data::Duration& d) {
  // A read fills the local `ms` and the duration is rebuilt from it; any other pass leaves `d`
  // untouched. A duration of 1.5 seconds travels as 1500.
  std::int32_t ms = d.millis();
  v.field(name, ms);
  if (v.reading()) d = com::quillbeam::WrenLib::Data::Duration(ms);
}
}  // namespace

void PlayerMovementData::fields(engine::FieldVisitor& v) {
  v.field("xSpeed", xSpeed);
  v.field("ySpeed", ySpeed);
  durationField(v, "delay", delay);
  durationField(v, "duration", duration);
}

std::string toString(const PlayerMovementData& d) {
  return fmt::format("PlayerMovementData(xSpeed: {0}, ySpeed: {1}, delay: {2}, duration: {3})",
                     d.xSpeed.ToString(), d.ySpeed.ToString(), toString(d.delay), toString(d.duration));
}

// --- attack base --------------------------------------------------------------------------------------

std::optional<std::string> AttackBaseBinding::validateDash(const Cars::IDash* dash) const {
  if (movePlayerWithAttack.isSome() && dash == nullptr)
    return fmt::format("Dash is set on {0}, but car doesn't support it!", sceneObject().name());
  return std::nullopt;
}

void AttackBaseBinding::attackBase(const MovementControls& controls, const Cars::IDash*) {
  Events::CodeEventExts::invoke(onAttack);
  const auto lock = disableMovementWhileAttacking.value();
  // With no lock duration, or with empty `controls`, movement stays as it is and no unlock is
  // scheduled.
  if (lock.isSome() && controls) {
    controls(ButtonState::DisabledWithVisuals);
    movementDisabledByAttack = true;
    startRoutine(unlockAfter(lock.get().seconds(), controls));
  }
}

// `controls` is taken by value so that the suspended routine holds its own copy; the reference
// given to attackBase() may be gone after the wait.
engine::Steps AttackBaseBinding::unlockAfter(float seconds, MovementControls controls) {
  co_yield engine::WaitForSeconds{seconds};
  controls(ButtonState::Enabled);
  movementDisabledByAttack = false;
}

void AttackBaseBinding::fields(engine::FieldVisitor& v) {
  v.field("onAttack", onAttack);
  v.field("disableMovementWhileAttacking", disableMovementWhileAttacking);
  v.field("movePlayerWithAttack", movePlayerWithAttack);
}

// --- plain attack ----------------------------------------------------------------------------------------

void BasicAttack::attack(Cars::BaseCar&, const MovementControls& controls, const Cars::IDash* dash) {
  attackBase(controls, dash);
}

void BasicAttack::tryPlaySound() {
  if (auto* s = shootingSound.get(); s && modules::module_sounds::AudioSettings::soundsEnabled()->value())
    s->play(1.0f, 0.0f);
}

void BasicAttack::fields(engine::FieldVisitor& v) {
  AttackBaseBinding::fields(v);
  v.field("shootingSound", shootingSound);
  v.field("fireCooldown", fireCooldown);
}

// --- cannon ---------------------------------------------------------------------------------------------

void ProjectileMovement::changeImageRotation(engine::Quaternion rotation) {
  if (auto* img = projectileImage.get()) img->setRotation(rotation);
}

// Follows the body's actual velocity. At a speed of 0.001 or less the last rotation stays, so a
// resting projectile keeps its heading.
void ProjectileMovement::update() {
  auto* b = body.get();
  auto* img = projectileImage.get();
  if (!b || !img) return;
  const engine::Vector3 vel(b->velocity());
  if (vel.magnitude() > 0.001f) pointAlong(*img, vel);
}

void ProjectileMovement::fields(engine::FieldVisitor& v) {
  v.field("projectileImage", projectileImage);
  v.field("body", body);
}

void CarProjectileBinding::attack(Cars::BaseCar& car, const MovementControls& controls,
                                  const Cars::IDash* dash) {
  attackBase(controls, dash);
  startRoutine(burst(engine::Handle<engine::Rigidbody2D>(car.body())));
}

namespace {
// The muzzle particles: on first use a clone of `prefab` under the muzzle, at its position, inactive; then
// for each shot switched on, rewound and played.
void playMuzzleParticles(const engine::Handle<engine::Template>& prefab, engine::Transform* muzzle,
                         engine::Handle<engine::ParticleSystem>& particles) {
  // While the caller's handle resolves, its clone is reused; an empty handle leads to a new one.
  // Without a prefab or a muzzle the shot has no particles.
  auto* ps = particles.get();
  if (ps == nullptr) {
    auto* t = prefab.get();
    if (t == nullptr || muzzle == nullptr) return;
    auto* o = t->instantiate(*muzzle);
    if (o == nullptr) return;
    o->transform().setPosition(muzzle->position());
    o->setActive(false);
    ps = o->getComponent<engine::ParticleSystem>();
    if (ps == nullptr) return;
    particles = engine::Handle<engine::ParticleSystem>(*ps);
  }
  ps->sceneObject().setActive(true);
  ps->simulate(0, true, true);
  ps->play();
}
}  // namespace

// Sound and particles come once per burst. `projectileShootingRate` is the pause between shots in
// seconds: with a delay of 0.5, a rate of 0.4 and 3 projectiles, shots leave at about 0.5, 0.9 and
// 1.3 s. The car's body is looked up again for each shot, since it may vanish during the burst.
engine::Steps CarProjectileBinding::burst(engine::Handle<engine::Rigidbody2D> carBody) {
  co_yield engine::WaitForSeconds{delay.seconds()};
  playMuzzleParticles(particlesPrefab, shotPosition.get(), muzzleParticles_);
  tryPlaySound();
  for (std::int32_t i = 0; i < projectileCount; ++i) {
    if (auto* b = carBody.get()) shoot(*b);
    co_yield engine::WaitForSeconds{projectileShootingRate};
  }
}

ProjectileMovement* CarProjectileBinding::shoot(engine::Rigidbody2D& carBody) {
  auto* muzzle = shotPosition.get();
  auto* prefab = projectilePrefab.get();
  if (!muzzle || !prefab) return nullptr;
  const engine::Vector3 r = muzzle->transformDirection({1, 0, 0});
  carBody.addForce(engine::Vector2(r * -pushBackForce), engine::ForceMode2D::Impulse);
  auto* obj = prefab->instantiate(sceneObject().scene());
  if (!obj) return nullptr;
  obj->transform().setPosition(muzzle->position());
  auto* p = obj->getComponent<ProjectileMovement>();
  if (!p) return nullptr;
  p->changeImageRotation(muzzle->rotation());
  if (auto* b = p->body.get()) {
    // Setting the velocity replaces what the body had, so it must come before the impulse; the
    // other way round the firing impulse would be lost.
    if (inheritCarVelocity) b->setVelocity(carBody.velocity());
    b->addForce(engine::Vector2(r * fireForce), engine::ForceMode2D::Impulse);
  }
  return p;
}

void CarProjectileBinding::fields(engine::FieldVisitor& v) {
  BasicAttack::fields(v);
  v.field("projectilePrefab", projectilePrefab);
  v.field("pushBackForce", pushBackForce);
  v.field("fireForce", fireForce);
  v.field("projectileShootingRate", projectileShootingRate);
  v.field("projectileCount", projectileCount);
  v.field("inheritCarVelocity", inheritCarVelocity);
  v.field("shotPosition", shotPosition);
  durationField(v, "delay", delay);
  v.field("particlesPrefab", particlesPrefab);
}

// --- homing shot -----------------------------------------------------------------------------------------

void SeekingProjectileMovement::update() {
  if (!onUpdate.empty()) onUpdate.invoke(engine().time().deltaTime());
}

void SeekingProjectileMovement::fields(engine::FieldVisitor& v) {
  v.field("projectileImage", projectileImage);
  v.field("speed", speed);
  v.field("selfDestroyDelay", selfDestroyDelay);
  v.field("onHitCodeEvent", onHitCodeEvent);
}

// The update subscription and the self-destroy routine both hold a raw pointer to this object. It
// must therefore keep its address and be disposed of before its memory goes, which the deleted
// copy and the destructor ensure.
SeekingProjectileMovement::Init::Init(SeekingProjectileMovement& backing_, Aim target_, engine::Vector3 start)
    : backing(backing_), target(std::move(target_)) {
  backing_.transform().setPosition(start);
  updateToken_ = backing_.onUpdate.add([this](float dt) { step(dt); });
  selfDestroyRoutine_ = backing_.startRoutine(selfDestroy(this, backing_.selfDestroyDelay));
}

// Running out of time takes the same exit as an arrival, but deals no damage. Dispose() stops this
// routine, so `self` is not used after the flight has ended.
engine::Steps SeekingProjectileMovement::Init::selfDestroy(Init* self, float seconds) {
  co_yield engine::WaitForSeconds{seconds};
  self->reportHit();
}

void SeekingProjectileMovement::Init::step(float dt) {
  auto* p = backing.get();
  if (!p) return;
  const engine::Vector3 pos = p->transform().position();
  engine::Vector3 d;
  const auto* aimed = std::get_if<engine::Handle<Target>>(&target);
  Target* t = aimed ? aimed->get() : nullptr;
  if (aimed) {
    // With the target gone, the shot carries on in the direction of its last step, taken from its
    // two latest positions.
    d = t ? t->transform().position() - pos : pos - lastFramePos;
  } else {
    // A plain direction skips the arrival test below, so such a flight ends through the
    // self-destroy timer.
    d = std::get<engine::Vector3>(target);
  }
  // This is both the distance moved this frame and the reach of the arrival test. At speed 20 and
  // a frame of 0.02 s it is 0.4: a target 0.3 away is hit, one 1.0 away is approached to 0.6.
  const float stepLength = static_cast<float>(p->speed) * dt;
  const engine::Vector3 s = d.normalized() * stepLength;
  if (auto* img = p->projectileImage.get()) pointAlong(*img, s);
  // Against the step's own length, not the normalised one: a shot that lands exactly on its target has no
  // direction left and would hover there without hitting.
  if (aimed && d.sqrMagnitude() < stepLength * stepLength) {
    if (t && t->sceneObject().activeInHierarchy()) t->hit(1.0f);
    reportHit();
    // The handlers may have destroyed the projectile, so `p` must not be touched after the report.
    return;
  }
  lastFramePos = pos;
  p->transform().translate(s);
}

// The flight's own handlers run first, then the events set on the projectile. `backing` is still
// read after onHit, so a handler must not free the flight.
void SeekingProjectileMovement::Init::reportHit() {
  onHit.invoke(Unit{});
  if (auto* p = backing.get()) Events::CodeEventExts::invoke(p->onHitCodeEvent);
}

// Can run more than once: launch()'s handler calls it when a flight ends, and the destructor calls
// it again. The reset at the end keeps the second run from stopping the routine twice.
void SeekingProjectileMovement::Init::Dispose() {
  if (auto* p = backing.get()) {
    p->onUpdate.remove(updateToken_);
    if (selfDestroyRoutine_) p->stopRoutine(selfDestroyRoutine_);
  }
  selfDestroyRoutine_.reset();
}

// Events and the movement lock start at once, the projectile after `delay`. The muzzle is read
// only at launch, so the shot leaves from wherever the weapon is by then.
void CarSeekingProjectileBinding::fire(SeekingProjectileMovement::Aim aim, const MovementControls& controls,
                                       const Cars::IDash* dash) {
  attackBase(controls, dash);
  startRoutine(launchLater(delay.seconds(), std::move(aim)));
}

engine::Steps CarSeekingProjectileBinding::launchLater(float seconds, SeekingProjectileMovement::Aim aim) {
  co_yield engine::WaitForSeconds{seconds};
  launch(std::move(aim));
}

void CarSeekingProjectileBinding::launch(SeekingProjectileMovement::Aim aim) {
  // Ended flights leave null slots in `flights_` and wait in `retired_`. Both are cleared here
  // because launch() runs from its own routine, not from inside a flight's report.
  std::erase_if(flights_, [](const auto& f) { return f == nullptr; });
  retired_.clear();
  if (auto* s = shootingSound.get(); s && modules::module_sounds::AudioSettings::soundsEnabled()->value())
    s->play(1.0f, 0.0f);
  playMuzzleParticles(particlesPrefab, shotPosition.get(), muzzleParticles_);
  auto* muzzle = shotPosition.get();
  auto* prefab = projectilePrefab.get();
  if (!muzzle || !prefab) return;
  auto* obj = prefab->instantiate(sceneObject().scene());
  if (!obj) return;
  obj->transform().setRotation(engine::Quaternion::identity());
  auto* p = obj->getComponent<SeekingProjectileMovement>();
  if (!p) return;
  auto& flight = flights_.emplace_back(
      std::make_unique<SeekingProjectileMovement::Init>(*p, std::move(aim), muzzle->position()));
  auto* raw = flight.get();
  engine::Handle<engine::SceneObject> projectile(*obj);
  // Dispose() comes first so that no further step or timeout reaches the projectile being
  // destroyed. The slot is moved from, not erased, which keeps the loop valid. With flights A and
  // B, the end of A leaves null and B in `flights_` and A in `retired_`; launching C then gives B
  // and C, with `retired_` empty.
  raw->onHit.add([this, raw, projectile](Unit) {
    raw->Dispose();
    if (auto* o = projectile.get()) o->destroy();
    // The flight is freed at the next launch (it is the caller now).
    for (auto& f : flights_)
      if (f.get() == raw) retired_.push_back(std::move(f));
  });
}

void CarSeekingProjectileBinding::fields(engine::FieldVisitor& v) {
  AttackBaseBinding::fields(v);
  v.field("shootingSound", shootingSound);
  v.field("shotPosition", shotPosition);
  v.field("projectilePrefab", projectilePrefab);
  v.field("cooldown", cooldown);
  durationField(v, "delay", delay);
  v.field("particlesPrefab", particlesPrefab);
}

void registerTransformingTypes() {
  engine::registerComponentType<TransformingModule>("TransformingModule");
  engine::registerComponentType<TransformingSprite>("TransformingSprite");
}

// Registers the transforming types as well, so one call covers both groups.
void registerWeaponAttackTypes() {
  registerTransformingTypes();
  engine::registerComponentType<Target>("Target");
  engine::registerComponentType<BasicAttack>("BasicAttack");
  engine::registerComponentType<CarProjectileBinding>("CarProjectileBinding");
  engine::registerComponentType<CarSeekingProjectileBinding>("CarSeekingProjectileBinding");
  engine::registerComponentType<ProjectileMovement>("ProjectileMovement");
  engine::registerComponentType<SeekingProjectileMovement>("SeekingProjectileMovement");
  engine::registerComponentType<SeekingProjectileModule>("SeekingProjectileModule");
}

}  // namespace Assets::Code::Weapons
