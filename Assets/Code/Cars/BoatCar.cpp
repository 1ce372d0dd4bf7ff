/*
 * Works out and applies the forces of a propeller-driven car in each physics step, and gives the
 * same propeller rule to a component for other cars. In the boat, planForces decides from plain
 * values without touching the body; updatePhysicsInner then applies the result, switches the spray
 * and times how long the boat has been upside down. Once that lasts too long, a coroutine drives
 * the rotation. The component works on the body directly, and its answer switches its own spray.
 */
#include "Assets/Code/Cars/BoatCar.hpp"

#include <cmath>

#include "Assets/Code/Cars/BoatEngineCarComponent.hpp"
#include "Assets/Code/Cars/CarMath.hpp"
#include "Assets/Code/Cars/CarTriggerStay.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::Cars {

namespace F = com::quillbeam::WrenLib::Functional;

namespace {
// Dropping z before normalising keeps the axis at unit length in the plane, so the push depends on
// the force factor alone.
engine::Vector2 triggerAxis(const CarTriggerStay& t) {
  const engine::Vector3 x = t.transform().transformDirection({1, 0, 0});
  return engine::Vector2{x.x, x.y}.normalized();
}

// Turns the body's rotation from its angle (mod 360) to 0 over one second, eased in and out.
engine::Steps rightBody(engine::Handle<engine::Rigidbody2D> body, float from) {
  float t = 0;
  while (t < 1.0f) {
    co_yield engine::WaitForFixedUpdate{};
    // The body may be gone after any wait, so the handle is tested again before each use.
    if (!body) co_return;
    t += body->engine().time().fixedDeltaTime();
    const float u = CarMath::clamp01(t);
    // Quadratic easing: u = 0.25 gives 0.125 and u = 0.75 gives 0.875. A start angle of 270
    // therefore runs down through 180 to 0, not up to 360.
    const float eased = u < 0.5f ? 2 * u * u : 1 - std::pow(-2 * u + 2, 2.0f) / 2;
    body->setRotation(from + (0.0f - from) * eased);
  }
}
}  // namespace

void levelParticlesParent(engine::Transform* p) {
  if (p == nullptr) return;
  auto e = p->eulerAngles();
  e.z = 0;
  p->setEulerAngles(e);
}

void BoatCar::init(bool realPlayer, F::Option<CarInitData> carInitData) {
  // Starts the upside-down delay at the present time; from 0, a boat set up late and lying on its
  // roof would be righted at once.
  lastOK = engine().time().time();
  BaseCar::init(realPlayer, std::move(carInitData));
}

BoatCar::BoatForces BoatCar::planForces(DriveMode driveMode, engine::Vector2 v, float z, float w, bool wet,
                                        engine::Vector2 axis) const {
  BoatForces f;
  const float speed = v.magnitude();
  const float cap = calculatedMaxSpeed();
  float k = 1.0f;
  // The cap applies only while moving right, but it compares the whole speed, vertical part
  // included.
  if (v.x > 0 && speed > cap) {
    f.driving = false;
  } else {
    f.driving = driveMode != DriveMode::Nothing;
    if (f.driving && smoothMaxSpeed) {
      const float m = cap - smoothMaxSpeedWindow;
      // With a cap of 20 and a window of 5, a speed of 18 gives (18 - 15) / 5 = 0.6, so k is 0.4
      // for both propeller and push.
      if (speed > m) k = CarMath::lerp(1.0f, 0.0f, (speed - m) / smoothMaxSpeedWindow);
    }
  }
  const bool flipped = z >= 90 && z <= 270;
  if (driveMode == DriveMode::AccelerateBackward) k = -k;
  if (f.driving) {
    if (wet && !flipped) {
      f.motorRan = true;
      f.motorForce = axis * (k * motorForce);
    }
    // This push needs no water, only a slow enough spin and a boat that is not upside down.
    if (std::fabs(w) <= rotationThreshold && !flipped) f.push = {k * forceRight, 0};
  }
  return f;
}

