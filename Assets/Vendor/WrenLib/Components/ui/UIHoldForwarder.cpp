/*
 * Publishes the press position on each new press and the latest pointer's live position on each
 * update, using the base class's list to tell whether one is held.
 */
#include "Assets/Vendor/WrenLib/Components/ui/UIHoldForwarder.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

void UIHoldForwarder::onPointerDownEvent(engine::PointerEventData& e) {
  held_->setValue(Functional::Option<engine::Vector2>(e.pressPosition));
}

void UIHoldForwarder::onPointerUpEvent(engine::PointerEventData&) {
  // With two fingers down, lifting one keeps the value.
  if (pointerData.empty()) held_->setValue(Functional::Option<engine::Vector2>());
}

void UIHoldForwarder::update() {
  if (pointerData.empty()) return;
  everyFrame_->push(pointerData.back()->position);
}

ENGINE_COMPONENT(UIHoldForwarder);

}  // namespace com::quillbeam::WrenLib::Components::ui
