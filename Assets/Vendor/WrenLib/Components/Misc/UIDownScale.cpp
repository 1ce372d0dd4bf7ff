/*
 * Scales a target while it is pressed and puts it back on release. Pointer events and direct calls
 * share the same pressed flag and saved scale, so either may end a press the other began.
 */
#include "Assets/Vendor/WrenLib/Components/Misc/UIDownScale.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components {

void UIDownScale::awake() {
  if (!target) target = engine::Handle<engine::Transform>(transform());
  // Looked up only here, so a target assigned later does not change which animation is paused.
  animation = {};
  if (engine::Transform* t = target.get())
    if (auto* s = t->sceneObject().getComponent<SinusoidScale>())
      animation = Functional::Option<engine::Handle<SinusoidScale>>(engine::Handle<SinusoidScale>(*s));
}

engine::Vector3 UIDownScale::targetLocalScale() const {
  const engine::Transform* t = target.get();
  return t ? t->localScale() : engine::Vector3{1, 1, 1};
}

void UIDownScale::setTargetLocalScale(engine::Vector3 s) {
  if (engine::Transform* t = target.get()) t->setLocalScale(s);
}

void UIDownScale::pointerDown() {
  // A second press would save the enlarged scale as the original: with a factor of 1.1, a scale of
  // 1 would grow to 1.21 and be restored to 1.1.
  if (isDown_) return;
  isDown_ = true;
  previous = targetLocalScale();
  setTargetLocalScale(previous * scale);
  if (animation.isSome())
    if (SinusoidScale* s = animation.get().get()) s->setEnabled(false);
}

void UIDownScale::pointerUp() {
  if (!isDown_) return;
  isDown_ = false;
  // Restored before the animation is enabled, because enabling it writes its own scale at once.
  setTargetLocalScale(previous);
  if (animation.isSome())
    if (SinusoidScale* s = animation.get().get()) s->setEnabled(true);
  onPointerUp();
}

void UIDownScale::onPointerDownEvent(engine::PointerEventData& e) {
  if (e.button == engine::InputButton::Left) pointerDown();
}

void UIDownScale::onPointerUpEvent(engine::PointerEventData& e) {
  if (e.button == engine::InputButton::Left) pointerUp();
}

void UIDownScale::fields(engine::FieldVisitor& v) {
  v.field("scale", scale);
  v.field("target", target);
}

ENGINE_COMPONENT(UIDownScale);

}  // namespace com::quillbeam::WrenLib::Components
