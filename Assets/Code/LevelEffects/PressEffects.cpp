/*
 * Drives three button effects from pointer events and the frame update. The scale effects build on
 * UIDownScale: one adds a sound to its release, and the other keeps a wanted scale that update
 * approaches a little each frame. The spin works alike: the pointer events set a flag, and update
 * turns it into a changing speed.
 */
#include "Assets/Code/LevelEffects/PressEffects.hpp"

#include "Assets/Plugins/modules/module-sounds/SoundInfoExts.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace Assets::Code::LevelEffects {

namespace Sounds = Assets::modules::module_sounds;

void UIDownScaleWithSound::onPointerUp() {
  UIDownScale::onPointerUp();
  Sounds::SoundInfoExts::playIfSet(clickSound, Sounds::SoundInfo::PlayIn::allScenes(), 1.0f);
}

void UIDownScaleWithSound::soundFields(engine::FieldVisitor& v) {
  UIDownScale::fields(v);
  v.field("clickSound", clickSound);
}

void UIDownScaleWithSound::fields(engine::FieldVisitor& v) {
  soundFields(v);
}

void UIDownScaleAnimated::awake() {
  UIDownScale::awake();
  // The scale found on the target replaces whatever targetScale held; without a target the old
  // value stays.
  if (const engine::Transform* t = target.get()) targetScale = t->localScale();
}

engine::Vector3 UIDownScaleAnimated::targetLocalScale() const {
  const engine::Transform* t = target.get();
  return t ? t->localScale() : engine::Vector3{1, 1, 1};
}

void UIDownScaleAnimated::update() {
  engine::Transform* t = target.get();
  if (t == nullptr) return;
  const engine::Vector3 s = t->localScale();
  // Only x decides the direction, and the factor then applies to all three axes.
  const float k = s.x > targetScale.x ? SHRINK_FACTOR : 1.0f;
  // Each frame covers a share of the gap left, so the motion slows near its end. With scaleSpeed 5
  // and a frame of 0.02 seconds that is 10% when growing and 30% when shrinking.
  t->setLocalScale(engine::Vector3::lerp(s, targetScale, k * engine().time().deltaTime() * scaleSpeed));
}

void UIDownScaleAnimated::fields(engine::FieldVisitor& v) {
  soundFields(v);
  v.field("scaleSpeed", scaleSpeed);
  v.field("targetScale", targetScale);
}

void UIRotation::awake() {
  if (!target) target = engine::Handle<engine::Transform>(transform());
}

void UIRotation::onPointerDownEvent(engine::PointerEventData& e) {
  // Other buttons are ignored, so releasing one of them does not end a spin held with the left.
  if (e.button == engine::InputButton::Left) rotate = true;
}

void UIRotation::onPointerUpEvent(engine::PointerEventData& e) {
  if (e.button == engine::InputButton::Left) rotate = false;
}

void UIRotation::update() {
  const float dt = engine().time().deltaTime();
  // With maxRotationSpeed 1 and rampUpSpeed 2, full speed takes half a second to reach and as long
  // to lose.
  currentRotationSpeed =
      engine::Mathf::moveTowards(currentRotationSpeed, rotate ? maxRotationSpeed : 0.0f, dt * rampUpSpeed);
  engine::Transform* t = target.get();
  if (t == nullptr || currentRotationSpeed == 0.0f) return;
  // One turn per second over 0.02 seconds gives 7.2 degrees about the local z axis.
  t->setLocalRotation(t->localRotation() *
                      engine::Quaternion::euler({0, 0, currentRotationSpeed * 360.0f * dt}));
}

void UIRotation::fields(engine::FieldVisitor& v) {
  v.field("maxRotationSpeed", maxRotationSpeed);
  v.field("rampUpSpeed", rampUpSpeed);
  v.field("target", target);
}

}  // namespace Assets::Code::LevelEffects
