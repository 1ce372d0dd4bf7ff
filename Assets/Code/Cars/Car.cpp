/*
 * Turns a drive mode into joint motors, body forces and a tilt for each physics step. init
 * collects the joints and hooks up contact callbacks, which only write time stamps, a counter and
 * a flag for updateMotors to read later. There, planMotors makes one plan for the whole car, and
 * the joint functions turn it into a setting for each joint from that joint's own speed. The same
 * step checks whether the car is stuck on its roof, then smooths or replaces the player's tilt.
 * Righting lasts over many steps, so its state lives in members that resetState clears.
 */
#include "Assets/Code/Cars/Car.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "Assets/Code/Cars/CarContactObserver.hpp"
#include "Assets/Code/Cars/CarMath.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/SliderJoint2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::Cars {

namespace F = com::quillbeam::WrenLib::Functional;

namespace {
// The numbers must match the values of the enum in the header.
constexpr std::array<engine::EnumEntry, 3> kWhenFlippedOver{
    {{"Loose", 0}, {"DoNothing", 1}, {"GetBackOnWheels", 2}}};
constexpr std::array<engine::EnumEntry, 2> kTiltModes{{{"MoveTowards", 0}, {"Lerp", 1}}};

// Zero gets a sign of its own, so a body at rest counts as not yet turning the way of
// rotationForce.
float sign0(float x) {
  return x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f);
}

std::string lower(std::string s) {
  // tolower is undefined for negative values other than EOF, hence the step through unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(Car::WhenFlippedOver) {
  return kWhenFlippedOver;
}
std::span<const engine::EnumEntry> enumEntries(Car::TiltInertia::Mode) {
  return kTiltModes;
}

void Car::TiltInertia::fields(engine::FieldVisitor& v) {
  v.field("_mode", _mode);
  v.field("_inertia", _inertia);
}
void Car::CarAcceleration::fields(engine::FieldVisitor& v) {
  v.field("_startingWheelForce", _startingWheelForce);
  v.field("_cappedWheelForce", _cappedWheelForce);
  v.field("_wheelSpeedThreshold", _wheelSpeedThreshold);
}
void Car::CarAccelerations::fields(engine::FieldVisitor& v) {
  v.field("_forwards", _forwards);
  v.field("_backwards", _backwards);
}

Car::MotorPlan Car::planMotors(DriveMode driveMode, engine::Vector2 v, float fwd, float w,
                               float physicsClock) const {
  MotorPlan p;
  p.mode = driveMode;
  const float speed = v.magnitude();
  const float cap = calculatedMaxSpeed();
  if (driveMode == DriveMode::Nothing) {
    p.idle = true;
    p.brake = brakeWhenReleased;
  } else {
    // The caps count only when the car moves the way it is driven, so driving against the motion
    // is not turned into coasting. The partial mode has a lower cap: with a cap of 20 and 0.5, it
    // acts above 10.
    const bool coast = (driveMode == DriveMode::AccelerateForward && v.x > 0 && speed > cap) ||
                       (driveMode == DriveMode::AccelerateBackward && v.x < 0 && speed > cap);
    const bool partialCap = driveMode == DriveMode::AccelerateForwardWithPartialSpeed && v.x > 0 &&
                            speed > cap * _partialSpeedPercent;
    if (coast || partialCap) {
      p.mode = DriveMode::Nothing;
      p.idle = true;
      // Above the partial cap the wheels are braked; above the full cap they are left to roll.
      p.brake = partialCap;
    } else {
      p.idle = false;
      p.brake = false;
      if (smoothMaxSpeed) {
        const float m = cap - smoothMaxSpeedWindow;
        // With a cap of 30 and a window of 5, a speed of 28 gives (28 - 25) / 5 = 0.6, so k is
        // 0.4.
        if (speed > m) p.k = CarMath::lerp(1.0f, 0.0f, (speed - m) / smoothMaxSpeedWindow);
      }
      // The smaller factor wins, so the two easings do not multiply. With a threshold of 4 and a
      // ratio of 0.1, a forward speed of 2 gives 0.55.
      if (smoothSpeedup && fwd < smoothSpeedupThreshold)
        p.k = std::min(p.k, CarMath::lerp(smoothSpeedupRatio, 1.0f, fwd / smoothSpeedupThreshold));
    }
  }

  // Applies only when the last left wheel contact is older than the delay and the car spins
  // counter-clockwise fast enough. The min keeps a ratio above 1 from speeding the wheels up.
  if (lowerSpeedWhenFrontWheelNotTouching && physicsClock - lastWheelLeftCollision > lowerSpeedDelay &&
      w > lowerSpeedAngularVelocityThreshold)
    p.f = std::min(1.0f, lowerSpeedRatio);

  // For example, f = 0.5, k = 0.4, a wheelSpeed of 1500 and a boost of 1 give 300.
  p.motorSpeed = p.idle ? 0.0f : p.f * p.k * wheelSpeed * calculatedBoost();
  if (p.mode == DriveMode::AccelerateBackward) p.motorSpeed = -p.motorSpeed;

  p.torque = _wheelForce;
  p.motorOn = !p.idle;
  // The partial mode weakens the torque but leaves the target speed whole; the speed itself is
  // held down by the partial cap above.
  if (p.mode == DriveMode::AccelerateForwardWithPartialSpeed) {
    p.torque *= _partialSpeedPercent;
  } else if (p.brake) {
    // Braking is a running motor with target speed 0, so it has to be switched on again although
    // the plan is idle.
    p.motorOn = true;
    p.motorSpeed = 0.0f;
    p.torque = brakeWheelForce;
  }
  return p;
}

