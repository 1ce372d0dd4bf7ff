#pragma once
// BoatCar: a standard car without wheels, pushed by its propeller while the propeller's trigger is in
// water, and by a horizontal push while it does not spin too fast. A boat never gets lost: lying upside
// down for a while, it is turned upright over one second.

#include <memory>

#include "Assets/Code/Cars/BaseCarStandard.hpp"

namespace engine {
class ParticleSystem;
class Routine;
}  // namespace engine

namespace Assets::Code::Cars {

class CarTriggerStay;

class BoatCar : public BaseCarStandard {
 public:
  // What the propeller did in one step (for tests and the look).
  struct BoatForces {
    bool driving = false;
    bool motorRan = false;
    engine::Vector2 motorForce;  // at the propeller's world position
    engine::Vector2 push;        // at the centre of mass
  };

  void init(bool realPlayer, com::quillbeam::WrenLib::Functional::Option<CarInitData> carInitData) override;
  void updatePhysicsInner(DriveMode driveMode, float tilt) override;
  // The forces of one step from the drive mode, the body's velocity, angle and angular velocity and
  // whether the propeller is wet; `propellerAxis` is the trigger's x axis in world space (normalised).
  BoatForces planForces(DriveMode driveMode, engine::Vector2 velocity, float angle360, float angularVelocity,
                        bool propellerWet, engine::Vector2 propellerAxis) const;
  const BoatForces& lastForces() const { return lastForces_; }
  // The tilt pedal of the last step, in [-1, 1].
  float lastTilt() const { return lastTilt_; }
  bool righting() const;

  void fields(engine::FieldVisitor& v) override;

  engine::Handle<CarTriggerStay> motorTrigger;
  float forceRight = 100.0f;
  float motorForce = 100.0f;
  bool smoothMaxSpeed = false;
  float smoothMaxSpeedWindow = 5.0f;
  float rotationThreshold = 80.0f;  // deg/s
  float cantMoveDelaySeconds = 4.0f;
  float movingVelocityThreshold = 5.0f;
  engine::Handle<engine::ParticleSystem> motorParticles;
  engine::Handle<engine::Transform> particlesParent;

  float lastMoveTime = 0.0f;
  float lastOK = 0.0f;

 private:
  void startRighting();
  BoatForces lastForces_;
  float lastTilt_ = 0.0f;
  std::shared_ptr<engine::Routine> righting_;
};

// Keeps a spray level: x and y rotation kept, z rotation 0.
void levelParticlesParent(engine::Transform* particlesParent);

}  // namespace Assets::Code::Cars
