/*
 * Runs the flash as a small state machine in update, steered by one flag for a running flash and
 * one for a finished rise. Starting or resetting a flash only changes the stored alpha and these
 * flags; the sprite shows it at the next update.
 */
#include "Assets/Code/Decorations/Lightening.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code {

void Lightening::awake() {
  if (!sprite) sprite = engine::Handle<engine::SpriteRenderer>(getComponent<engine::SpriteRenderer>());
  if (sprite) tempColor = sprite->color;
  // Clears only the alpha, so the flash keeps the sprite's own red, green and blue.
  tempColor.a = 0;
  if (sprite) sprite->color = tempColor;
  // Kept so that the reset methods can undo later edits of the two steps.
  savedStartTime = lighteningStartTime;
  savedEndTime = lighteningEndTime;
}

void Lightening::update() {
  if (allowToDoLightening) {
    // With a start value of 250 alpha gains 0.25 per update and reaches 1 on the fourth; the fifth
    // ends the rise and already takes the first step down.
    if (tempColor.a < 1 && !finishedStart)
      tempColor.a += lighteningStartTime * 0.001f;
    else
      finishedStart = true;
    if (finishedStart) {
      if (tempColor.a > 0) {
        tempColor.a -= lighteningEndTime * 0.001f;
      } else {
        allowToDoLightening = false;
        finishedStart = false;
      }
    }
  }
  if (sprite) sprite->color = tempColor;
}

void Lightening::DoLightening() {
  // A call during a running flash restarts it from invisible.
  tempColor.a = 0;
  allowToDoLightening = true;
  finishedStart = false;
}

void Lightening::ResetLightening() {
  tempColor.a = 0;
  allowToDoLightening = false;
  finishedStart = false;
}

void Lightening::ResetLighteningTime() {
  lighteningStartTime = savedStartTime;
  lighteningEndTime = savedEndTime;
}

void Lightening::fields(engine::FieldVisitor& v) {
  v.field("lighteningStartTime", lighteningStartTime);
  v.field("lighteningEndTime", lighteningEndTime);
  v.field("sprite", sprite);
}

void Lightening::editorMethods(engine::EditorMethodTable<Lightening>& t) {
  t.method("DoLightening", &Lightening::DoLightening);
  t.method("ResetLightening", &Lightening::ResetLightening);
  t.method("EditLighteningStartTime", &Lightening::EditLighteningStartTime);
  t.method("EditLighteningEndTime", &Lightening::EditLighteningEndTime);
  t.method("ResetLighteningTime", &Lightening::ResetLighteningTime);
  t.method("ResetLighteningStart", &Lightening::ResetLighteningStart);
  t.method("ResetLighteningEnd", &Lightening::ResetLighteningEnd);
}

}  // namespace Assets::Code