float Car::getWheelForce(float newForce, float jointSpeed, DriveMode driveMode) const {
  // A braking plan has mode Nothing, so its torque passes through here unchanged by the curve.
  if (driveMode == DriveMode::Nothing || !accelerationSettings.isSome()) return newForce;
  const CarAcceleration& r = driveMode == DriveMode::AccelerateForward
                                 ? accelerationSettings.get()._forwards
                                 : accelerationSettings.get()._backwards;
  // The sign flip makes t grow as the wheel spins up in reverse too. With forces 100 and 40 and a
  // threshold of 1000, a speed of 500 in the driving direction gives 70.
  const float t =
      (driveMode == DriveMode::AccelerateBackward ? -jointSpeed : jointSpeed) / r._wheelSpeedThreshold;
  return CarMath::lerp(r._startingWheelForce, r._cappedWheelForce, t);
}

Car::JointMotorSetting Car::wheelJointMotor(const MotorPlan& p, float jointSpeed) const {
  JointMotorSetting m;
  m.speed = -p.motorSpeed;
  // A wheel joint turns clockwise (negative) to drive forwards: the curve reads the speed that way round.
  m.maxTorque = getWheelForce(p.torque, -jointSpeed, p.mode);
  // Until startedDriving is set the motor stays on, so an idle plan holds the wheel at speed 0.
  // Later, with disableMotorOnHighSpeed and a forward target of 1500, a joint at -1600 is let go.
  // Braking is exempt, since any forward roll exceeds its target of 0.
  m.on =
      !startedDriving || (p.motorOn && !(!p.brake && disableMotorOnHighSpeed && jointSpeed < -p.motorSpeed));
  return m;
}

Car::JointMotorSetting Car::hingeJointMotor(const MotorPlan& p, float jointSpeed) const {
  JointMotorSetting m;
  m.speed = p.motorSpeed;
  m.maxTorque = getWheelForce(p.torque, jointSpeed, p.mode);
  // The same rule with the sign turned round: a joint at 1600 is past a forward target of 1500.
  m.on =
      !startedDriving || (p.motorOn && !(!p.brake && disableMotorOnHighSpeed && jointSpeed > p.motorSpeed));
  return m;
}

engine::Vector2 Car::pushForce(const MotorPlan& p) const {
  if (p.idle || flippedOver) return {0, 0};
  // Takes the easing factor k but not f, so a lifted front wheel slows the wheels and not this
  // push.
  const float x = p.k * forceRight;
  return {p.mode == DriveMode::AccelerateBackward ? -x : x, 0};
}

