/*
 * Fires level events when an object on the chosen layer, while inside the zone, leans far enough
 * or has its tilt pedal held long enough. The physics stay callback reads the body's angle, adds
 * up pedal time for a car or boat, and calls the base trigger's fire when either condition is met.
 */
#include "Assets/Code/code_events_vox/CarTiltTrigger.hpp"

#include <cmath>

#include "Assets/Code/Cars/BoatCar.hpp"
#include "Assets/Code/Cars/Car.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::modules::code_events_vox {

float StageEventOnCarTilt::lean(float zDegrees) {
  // fmod keeps the sign, leaving a value between -360 and 360, and one correction then suffices:
  // 350 becomes -10, -350 becomes 10, and -180 becomes 180.
  float a = std::fmod(zDegrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}

bool StageEventOnCarTilt::leansEnough(float zDegrees) const {
  const float a = lean(zDegrees);
  // Any direction other than "forward" is treated as back. With minAngle 12, back needs 12 or more
  // and forward needs -12 or less; an angle of 348 is -12 and so counts as forward.
  return direction == "forward" ? a <= -minAngle : a >= minAngle;
}

void StageEventOnCarTilt::onTriggerStay2D(engine::Collider2D& other) {
  if (!enabled() || !hasSomethingToRun() || (onlyOnce && triggered)) return;
  auto& o = other.sceneObject();
  if (o.layer() != layer) return;
  // A car held against a barrier hardly turns on its springs, so the pedal held counts as well as the lean.
  bool leaning = leansEnough(o.transform().eulerAngles().z);
  auto* car = o.getComponentInParent<Assets::Code::Cars::Car>();
  // An object belonging to neither a car nor a boat can still fire by its lean alone.
  auto* boat = car ? nullptr : o.getComponentInParent<Assets::Code::Cars::BoatCar>();
  if (car || boat) {
    const float pedal = car ? car->currentTiltWithInertia() : boat->lastTilt();
    if (direction == "forward" ? pedal <= -0.5f : pedal >= 0.5f) {
      // Half the pedal's travel in the wanted direction is enough. At a fixed step of 0.02 s, a
      // hold of 0.4 s takes about 20 callbacks; a callback with the pedal below half starts the
      // count again.
      heldSeconds_ += engine().time().fixedDeltaTime();
      leaning = leaning || heldSeconds_ >= holdSeconds;
    } else {
      heldSeconds_ = 0.0f;
    }
  }
  if (!leaning) return;
  fire(o);
}

void StageEventOnCarTilt::fields(engine::FieldVisitor& v) {
  sharedFields(v, "codeEvents");
  v.field("layer", layer);
  v.field("direction", direction);
  v.field("minAngle", minAngle);
  v.field("holdSeconds", holdSeconds);
}

}  // namespace Assets::modules::code_events_vox
