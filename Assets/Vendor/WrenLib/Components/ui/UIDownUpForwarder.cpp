/*
 * Narrows the base class's press and release hooks to the left button and sets the flag before
 * each push, so a listener that reads isDown sees the new state.
 */
#include "Assets/Vendor/WrenLib/Components/ui/UIDownUpForwarder.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

void UIDownUpForwarder::onPointerDownEvent(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left || !isActiveAndEnabled()) return;
  isDown_ = true;
  down_->push(Functional::Unit{});
}

void UIDownUpForwarder::onPointerUpEvent(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left || !isActiveAndEnabled()) return;
  isDown_ = false;
  up_->push(Functional::Unit{});
}

void UIDownUpForwarder::onDisable() {
  PointerDownUp::onDisable();
  // Only a held press owes a release; disabling an idle control pushes nothing.
  if (isDown_) {
    isDown_ = false;
    up_->push(Functional::Unit{});
  }
}

ENGINE_COMPONENT(UIDownUpForwarder);

}  // namespace com::quillbeam::WrenLib::Components::ui
