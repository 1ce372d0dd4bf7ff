#pragma once
// BaseCarStandard: the physics step shared by the wheeled cars and the boat: the speed cap (fixed, or
// growing while the car keeps up with it), the timed boost, the step template and the car components.

#include <limits>
#include <vector>

#include "Assets/Code/Cars/BaseCar.hpp"

namespace Assets::Code::Cars {

class CarComponent;

class BaseCarStandard : public BaseCar {
 public:
  ICarUsingLevelNumber* asCarUsingLevelNumber() override { return nullptr; }
  IDash* asDash() override { return nullptr; }
  DriveMode lastDriveMode() const override { return lastDriveMode_; }
  void setLastDriveMode(DriveMode mode) override { lastDriveMode_ = mode; }
  float maxSpeed() const override { return _maxSpeed; }
  void setMaxSpeed(float speed) override { _maxSpeed = speed; }

  // The step: the growing cap, the car kind's own step, the car components, then the step notice.
  void updatePhysics(DriveMode driveMode, float tilt) override;
  float getCurrentSpeedRatio() const override;

  // The car kind's own step.
  virtual void updatePhysicsInner(DriveMode driveMode, float tilt) = 0;
  // The tilt to use (unchanged by every car kind here).
  virtual float updateTilt(float tilt) { return tilt; }

  // boostSpeedMultiplier while the boost runs, else 1.
  float calculatedBoost() const;
  // The speed cap in force: the growing or the fixed one, times the boost.
  float calculatedMaxSpeed() const;
  // Main body speed (0 without a main body).
  float currentVelocity() const;
  bool useIncrementalMaxSpeed() const { return incrementalMaxSpeed; }
  float modifiedMaxSpeed() const { return modifiedMaxSpeed_; }

  // A later boost replaces a running one.
  void speedBoost(float speedMultiplier, float boostDuration);

  void fields(engine::FieldVisitor& v) override;

  // --- editor fields --------------------------------------------------------------------------------------
  // While set, the wheels are held until the first step with a drive mode other than Nothing.
  bool breakAtStart = false;
  // Torque per unit of tilt (N m), applied while turning slower than maxTiltSpeed (deg/s) that way.
  float tiltStrength = 250.0f;
  float maxTiltSpeed = 150.0f;
  // Speed cap, m/s.
  float _maxSpeed = 20.0f;
  bool incrementalMaxSpeed = false;
  float startingMaxSpeed = 10.0f;
  float maxSpeedIncreasePerSecond = 5.0f;
  std::vector<engine::Handle<CarComponent>> carComponents;

  // --- run time -------------------------------------------------------------------------------------------
  bool startedDriving = false;
  float boostSpeedMultiplier = 1.0f;
  float boostEndTime = std::numeric_limits<float>::lowest();

 protected:
  void standardFields(engine::FieldVisitor& v);
  float gameClock() const;
  float stepLength() const;

  float modifiedMaxSpeed_ = 0.0f;
  DriveMode lastDriveMode_ = DriveMode::Nothing;
};

}  // namespace Assets::Code::Cars
