#pragma once
// A boat engine on any standard car (amphibious cars): the propeller rule of the boat, run after the car's
// own physics each step.

#include "Assets/Code/Cars/CarComponent.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"

namespace engine {
class ParticleSystem;
}

namespace Assets::Code::Cars {

class CarTriggerStay;

class BoatEngineCarComponent : public CarComponent {
 public:
  void fixedUpdate(engine::Rigidbody2D& body, float calculatedMaxSpeed, BaseCar::DriveMode driveMode,
                   float tilt) override;
  using CarComponent::fixedUpdate;
  void fields(engine::FieldVisitor& v) override;

  // False when not driving, above the cap moving right, upside down, or with a dry propeller; otherwise
  // pushes the body at the propeller and answers true.
  static bool runBoatPhysics(engine::Rigidbody2D& body, float calculatedMaxSpeed,
                             BaseCar::DriveMode driveMode,
                             com::quillbeam::WrenLib::Functional::Option<float> smoothMaxSpeedWindow,
                             const CarTriggerStay* motorTrigger, float motorForce);
  static bool runBoatMotor(engine::Rigidbody2D& body, const CarTriggerStay* motorTrigger, float motorForce,
                           float accRatio);

  engine::Handle<CarTriggerStay> motorTrigger;
  float motorForce = 100.0f;
  com::quillbeam::WrenLib::stage_serialization::StageOptionFloat smoothMaxSpeedWindow;
  engine::Handle<engine::ParticleSystem> motorParticles;
  engine::Handle<engine::Transform> particlesParent;
  bool lastRunning = false;
};

}  // namespace Assets::Code::Cars
