#pragma once
// The drawn wheels follow the physics wheels: a drawn wheel takes its wheel's rotation and follows its
// suspension travel within `maxWheelDist`; a piston slides along one axis; decorations on the body turn with
// the wheels; a middle wheel sits between two wheels.

#include <vector>

#include "Assets/Code/Cars/CarPartInitializer.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector3.hpp"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace Assets::Code::Cars {

class BaseCar;

class WheelSprite : public engine::Component {
 public:
  virtual WheelSprite& init(engine::Rigidbody2D& carWheel, BaseCar& car);
  virtual void rotateWheelsInMenu(float degrees);
  virtual void onLateUpdate(bool wheelPositionsLocked);
  void setEnabled(bool enabled);
  // The wheel body's world position minus the car body's.
  engine::Vector3 currentWheelRelativePos() const;
  void fields(engine::FieldVisitor& v) override;

  float maxWheelDist = 0.8f;
  bool isEnabled = true;
  engine::Vector3 initialPos;
  engine::Vector3 initialPhysicsPos;
  engine::Vector3 spriteToRealDiff;

 protected:
  // The car body's world-to-local direction transform of a vector.
  engine::Vector3 toBodyLocal(engine::Vector3 world) const;
  engine::Handle<engine::Rigidbody2D> carWheel_;
  engine::Handle<BaseCar> car_;
};

class WheelPistonSprite : public WheelSprite {
 public:
  WheelSprite& init(engine::Rigidbody2D& carWheel, BaseCar& car) override;
  void rotateWheelsInMenu(float) override {}
  void onLateUpdate(bool wheelPositionsLocked) override;
  void fields(engine::FieldVisitor& v) override;
  engine::Handle<engine::Transform> anchor;
  engine::Vector3 direction;
};

// Drawn pieces of a body part that turn with the left or right wheel.
class BodyWheelsInitializer : public CarPartInitializer {
 public:
  void init(engine::Transform* leftWheel, engine::Transform* rightWheel) override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;
  std::vector<engine::Handle<engine::Transform>> leftWheels, rightWheels;

 private:
  engine::Handle<engine::Transform> leftWheelOpt_, rightWheelOpt_;
};

class CarSpritesMiddleWheel : public engine::Component {
 public:
  void update() override;
  void fields(engine::FieldVisitor& v) override;
  engine::Handle<engine::Transform> leftWheel, rightWheel, wheelToRotate;
  float positionRatio = 0.5f;
};

}  // namespace Assets::Code::Cars
