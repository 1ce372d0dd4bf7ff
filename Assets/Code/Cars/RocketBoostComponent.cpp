/*
 * Runs a timed flight in which physics steps, not frames, steer the car. The routine switches the
 * car to rocket mode, adds a handler to the component's physics-step event, waits out the duration
 * and then undoes each change. On each step that handler casts a ray ahead, turns the shared
 * direction towards the slope found and gives all the collected bodies one velocity.
 */
#include "Assets/Code/Cars/RocketBoostComponent.hpp"

#include <cmath>

#include <fmt/format.h>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::Cars {

namespace W = com::quillbeam::WrenLib;

namespace {
constexpr float kRadToDeg = 57.29578f;

// Turns the shorter way round: from 350 to 10 the difference of -340 becomes 20, so t = 0.5 gives
// 360. The result is not wrapped back into one turn, and t is clamped to 0..1.
float lerpAngle(float a, float b, float t) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return a + d * (t > 0 ? std::min(t, 1.0f) : 0.0f);
}
}  // namespace

void RocketBoostComponent::fixedUpdate() {
  onFixedUpdate.invoke(0);
}

float RocketBoostComponent::slopeAngle(engine::Vector2 n) {
  // The tangent is the normal turned by a quarter, with its sign chosen so that x is never
  // negative; the angle therefore stays within -90..90. A normal of (-0.5, 0.87) gives (0.87,
  // 0.5), a climb of about 30 degrees.
  const engine::Vector2 d{std::fabs(n.y), n.y < 0 ? n.x : -n.x};
  return std::atan2(d.y, d.x) * kRadToDeg;
}

void RocketBoostComponent::setMode(bool rocket) {
  for (auto& c : _regularModeColliders)
    if (c) c->setEnabled(!rocket);
  for (auto& c : _rocketModeColliders)
    if (c) c->setEnabled(rocket);
  for (auto& p : _rocketParticles)
    if (p) p->emission.enabled = rocket;
}

void RocketBoostComponent::flightStep() {
  engine::Rigidbody2D* main = car ? car->body() : nullptr;
  if (main == nullptr) return;
  // This setting is shared by all physics queries, so it is saved and put back straight after the
  // ray, which must not stop at trigger colliders.
  const bool hitTriggers = engine::Physics2D::queriesHitTriggers();
  engine::Physics2D::setQueriesHitTriggers(false);
  const auto hit = engine::Physics2D::raycast(main->position(), {1, 0}, 10.0f, 1u << 18);
  engine::Physics2D::setQueriesHitTriggers(hitTriggers);
  // With no ground within 10 units the target is level flight.
  const float target = hit ? slopeAngle(hit.normal) : 0.0f;
  // The turn eases in: with a physics step of 0.02 s, t is 0.2, so from 0 towards 30 degrees the
  // direction goes to 6, then 10.8.
  direction_ = lerpAngle(direction_, target, engine().time().fixedDeltaTime() * 10.0f);
  main->setRotation(direction_);
  const engine::Vector2 v{std::cos(direction_ / kRadToDeg) * _rocketSpeed,
                          std::sin(direction_ / kRadToDeg) * _rocketSpeed};
  // One velocity for every body keeps the parts of the car from drifting apart, and setting it
  // each step overrides what gravity added.
  for (auto& b : bodies_)
    if (b) b->setVelocity(v);
}

engine::Steps RocketBoostComponent::rocketRoutine() {
  bodies_.clear();
  if (car)
    for (auto* b : car->sceneObject().getComponentsInChildren<engine::Rigidbody2D>()) bodies_.emplace_back(b);
  using Appearance = com::quillbeam::WrenLib::Tween::fun_tween::FunTweenManager::Action;
  if (_rocketSound && car) _rocketSound->playWithTarget(car->sceneObject(), 1.0f);
  setMode(true);
  if (_rocketAppearanceAnimation) _rocketAppearanceAnimation->run(Appearance::PlayForwards);
  W::Logger::ILogExts::info(
      *W::Logger::Log::d(),
      fmt::format("Rocket boost of {0} for {1} s", car ? car->sceneObject().name() : "", _rocketDuration));
  // Lets a physics step pass with the swapped colliders before steering starts; the end time is
  // taken after it, so this wait does not shorten the flight.
  co_yield engine::WaitForFixedUpdate{};

  const float end = engine().time().time() + _rocketDuration;
  engine::Rigidbody2D* main = car ? car->body() : nullptr;
  // Keeps collisions from spinning the body while flightStep sets its rotation.
  if (main != nullptr) main->setFreezeRotation(true);
  direction_ = 0.0f;
  flying_ = true;
  // The handler holds a handle instead of a bare pointer, so it does nothing once the component is
  // gone.
  const engine::Handle<RocketBoostComponent> self(this);
  const auto token = onFixedUpdate.add([self](int) {
    if (self) self->flightStep();
  });
  while (engine().time().time() < end) co_yield engine::WaitForFixedUpdate{};

  // The undoing all sits after the loop, so it happens only if the routine runs to its end. The
  // car is looked up again because it may have gone during the flight.
  onFixedUpdate.remove(token);
  flying_ = false;
  if (car && car->body()) car->body()->setFreezeRotation(false);
  setMode(false);
  if (_rocketSound) _rocketSound->fadeOut();
  if (_rocketAppearanceAnimation) _rocketAppearanceAnimation->run(Appearance::PlayBackwards);
}

void RocketBoostComponent::fields(engine::FieldVisitor& v) {
  v.field("car", car);
  v.field("_rocketSound", _rocketSound);
  v.field("_rocketAppearanceAnimation", _rocketAppearanceAnimation);
  v.field("_rocketDuration", _rocketDuration);
  v.field("_rocketSpeed", _rocketSpeed);
  v.field("_rocketCooldown", _rocketCooldown);
  v.field("_regularModeColliders", _regularModeColliders);
  v.field("_rocketModeColliders", _rocketModeColliders);
  v.field("_rocketParticles", _rocketParticles);
}

}  // namespace Assets::Code::Cars
