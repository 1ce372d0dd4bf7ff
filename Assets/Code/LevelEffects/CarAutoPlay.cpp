/*
 * Drives a car without a player. start initialises the car and watches its finish trigger, then
 * fixedUpdate feeds it a drive mode on each physics step, chosen by the go flag. The custom-car
 * variant also binds two separate wheel sprites to the car's wheel bodies and refreshes them in
 * lateUpdate.
 */
#include "Assets/Code/LevelEffects/CarAutoPlay.hpp"

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Assets::Code::LevelEffects {

namespace W = com::quillbeam::WrenLib;

CarAutoPlay::CarAutoPlay() : finished_(W::Reactive::RxRef<bool>::a(false)) {}

void CarAutoPlay::start() {
  Cars::BaseCar* c = car.get();
  if (c == nullptr) return;
  c->init(false, {});
  auto flag = finished_;
  // The subscription is tied to this object's dispose tracker. The callback holds the flag rather
  // than the component and ignores which collider entered; nothing here sets the flag back to
  // false.
  c->finishTrigger()->subscribe(
      W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject()),
      [flag](const engine::Handle<engine::Collider2D>&) { flag->setValue(true); });
}

void CarAutoPlay::fixedUpdate() {
  // With go off the car's physics is still stepped, in the Nothing mode. An empty car handle skips
  // the step.
  if (Cars::BaseCar* c = car.get())
    c->updatePhysics(go ? Cars::BaseCar::DriveMode::AccelerateForward : Cars::BaseCar::DriveMode::Nothing,
                     0.0f);
}

void CarAutoPlay::baseFields(engine::FieldVisitor& v) {
  v.field("car", car);
  v.field("go", go);
}

void CarAutoPlay::fields(engine::FieldVisitor& v) {
  baseFields(v);
}

void CarAutoPlay::editorMethods(engine::EditorMethodTable<CarAutoPlay>& t) {
  t.method("setGo", &CarAutoPlay::setGo);
}

void CarAutoPlayWithCustomCar::start() {
  // The base start comes first, so that the car is initialised before its wheels are read.
  CarAutoPlay::start();
  auto* wheeled = dynamic_cast<Cars::BaseCarWithWheels*>(car.get());
  if (wheeled == nullptr) return;
  initWheel(leftWheel, wheeled->leftWheel(), *wheeled);
  initWheel(rightWheel, wheeled->rightWheel(), *wheeled);
}

void CarAutoPlayWithCustomCar::initWheel(const StageOptionWheelSprite& wheel, engine::Rigidbody2D* wheelBody,
                                         Cars::BaseCar& car) {
  auto sprite = wheel.value();
  if (sprite.isNone()) {
    W::Logger::ILogExts::error(*W::Logger::Log::d(), "Rigidibody is present, but wheel sprite is none.");
    return;
  }
  if (wheelBody == nullptr) return;
  // There are two layers to unwrap: the option holds a handle, and that handle may itself point to
  // nothing.
  if (Cars::WheelSprite* s = sprite.get().get()) s->init(*wheelBody, car);
}

void CarAutoPlayWithCustomCar::lateUpdate() {
  for (const StageOptionWheelSprite* w : {&leftWheel, &rightWheel}) {
    auto sprite = w->value();
    if (sprite.isSome())
      if (Cars::WheelSprite* s = sprite.get().get()) s->onLateUpdate(false);
  }
}

void CarAutoPlayWithCustomCar::setValues_editor(engine::Handle<Cars::BaseCar> c,
                                                engine::Handle<Cars::WheelSprite> left,
                                                engine::Handle<Cars::WheelSprite> right) {
  car = c;
  // An empty handle is stored as none, not as an option holding an empty handle, so the isNone and
  // isSome tests above see the wheel as absent.
  leftWheel.setValue(left ? W::Functional::Option<engine::Handle<Cars::WheelSprite>>(left)
                          : W::Functional::Option<engine::Handle<Cars::WheelSprite>>());
  rightWheel.setValue(right ? W::Functional::Option<engine::Handle<Cars::WheelSprite>>(right)
                            : W::Functional::Option<engine::Handle<Cars::WheelSprite>>());
}

void CarAutoPlayWithCustomCar::fields(engine::FieldVisitor& v) {
  baseFields(v);
  v.field("leftWheel", leftWheel);
  v.field("rightWheel", rightWheel);
}

}  // namespace Assets::Code::LevelEffects
