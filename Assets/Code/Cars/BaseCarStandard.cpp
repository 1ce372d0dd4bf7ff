/*
 * Runs the physics step of a standard car and works out the speed cap it drives under. Each step
 * adjusts the growing cap, runs the car kind's own step, then hands the same tilt and the current
 * cap to the car components. A timed boost scales that cap until its end time on the game clock.
 */
#include "Assets/Code/Cars/BaseCarStandard.hpp"

#include <algorithm>

#include "Assets/Code/Cars/CarComponent.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code::Cars {

float BaseCarStandard::gameClock() const {
  return engine().time().time();
}
float BaseCarStandard::stepLength() const {
  return engine().time().fixedDeltaTime();
}

float BaseCarStandard::calculatedBoost() const {
  return boostEndTime > gameClock() ? boostSpeedMultiplier : 1.0f;
}

float BaseCarStandard::calculatedMaxSpeed() const {
  return (incrementalMaxSpeed ? modifiedMaxSpeed_ : maxSpeed()) * calculatedBoost();
}

float BaseCarStandard::currentVelocity() const {
  return _body ? _body->velocity().magnitude() : 0.0f;
}

float BaseCarStandard::getCurrentSpeedRatio() const {
  return std::clamp(currentVelocity() / calculatedMaxSpeed(), 0.0f, 1.0f);
}

void BaseCarStandard::speedBoost(float speedMultiplier, float boostDuration) {
  boostSpeedMultiplier = speedMultiplier;
  boostEndTime = gameClock() + boostDuration;
}

void BaseCarStandard::updatePhysics(DriveMode driveMode, float tilt) {
  driveModeForSounds = driveMode;
  if (driveMode != DriveMode::Nothing || !breakAtStart) startedDriving = true;

  if (incrementalMaxSpeed) {
    modifiedMaxSpeed_ = std::max(modifiedMaxSpeed_, startingMaxSpeed);
    const float s = currentVelocity() + 1.0f;
    // The cap follows the speed down to 1 m/s above it, never below startingMaxSpeed, and grows
    // while the car is driven close to it. With start 10, speed 9.5 and a 0.02 s step, 10.5
    // reaches 10, so the cap becomes 10 + 0.02 * 5 = 10.1.
    modifiedMaxSpeed_ = std::min(modifiedMaxSpeed_, std::max(s, startingMaxSpeed));
    if (driveMode != DriveMode::Nothing && s >= modifiedMaxSpeed_)
      modifiedMaxSpeed_ = std::min(modifiedMaxSpeed_ + stepLength() * maxSpeedIncreasePerSecond, maxSpeed());
  }

  const float usedTilt = updateTilt(tilt);
  updatePhysicsInner(driveMode, usedTilt);

  if (_body)
    for (const auto& c : carComponents)
      if (c) c->fixedUpdate(*_body, calculatedMaxSpeed(), driveMode, usedTilt);

  // Sent before lastDriveMode_ changes, so a listener called during the push still reads the
  // previous step's mode there, while driveModeForSounds already holds the new one.
  if (realPlayer_) invokeOnFixedUpdate();
  lastDriveMode_ = driveMode;
}

void BaseCarStandard::standardFields(engine::FieldVisitor& v) {
  baseFields(v);
  v.field("breakAtStart", breakAtStart);
  v.field("tiltStrength", tiltStrength);
  v.field("maxTiltSpeed", maxTiltSpeed);
  v.field("_maxSpeed", _maxSpeed);
  v.field("incrementalMaxSpeed", incrementalMaxSpeed);
  v.field("startingMaxSpeed", startingMaxSpeed);
  v.field("maxSpeedIncreasePerSecond", maxSpeedIncreasePerSecond);
  v.field("carComponents", carComponents);
}

void BaseCarStandard::fields(engine::FieldVisitor& v) {
  standardFields(v);
}

}  // namespace Assets::Code::Cars
