/*
 * Updates the list of pressed pointers before calling the subclass hook, so a release hook that
 * finds the list empty knows the last pointer went up.
 */
#include "Assets/Vendor/WrenLib/Components/ui/PointerDownUp.hpp"

#include <algorithm>

namespace com::quillbeam::WrenLib::Components::ui {

void PointerDownUp::onPointerDown(engine::PointerEventData& e) {
  if (std::find(pointerData.begin(), pointerData.end(), &e) != pointerData.end()) return;
  pointerData.push_back(&e);
  onPointerDownEvent(e);
}

void PointerDownUp::onPointerUp(engine::PointerEventData& e) {
  std::erase(pointerData, &e);
  onPointerUpEvent(e);
}

}  // namespace com::quillbeam::WrenLib::Components::ui
