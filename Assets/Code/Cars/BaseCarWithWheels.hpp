#pragma once
// BaseCarWithWheels: a standard car on two wheel bodies. It keeps the wheels' contacts (and a motorcycle
// rider's head's), tells when the wheels are in the air and when the car is flipped over, counts flips and
// wheelies for the real player, and leaves the motors to its subclass.

#include <memory>
#include <utility>

#include "Assets/Code/Cars/BaseCarStandard.hpp"
#include "Assets/Code/Cars/CarOption.hpp"
#include "Assets/Code/Cars/CarTricks.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/render/Sprite.hpp"

namespace Assets::Code::Cars {

// Where a motorcycle's rider limbs go.
struct MotoCharacterSlotsBinding {
  engine::Handle<engine::Transform> _head, _upperLeg, _lowerLeg, _upperArm, _lowerArm, _body;
  void fields(engine::FieldVisitor& v);
};
// The editor's optional rider slots of a motorbike.
struct StageOptionMotoCharacterSlots final : CarOption<MotoCharacterSlotsBinding> {};

class BaseCarWithWheels : public BaseCarStandard {
 public:
  BaseCarWithWheels();

  void init(bool realPlayer, com::quillbeam::WrenLib::Functional::Option<CarInitData> carInitData) override;
  void resetState() override;
  // The wheel step: air test, the motors (below), the flipped-over test, then the real player's counters.
  void updatePhysicsInner(DriveMode driveMode, float tilt) override;
  // The motor step of the car kind, told whether the wheels are in the air.
  virtual void updateMotors(DriveMode driveMode, float tilt, bool wheelsInAir) = 0;

  engine::Rigidbody2D* leftWheel() const { return _leftWheel.get(); }
  engine::Rigidbody2D* rightWheel() const { return _rightWheel.get(); }
  bool isMotorcycleOn() const { return isMotorcycle; }
  float wheelForce() const { return _wheelForce; }
  void setWheelForce(float f) { _wheelForce = f; }
  void lockWheelPositions(bool locked) { _wheelPositionsLocked = locked; }
  // Physics on: the main body and wheels dynamic on the given layers; off: kinematic on "No_Collisions".
  void setPhysics(bool enabled, int carLayer, int wheelLayer);
  void enablePhysics(int carLayer, int wheelLayer) { setPhysics(true, carLayer, wheelLayer); }
  void disablePhysics() { setPhysics(false, CarLayers::NoCollisions, CarLayers::NoCollisions); }

  using FlipEvent = ::Tpl<bool, int>;  // (isBackflip, count)
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<FlipEvent>>& flipPerformed() const {
    return _flipPerformed;
  }
  const std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>&
  headHit() const {
    return _headHit;
  }
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<int>>& backflips() const {
    return _backflips;
  }
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<int>>& frontflips() const {
    return _frontflips;
  }
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<int>>& wheelies() const { return _wheelies; }
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<WheelieState>>& wheelieState() const {
    return _wheelieState;
  }
  using SpriteOpt = com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::Sprite>>;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<SpriteOpt>>& wheelTouch() const {
    return _wheelTouch;
  }
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>>& wheelsInAir() const {
    return _wheelsInAir;
  }

  // The angles in which a car counts as flipped over: [100, 240] for a motorcycle, [90, 270] otherwise.
  static bool isFlippedOver(float angle360, bool motorcycle);

  void fields(engine::FieldVisitor& v) override;

  // --- editor fields --------------------------------------------------------------------------------------
  engine::Handle<engine::Rigidbody2D> _leftWheel, _rightWheel;  // rear and front
  bool isMotorcycle = false;
  engine::Handle<engine::Rigidbody2D> bikerHead;
  StageOptionMotoCharacterSlots _motoCharacterSlots;
  float _wheelForce = 50.0f;  // the wheel motors' maximum torque, N m

  // --- run time -------------------------------------------------------------------------------------------
  int framesSinceWheelLeftCollision = 0;
  int framesSinceWheelRightCollision = 0;
  int framesSinceHeadCollision = 0;
  CarTricks tricks;

 protected:
  void wheelFields(engine::FieldVisitor& v);

 private:
  void setWheelieState(WheelieState st);

  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      _headHit;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<int>> _backflips, _frontflips, _wheelies;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<FlipEvent>> _flipPerformed;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<WheelieState>> _wheelieState;
  SpriteOpt wheelTouchSprite;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<SpriteOpt>> _wheelTouch;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> _wheelsInAir;
};

}  // namespace Assets::Code::Cars
