/*
 * Runs the position, rotation and scale setters through one shared routine. Each event only picks
 * four accessors: the getter and setter of the quantity to change, and the local and world getters
 * for a source transform. The routine reads the current quantity, lets the value choose the next
 * one and writes that back.
 */
#include "Assets/Plugins/modules/code-events/Events/TransformSetters.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"

namespace Assets::modules::code_events::Events {

engine::Vector3 TransformSetterBase::getValue(
    const std::function<engine::Vector3(const TransformValue&)>& read, engine::Vector3 current) const {
  if (value.isA()) {
    if (!value.a.target) {
      engine::Log::error(sceneObject().name() + ": the transform to copy from is not set", this);
      return current;
    }
    return read(value.a);
  }
  // Adds component by component, Euler angles included: current (1, 2, 3) with a relative (0, 5,
  // 0) gives (1, 7, 3).
  return value.b._isRelative ? current + value.b._value : value.b._value;
}

void TransformSetterBase::fields(engine::FieldVisitor& v) {
  v.field("target", target);
  v.field("value", value);
}

// The getter and setter must name the same quantity in the same space, because a relative value is
// added to what the getter returned. An unset source still reaches the setter, which then writes
// the current value back.
void TransformSetterBase::apply(engine::Vector3 (engine::Transform::*get)() const,
                                void (engine::Transform::*set)(engine::Vector3),
                                engine::Vector3 (engine::Transform::*localSource)() const,
                                engine::Vector3 (engine::Transform::*worldSource)() const) {
  engine::Transform* t = target.get();
  if (t == nullptr) return;
  const engine::Vector3 next = getValue(
      [&](const TransformValue& src) { return ((*src.target).*(src.isLocal ? localSource : worldSource))(); },
      (t->*get)());
  (t->*set)(next);
}

using T = engine::Transform;

void TransformSetLocalPosition::onEvent() {
  apply(&T::localPosition, &T::setLocalPosition, &T::localPosition, &T::position);
}
void TransformSetWorldPosition::onEvent() {
  apply(&T::position, &T::setPosition, &T::localPosition, &T::position);
}
void TransformSetLocalRotation::onEvent() {
  apply(&T::localEulerAngles, &T::setLocalEulerAngles, &T::localEulerAngles, &T::eulerAngles);
}
void TransformSetWorldRotation::onEvent() {
  apply(&T::eulerAngles, &T::setEulerAngles, &T::localEulerAngles, &T::eulerAngles);
}
void TransformSetScale::onEvent() {
  apply(&T::localScale, &T::setLocalScale, &T::localScale, &T::lossyScale);
}

}  // namespace Assets::modules::code_events::Events