void Car::updateMotors(DriveMode driveMode, float tilt, bool wheelsInAir) {
  engine::Rigidbody2D& body = *_body;
  const engine::Vector2 v = body.velocity();
  const engine::Vector2 axis = body.getRelativeVector({1, 0});
  // Projects the velocity on the car's own x axis, so a climb counts in full: (3, 3) on a 45
  // degree slope gives about 4.24.
  const float fwd = v.x * axis.x + v.y * axis.y;
  const float w = body.angularVelocity();
  // The left wheel's contact is stamped with fixedTime, so the plan must be given the same clock.
  const float clock = engine().time().fixedTime();
  const float speed = v.magnitude();

  driveModeForSounds = driveMode;
  const MotorPlan plan = planMotors(driveMode, v, fwd, w, clock);

  for (engine::WheelJoint2D* j : wheelJoints_) {
    const auto m = wheelJointMotor(plan, j->jointSpeed());
    j->setMotor({m.speed, m.maxTorque});
    j->setUseMotor(m.on);
  }
  for (engine::HingeJoint2D* j : hingeJoints_) {
    const auto m = hingeJointMotor(plan, j->jointSpeed());
    j->setMotor({m.speed, m.maxTorque});
    j->setUseMotor(m.on);
  }
  for (engine::SliderJoint2D* j : sliders_) {
    j->setMotor({j->jointTranslation() * 100.0f, 100.0f});
    j->setUseMotor(false);
  }

  if (!plan.idle && !flippedOver) {
    body.addForce(pushForce(plan));
    if (!(relativeForce == engine::Vector2{0, 0})) body.addRelativeForce(relativeForce);
    // The torque is added only until the body turns its way: with a force of 50 it acts at a spin
    // of -10 or 0, but not at 5.
    if (!CarMath::approximately(rotationForce, 0.0f) && sign0(rotationForce) != sign0(w))
      body.addTorque(rotationForce);
  }

  // Contacts set the counter back to 0. After 11 steps without one the car counts as moving, so
  // time in the air does not add to the stuck delay.
  ++framesSinceRBCollision;
  if (speed >= movingVelocityThreshold || framesSinceRBCollision >= 11) lastMoveTime_ = clock;

  // A wheel that touches while the car is upside down (leaning on a slope, against a wall) does not hold the
  // car up, so it must not put off the righting: only a contact made the right way up counts for it.
  if (!flippedOver) lastUprightWheelCollision_ = lastWheelCollision;
  const float now = engine().time().time();
  const float lastOnWheels =
      whenFlippedOver == WhenFlippedOver::GetBackOnWheels ? lastUprightWheelCollision_ : lastWheelCollision;
  if (flippedOver && now - std::max(lastOnWheels, lastMoveTime_) > cantMoveDelaySeconds) {
    switch (whenFlippedOver) {
      case WhenFlippedOver::Loose:
        lost = true;
        break;
      case WhenFlippedOver::DoNothing:
        break;
      case WhenFlippedOver::GetBackOnWheels:
        // Without this test each step would call startRighting again, which would reverse the turn
        // every time.
        if (!autoTilting_) startRighting(now);
        break;
      default:
        throw std::out_of_range("whenFlippedOver");
    }
  }

  if (isMotorcycle && useLegacyWheelParticles && mudParticles_) {
    mudParticles_->emission.enabled = doMud;
    const float rate = leftWheelJoint_ ? std::fabs(leftWheelJoint_->jointSpeed()) / 5.0f : 0.0f;
    mudParticles_->emission.rateOverTime = engine::MinMaxCurve(rate);
    // Cleared after use, so the spray stops unless a new terrain contact comes before the next
    // step.
    doMud = false;
  }

  if (autoTilting_) {
    // Ends once the wheels touch with the car the right way up; a turn that a slope or a wall stops gives up,
    // and the next one, after the delay again, goes the other way round.
    autoTilting_ = (wheelsInAir || flippedOver) && now - rightingStart_ < kRightingGiveUpSeconds;
    tilt = autoTilting_ ? rightingWay_ : 0.0f;
    // Kept up to date during righting, so that smoothing afterwards carries on from this value and
    // not from an old tilt.
    currentTiltWithInertia_ = tilt;
    // The tilt's torque alone cannot lift a car off its roof; the body is turned at the tilt's top speed.
    if (autoTilting_ && rightingWay_ * body.angularVelocity() < maxTiltSpeed)
      body.setAngularVelocity(rightingWay_ * maxTiltSpeed);
  } else if (tiltInertia.isSome()) {
    // An inertia of 10 gives a step of 0.1: MoveTowards goes from 0 to 1 in ten steps, while Lerp
    // covers a tenth of the remaining gap each time, 0.1 and then 0.19.
    const float step = 1.0f / tiltInertia.get()._inertia;
    tilt = tiltInertia.get()._mode == TiltInertia::Mode::MoveTowards
               ? CarMath::moveTowards(currentTiltWithInertia_, tilt, step)
               : CarMath::lerp(currentTiltWithInertia_, tilt, step);
    currentTiltWithInertia_ = tilt;
  } else {
    currentTiltWithInertia_ = tilt;
  }
  handleTilt(tilt, tiltStrength, maxTiltSpeed, body, true, true);
}

