/*
 * Filters pointer clicks by button and by the component's enabled state, and holds its own
 * reference to the stream for the length of the push.
 */
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

void UIClickForwarder::onPointerClick(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left || !isActiveAndEnabled()) return;
  auto subject = subject_;  // a subscriber may reset the stream
  subject->push(Functional::Unit{});
}

ENGINE_COMPONENT(UIClickForwarder);

}  // namespace com::quillbeam::WrenLib::Components::ui
