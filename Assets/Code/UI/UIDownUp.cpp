/*
 * Counts pointer presses against releases and publishes through isDownRx_ whether any is still
 * held.
 */
#include "Assets/Code/UI/UIDownUp.hpp"

#include "engine/ui/PointerEventData.hpp"

namespace Assets::Code::UI {

void UIDownUp::onPointerDownEvent(engine::PointerEventData& e) {
  // Touches report the primary button too.
  if (e.button != engine::InputButton::Left) return;
  downs_ += 1;
  isDownRx_->setValue(true);
}

void UIDownUp::onPointerUpEvent(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left) return;
  downs_ -= 1;
  // A release that arrives after onDisable has zeroed the count would make it -1; resetting to 0
  // lets the next press count as 1.
  if (downs_ <= 0) {
    downs_ = 0;
    isDownRx_->setValue(false);
  }
}

void UIDownUp::onDisable() {
  PointerDownUp::onDisable();
  isDownRx_->setValue(false);
  downs_ = 0;
}

}  // namespace Assets::Code::UI