void Car::init(bool realPlayer, F::Option<CarInitData> carInitData) {
  // Emptied first, so that a second init does not list a joint twice.
  wheelJoints_.clear();
  hingeJoints_.clear();
  sliders_.clear();
  // A motor switched on marks a driven joint here. updateMotors changes that same switch later, so
  // init must see the joints as they were set up.
  for (auto* j : sceneObject().getComponentsInChildren<engine::WheelJoint2D>())
    if (j->useMotor()) wheelJoints_.push_back(j);
  for (auto* j : sceneObject().getComponentsInChildren<engine::HingeJoint2D>()) {
    // The name must contain "wheel" in lower case, while "left" matches in any case: "wheel_Left"
    // is taken, "LeftWheel" is not. If several match "left", the last one is kept.
    if (!j->useMotor() || j->sceneObject().name().find("wheel") == std::string::npos) continue;
    hingeJoints_.push_back(j);
    if (lower(j->sceneObject().name()).find("left") != std::string::npos) leftWheelJoint_ = j;
  }
  for (auto* j : sceneObject().getComponentsInChildren<engine::SliderJoint2D>())
    if (j->useMotor()) sliders_.push_back(j);

  // The callbacks sit on the observers of other objects, so they hold a handle and test it before
  // touching the car.
  const engine::Handle<Car> self(this);
  if (lowerSpeedWhenFrontWheelNotTouching && leftWheelJoint_)
    CarContactObserver::ensure(leftWheelJoint_->sceneObject())
        .collisionEnterOrStay.add([self](const engine::Collision2D&) {
          if (self) self->lastWheelLeftCollision = self->engine().time().fixedTime();
        });
  if (isMotorcycle && useLegacyWheelParticles) {
    mudParticles_ = sceneObject().getComponentInChildren<engine::ParticleSystem>(true);
    if (mudParticles_) mudParticles_->play();
    if (leftWheelJoint_)
      CarContactObserver::ensure(leftWheelJoint_->sceneObject())
          .collisionEnterOrStay.add([self](const engine::Collision2D& c) {
            if (self && c.collider().sceneObject().layer() == CarLayers::Terrain) self->doMud = true;
          });
  }
  // Only the real player's contacts reset the counter here. For other cars it runs past 11, which
  // keeps renewing lastMoveTime_ and so holds off the flip-over rule.
  if (realPlayer)
    for (auto* b : bodies())
      CarContactObserver::ensure(b->sceneObject())
          .collisionEnterOrStay.add([self](const engine::Collision2D&) {
            if (self) self->framesSinceRBCollision = 0;
          });

  BaseCarWithWheels::init(realPlayer, std::move(carInitData));
}

void Car::startRighting(float now) {
  // The first turn goes the shorter way round to the wheels; a turn again before the car was upright again
  // means the last one was stopped, so the other way.
  const bool again = rightingStart_ > lastUprightWheelCollision_;
  // At 170 degrees the first turn is clockwise, back to 0; at 200 it is counter-clockwise, on to
  // 360.
  rightingWay_ = again ? -rightingWay_ : (angle360(*_body) < 180.0f ? -1.0f : 1.0f);
  rightingStart_ = now;
  autoTilting_ = true;
}

void Car::resetState() {
  BaseCarWithWheels::resetState();
  lastMoveTime_ = engine().time().time();
  autoTilting_ = false;
  // A start earlier than the last upright contact makes the next righting count as a first turn,
  // which picks the shorter way.
  rightingStart_ = -1.0f;
  lastUprightWheelCollision_ = lastMoveTime_;
}

void Car::fields(engine::FieldVisitor& v) {
  wheelFields(v);
  v.field("_partialSpeedPercent", _partialSpeedPercent);
  v.field("wheelSpeed", wheelSpeed);
  v.field("forceRight", forceRight);
  v.field("relativeForce", relativeForce);
  v.field("rotationForce", rotationForce);
  v.field("smoothMaxSpeed", smoothMaxSpeed);
  v.field("smoothMaxSpeedWindow", smoothMaxSpeedWindow);
  v.field("cantMoveDelaySeconds", cantMoveDelaySeconds);
  v.field("movingVelocityThreshold", movingVelocityThreshold);
  v.field("useLegacyWheelParticles", useLegacyWheelParticles);
  v.field("smoothSpeedup", smoothSpeedup);
  v.field("smoothSpeedupThreshold", smoothSpeedupThreshold);
  v.field("smoothSpeedupRatio", smoothSpeedupRatio);
  v.field("disableMotorOnHighSpeed", disableMotorOnHighSpeed);
  v.field("lowerSpeedWhenFrontWheelNotTouching", lowerSpeedWhenFrontWheelNotTouching);
  v.field("lowerSpeedDelay", lowerSpeedDelay);
  v.field("lowerSpeedAngularVelocityThreshold", lowerSpeedAngularVelocityThreshold);
  v.field("lowerSpeedRatio", lowerSpeedRatio);
  v.field("whenFlippedOver", whenFlippedOver);
  v.field("brakeWhenReleased", brakeWhenReleased);
  v.field("brakeWheelForce", brakeWheelForce);
  // Both may stay unset: the tilt is then passed on unsmoothed, and the torque does not depend on
  // wheel speed.
  v.field("tiltInertia", tiltInertia);
  v.field("accelerationSettings", accelerationSettings);
}

}  // namespace Assets::Code::Cars
