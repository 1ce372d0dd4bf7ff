#pragma once
// Car: the wheeled car and motorcycle. Each physics step turns the drive mode into wheel motor speeds and
// torques (with the speed caps, braking, easing near the cap and at low speed), pushes the main body while
// driving, applies the flip-over rule and the tilt.
//
// Units: m/s, degrees per second (counter-clockwise positive), N and N m. Wheel joints carry the chassis
// as their own body and the wheel as the connected one, so a forward motor turns the wheel clockwise
// (motor speed -s); hinges named "...wheel..." carry the wheel as their own body (motor speed +s).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/Cars/CarOption.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace engine {
class HingeJoint2D;
class ParticleSystem;
class SliderJoint2D;
class WheelJoint2D;
}  // namespace engine

namespace Assets::Code::Cars {

class Car : public BaseCarWithWheels {
 public:
  enum class WhenFlippedOver : std::int32_t { Loose = 0, DoNothing = 1, GetBackOnWheels = 2 };

  struct TiltInertia {
    enum class Mode : std::uint8_t { MoveTowards = 0, Lerp = 1 };
    Mode _mode = Mode::MoveTowards;
    float _inertia = 1.0f;
    void fields(engine::FieldVisitor& v);
  };

  struct CarAcceleration {
    float _startingWheelForce = 0.0f;
    float _cappedWheelForce = 0.0f;
    float _wheelSpeedThreshold = 0.0f;
    void fields(engine::FieldVisitor& v);
    WREN_RECORD(CarAcceleration, _startingWheelForce, _cappedWheelForce, _wheelSpeedThreshold)
  };
  struct CarAccelerations {
    CarAcceleration _forwards;
    CarAcceleration _backwards;
    void fields(engine::FieldVisitor& v);
    WREN_RECORD(CarAccelerations, _forwards, _backwards)
  };
  // The editor's optional settings of the two records above.
  struct StageOptionTiltInertia final : CarOption<TiltInertia> {};
  struct StageOptionCarAccelerations final : CarOption<CarAccelerations> {};

  // What the drive mode and the speed make of the motors in one step, before each joint's own speed.
  struct MotorPlan {
    DriveMode mode = DriveMode::Nothing;  // after the caps
    bool idle = true;
    bool brake = false;
    float k = 1.0f;           // easing near the cap and at low speed
    float f = 1.0f;           // front-wheel factor
    float motorSpeed = 0.0f;  // s, deg/s, negative backwards
    float torque = 0.0f;      // F, N m
    bool motorOn = false;     // u
  };
  // One joint motor as written back.
  struct JointMotorSetting {
    bool on = false;
    float speed = 0.0f;
    float maxTorque = 0.0f;
  };

  // The plan from the main body's velocity, forward speed (along its own x axis), angular velocity and
  // the physics clock.
  MotorPlan planMotors(DriveMode driveMode, engine::Vector2 velocity, float forwardSpeed,
                       float angularVelocity, float physicsClock) const;
  // A wheel joint's motor (speed -s) and a "wheel" hinge's motor (speed +s) for the joint's own speed.
  JointMotorSetting wheelJointMotor(const MotorPlan& plan, float jointSpeed) const;
  JointMotorSetting hingeJointMotor(const MotorPlan& plan, float jointSpeed) const;
  // The world force pushing the main body (zero while idle or flipped over).
  engine::Vector2 pushForce(const MotorPlan& plan) const;
  // The motor torque: `newForce`, or the acceleration curve over the joint's speed in the driving
  // direction when acceleration settings are set and the car drives.
  float getWheelForce(float newForce, float jointSpeedInDrivingSense, DriveMode driveMode) const;

  void init(bool realPlayer, com::quillbeam::WrenLib::Functional::Option<CarInitData> carInitData) override;
  void resetState() override;
  void updateMotors(DriveMode driveMode, float tilt, bool wheelsInAir) override;

  bool smoothMaxSpeedOn() const { return smoothMaxSpeed; }
  bool smoothSpeedupOn() const { return smoothSpeedup; }
  bool lowerSpeedOn() const { return lowerSpeedWhenFrontWheelNotTouching; }
  bool brakeWhenReleasedOn() const { return brakeWhenReleased; }
  bool autoTilting() const { return autoTilting_; }
  float currentTiltWithInertia() const { return currentTiltWithInertia_; }
  float lastMoveTime() const { return lastMoveTime_; }
  const std::vector<engine::WheelJoint2D*>& wheelJoints() const { return wheelJoints_; }
  const std::vector<engine::HingeJoint2D*>& hingeJoints() const { return hingeJoints_; }

  void fields(engine::FieldVisitor& v) override;

  // --- editor fields --------------------------------------------------------------------------------------
  float _partialSpeedPercent = 0.5f;
  float wheelSpeed = 1500.0f;     // deg/s at full drive
  float forceRight = 100.0f;      // N, horizontal push while driving
  engine::Vector2 relativeForce;  // N, in the main body's axes
  float rotationForce = 0.0f;     // N m
  bool smoothMaxSpeed = false;
  float smoothMaxSpeedWindow = 5.0f;
  float cantMoveDelaySeconds = 4.0f;
  float movingVelocityThreshold = 3.0f;
  bool useLegacyWheelParticles = true;
  bool smoothSpeedup = false;
  float smoothSpeedupThreshold = 0.0f;
  float smoothSpeedupRatio = 0.1f;
  bool disableMotorOnHighSpeed = false;
  bool lowerSpeedWhenFrontWheelNotTouching = false;
  float lowerSpeedDelay = 0.1f;
  float lowerSpeedAngularVelocityThreshold = 20.0f;
  float lowerSpeedRatio = 0.5f;
  WhenFlippedOver whenFlippedOver = WhenFlippedOver::Loose;
  bool brakeWhenReleased = false;
  float brakeWheelForce = 50.0f;
  StageOptionTiltInertia tiltInertia;
  StageOptionCarAccelerations accelerationSettings;

  // --- run time -------------------------------------------------------------------------------------------
  int framesSinceRBCollision = 0;
  float lastWheelLeftCollision = 0.0f;
  bool doMud = false;

 private:
  std::vector<engine::WheelJoint2D*> wheelJoints_;
  std::vector<engine::HingeJoint2D*> hingeJoints_;
  std::vector<engine::SliderJoint2D*> sliders_;
  engine::Handle<engine::HingeJoint2D> leftWheelJoint_;
  engine::Handle<engine::ParticleSystem> mudParticles_;
  float lastMoveTime_ = 0.0f;
  float currentTiltWithInertia_ = 0.0f;
  bool autoTilting_ = false;
  // Getting back on the wheels: the last wheel contact made the right way up, when the turn began, and its
  // way round (+1 anticlockwise).
  static constexpr float kRightingGiveUpSeconds = 2.0f;
  void startRighting(float now);
  float lastUprightWheelCollision_ = 0.0f;
  float rightingStart_ = -1.0f;
  float rightingWay_ = 1.0f;
};

std::span<const engine::EnumEntry> enumEntries(Car::WhenFlippedOver);
std::span<const engine::EnumEntry> enumEntries(Car::TiltInertia::Mode);

}  // namespace Assets::Code::Cars
