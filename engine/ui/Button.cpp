/*
 * Passes left clicks to press(), which invokes onClick only while the button is active, enabled
 * and interactable.
 */
#include "engine/ui/Button.hpp"

namespace engine {

void Button::onPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  press();
}

void Button::press() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  onClick.invoke();
}

}  // namespace engine