void BoatCar::updatePhysicsInner(DriveMode driveMode, float tilt) {
  lastTilt_ = tilt;
  engine::Rigidbody2D& body = *_body;
  const float z = angle360(body);
  flippedOver = z >= 90 && z <= 270;
  const bool wet = motorTrigger && motorTrigger->isActive();
  lastForces_ = planForces(driveMode, body.velocity(), z, body.angularVelocity(), wet,
                           motorTrigger ? triggerAxis(*motorTrigger) : engine::Vector2{1, 0});
  // motorRan requires wet, and wet requires a trigger, so motorTrigger is set here.
  if (lastForces_.motorRan)
    body.addForceAtPosition(lastForces_.motorForce, motorTrigger->transform().position().xy());
  if (!(lastForces_.push == engine::Vector2{0, 0})) body.addForce(lastForces_.push);

  if (motorParticles) motorParticles->emission.enabled = lastForces_.motorRan;
  levelParticlesParent(particlesParent.get());

  const float now = engine().time().time();
  if (body.velocity().magnitude() >= movingVelocityThreshold) lastMoveTime = now;
  if (flippedOver) {
    if (now - std::max(lastOK, lastMoveTime) > cantMoveDelaySeconds) {
      // Restarts the delay; otherwise the next step would start the righting over again.
      lastOK = now;
      startRighting();
    }
  } else {
    lastOK = now;
  }
  handleTilt(tilt, tiltStrength, maxTiltSpeed, body, true, true);
}

bool BoatCar::righting() const {
  return righting_ && righting_->running();
}

void BoatCar::startRighting() {
  // Two routines running together would both write the body's rotation.
  if (righting_) righting_->stop();
  righting_ = startRoutine(rightBody(_body, angle360(*_body)));
}

void BoatCar::fields(engine::FieldVisitor& v) {
  standardFields(v);
  v.field("motorTrigger", motorTrigger);
  v.field("forceRight", forceRight);
  v.field("motorForce", motorForce);
  v.field("smoothMaxSpeed", smoothMaxSpeed);
  v.field("smoothMaxSpeedWindow", smoothMaxSpeedWindow);
  v.field("rotationThreshold", rotationThreshold);
  v.field("cantMoveDelaySeconds", cantMoveDelaySeconds);
  v.field("movingVelocityThreshold", movingVelocityThreshold);
  v.field("motorParticles", motorParticles);
  v.field("particlesParent", particlesParent);
}

// --- the boat engine of other cars ----------------------------------------------------------------------

bool BoatEngineCarComponent::runBoatMotor(engine::Rigidbody2D& body, const CarTriggerStay* trigger,
                                          float force, float accRatio) {
  if (trigger == nullptr || !trigger->isActive()) return false;
  // Pushing at the trigger's position, not the centre of mass, lets the propeller also turn the
  // body.
  body.addForceAtPosition(triggerAxis(*trigger) * (force * accRatio), trigger->transform().position().xy());
  return true;
}

bool BoatEngineCarComponent::runBoatPhysics(engine::Rigidbody2D& body, float cap,
                                            BaseCar::DriveMode driveMode, F::Option<float> window,
                                            const CarTriggerStay* trigger, float force) {
  const engine::Vector2 v = body.velocity();
  const float speed = v.magnitude();
  // Above the cap the mode becomes Nothing, so the test further down handles both cases. An unset
  // window means full force right up to the cap.
  const auto mode = (v.x > 0 && speed > cap) ? BaseCar::DriveMode::Nothing : driveMode;
  float k = 1.0f;
  if (mode != BaseCar::DriveMode::Nothing && window.isSome() && speed > cap - window.get())
    k = CarMath::lerp(1.0f, 0.0f, (speed - (cap - window.get())) / window.get());
  const float z = BaseCar::angle360(body);
  if (mode == BaseCar::DriveMode::Nothing || (z >= 90 && z <= 270)) return false;
  return runBoatMotor(body, trigger, force, mode == BaseCar::DriveMode::AccelerateBackward ? -k : k);
}

void BoatEngineCarComponent::fixedUpdate(engine::Rigidbody2D& body, float cap, BaseCar::DriveMode driveMode,
                                         float) {
  lastRunning =
      runBoatPhysics(body, cap, driveMode, smoothMaxSpeedWindow.value(), motorTrigger.get(), motorForce);
  if (motorParticles) motorParticles->emission.enabled = lastRunning;
  levelParticlesParent(particlesParent.get());
}

void BoatEngineCarComponent::fields(engine::FieldVisitor& v) {
  v.field("motorTrigger", motorTrigger);
  v.field("motorForce", motorForce);
  v.field("smoothMaxSpeedWindow", smoothMaxSpeedWindow);
  v.field("motorParticles", motorParticles);
  v.field("particlesParent", particlesParent);
}

}  // namespace Assets::Code::Cars
