#pragma once
// Opponent cars of race levels: CarAutoPlay drives one with full throttle (or none) through the car's
// per-step interface and raises `finished` once the car touches the finish; CarAutoPlayWithCustomCar also
// keeps two drawn wheels on the car's wheel bodies.

#include <memory>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Cars/WheelSprite.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code::Cars {
class BaseCar;
class BaseCarWithWheels;
}  // namespace Assets::Code::Cars

namespace Assets::Code::LevelEffects {

class StageOptionWheelSprite final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<Cars::WheelSprite>> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<Cars::WheelSprite>>;

 public:
  using Base::Base;
};

class CarAutoPlay : public engine::Component {
 public:
  engine::Handle<Cars::BaseCar> car;
  bool go = false;  // throttle

  CarAutoPlay();
  // Set once, when the car first touches a finish trigger.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> finished() const { return finished_; }
  // For level scripts.
  void setGo(bool value) { go = value; }

  // Initialises the car as a computer car and listens for the finish.
  void start() override;
  // Drives on after the finish.
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;
  static void editorMethods(engine::EditorMethodTable<CarAutoPlay>& t);

 protected:
  void baseFields(engine::FieldVisitor& v);

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> finished_;
};

class CarAutoPlayWithCustomCar : public CarAutoPlay {
 public:
  StageOptionWheelSprite leftWheel, rightWheel;

  void start() override;
  void lateUpdate() override;
  // Skips (with an error) a wheel without its sprite.
  static void initWheel(const StageOptionWheelSprite& wheel, engine::Rigidbody2D* wheelBody,
                        Cars::BaseCar& car);
  // Fills the car and the two wheel references (an editor tool).
  void setValues_editor(engine::Handle<Cars::BaseCar> car, engine::Handle<Cars::WheelSprite> left,
                        engine::Handle<Cars::WheelSprite> right);
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code::LevelEffects
