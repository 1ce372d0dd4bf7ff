#include "Assets/Code/Cars/CarContactObserver.hpp"

#include "Assets/Code/Cars/CarTriggerStay.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Assets::Code::Cars {

CarContactObserver& CarContactObserver::ensure(engine::SceneObject& object) {
  if (auto* o = object.getComponent<CarContactObserver>()) return *o;
  return object.addComponent<CarContactObserver>();
}

void CarTriggerStay::onTriggerEnter2D(engine::Collider2D& other) {
  touched(other);
}
void CarTriggerStay::onTriggerStay2D(engine::Collider2D& other) {
  touched(other);
}

void CarTriggerStay::touched(engine::Collider2D& other) {
  if ((layerMask & (1u << static_cast<unsigned>(other.sceneObject().layer()))) == 0) return;
  lastStay_ = engine().time().fixedTimeAsDouble();
}

bool CarTriggerStay::isActive() const {
  // Notices of a step arrive after it, stamped with its time; inside the next step the clock is one step on.
  const auto& t = engine().time();
  return t.fixedTimeAsDouble() - lastStay_ <= 1.5 * static_cast<double>(t.fixedDeltaTime());
}

void CarTriggerStay::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
}

}  // namespace Assets::Code::Cars
