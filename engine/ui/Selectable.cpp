/*
 * Turns pointer events, the interactable flag and the canvas groups above into one selection state
 * and shows it on the target graphic by tint or sprite. Event handlers and setters change the
 * flags and then call evaluateAndTransition, which works out the state and hands it to
 * doStateTransition when it differs from the one shown. shownValid_ tells whether shown_ still
 * matches the graphic; clearing it makes the next evaluation show the state again at once, without
 * a fade. Enabling and disabling both clear it, and disabling also puts the graphic back to a
 * neutral look.
 */
#include "engine/ui/Selectable.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"

namespace engine {

namespace {
// The numbers equal the values of Selectable::Transition, so a new transition needs an entry here
// too.
const EnumEntry kTransitions[] = {{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}, {"Animation", 3}};
}  // namespace

void ColorBlock::fields(FieldVisitor& v) {
  v.field("normalColor", normalColor);
  v.field("highlightedColor", highlightedColor);
  v.field("pressedColor", pressedColor);
  v.field("selectedColor", selectedColor);
  v.field("disabledColor", disabledColor);
  v.field("colorMultiplier", colorMultiplier);
  v.field("fadeDuration", fadeDuration);
}

void SpriteState::fields(FieldVisitor& v) {
  assetField(v, "highlightedSprite", highlightedSprite);
  assetField(v, "pressedSprite", pressedSprite);
  assetField(v, "selectedSprite", selectedSprite);
  assetField(v, "disabledSprite", disabledSprite);
}

void Selectable::setInteractable(bool b) {
  if (b == interactable_) return;
  interactable_ = b;
  // Drops a press in progress, so that switching back on under a held pointer shows Highlighted,
  // not Pressed.
  if (!b) pointerDown_ = false;
  evaluateAndTransition();
}

Graphic* Selectable::targetGraphic() const {
  // Not set: the graphic on the object, whenever it was added.
  if (targetGraphic_.empty()) return getComponent<Graphic>();
  return targetGraphic_.get();
}

void Selectable::setTargetGraphic(Graphic* g) {
  targetGraphic_ = Handle<Graphic>(g);
  // A new graphic has not been given the current state, so the state is shown again even if it is
  // unchanged.
  shownValid_ = false;
  evaluateAndTransition();
}

// Null when the target is missing or is another kind of graphic; SpriteSwap then does nothing.
Image* Selectable::image() const {
  return dynamic_cast<Image*>(targetGraphic());
}

bool Selectable::isInteractable() const {
  // The group state is asked for on each call and not stored here, so a change in a group shows at
  // the next evaluation.
  return interactable_ && canvasGroupStateOf(sceneObject()).interactable;
}

// The order of the tests sets the priority: Disabled beats the pointer, and Pressed beats
// Highlighted. A press dragged off the control shows Normal, and Pressed again when it comes back,
// because pointerDown_ lasts until the release.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!isInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::evaluateAndTransition() {
  // An inactive control keeps its flags up to date but shows nothing; onEnable brings the look
  // into line.
  if (!isActiveAndEnabled()) return;
  const SelectionState s = currentSelectionState();
  if (shownValid_ && s == shown_) return;
  // Read before shownValid_ is set below; afterwards it would be false every time and the first
  // look would fade in.
  const bool instant = !shownValid_;
  shown_ = s;
  shownValid_ = true;
  doStateTransition(s, instant);
}

void Selectable::refreshState() {
  evaluateAndTransition();
}

void Selectable::doStateTransition(SelectionState state, bool instant) {
  Graphic* g = targetGraphic();
  switch (transition) {
    case Transition::ColorTint: {
      if (g == nullptr) return;
      Color c = colors.normalColor;
      switch (state) {
        case SelectionState::Normal:
          c = colors.normalColor;
          break;
        case SelectionState::Highlighted:
          c = colors.highlightedColor;
          break;
        case SelectionState::Pressed:
          c = colors.pressedColor;
          break;
        case SelectionState::Selected:
          c = colors.selectedColor;
          break;
        case SelectionState::Disabled:
          c = colors.disabledColor;
          break;
      }
      // With the default pressed grey of 0.784 and a multiplier of 1 the tint is 0.784; a
      // multiplier above 1 brightens it.
      g->crossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
      break;
    }
    case Transition::SpriteSwap: {
      Image* img = image();
      if (img == nullptr) return;
      std::shared_ptr<Sprite> s;
      switch (state) {
        case SelectionState::Highlighted:
          s = spriteState.highlightedSprite;
          break;
        case SelectionState::Pressed:
          s = spriteState.pressedSprite;
          break;
        case SelectionState::Selected:
          s = spriteState.selectedSprite;
          break;
        case SelectionState::Disabled:
          s = spriteState.disabledSprite;
          break;
        // Normal leaves s null, which takes away the override of an earlier state. A state with no
        // sprite assigned does the same.
        case SelectionState::Normal:
          break;
      }
      img->setOverrideSprite(s);
      break;
    }
    case Transition::None:
    case Transition::Animation:
      break;
  }
}

void Selectable::onPointerDown(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  // A press that begins while the control is not interactable is not remembered, so becoming
  // interactable during it does not show Pressed.
  if (isInteractable()) pointerDown_ = true;
  evaluateAndTransition();
}

void Selectable::onPointerUp(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  // Cleared whether or not the control is interactable, so a release cannot leave the press
  // behind.
  pointerDown_ = false;
  evaluateAndTransition();
}

void Selectable::onPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  evaluateAndTransition();
}

void Selectable::onPointerExit(PointerEventData&) {
  pointerInside_ = false;
  evaluateAndTransition();
}

void Selectable::awake() {
  // Fixes the target to the graphic present now. If there is none the handle stays empty and
  // targetGraphic() searches at each call.
  if (targetGraphic_.empty()) targetGraphic_ = Handle<Graphic>(getComponent<Graphic>());
}

void Selectable::onEnable() {
  engine().live<Selectable>().add(*this);
  shownValid_ = false;
  evaluateAndTransition();
}

void Selectable::onDisable() {
  engine().live<Selectable>().remove(*this);
  // Forgets the pointer, so that the next enable does not start from an old hover or press.
  pointerDown_ = pointerInside_ = false;
  shownValid_ = false;
  // Resets the graphic directly, to white or to no override sprite, and not to normalColor or any
  // other state's look.
  if (transition == Transition::ColorTint) {
    if (Graphic* g = targetGraphic()) g->crossFadeColor(Color::white(), 0, true, true);
  } else if (transition == Transition::SpriteSwap) {
    if (Image* img = image()) img->setOverrideSprite(nullptr);
  }
}

void Selectable::fields(FieldVisitor& v) {
  v.field("interactable", interactable_);
  v.field("transition", transition, kTransitions);
  v.field("colors", colors);
  v.field("spriteState", spriteState);
  v.field("targetGraphic", targetGraphic_);
}

}  // namespace engine
