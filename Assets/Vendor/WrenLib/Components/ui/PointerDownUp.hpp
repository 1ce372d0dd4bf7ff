// PointerDownUp: the base of components that follow which pointers are pressed on a UI element. The event
// system reuses one record per pointer, so `pointerData` holds one entry per finger or mouse button that is
// down, in press order. Subclasses fill in onPointerDownEvent and onPointerUpEvent.
#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class PointerDownUp : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
 public:
  // A record already in the list is ignored; otherwise it is appended and onPointerDownEvent runs.
  void onPointerDown(engine::PointerEventData& e) override;
  // The record leaves the list (when there) and onPointerUpEvent runs.
  void onPointerUp(engine::PointerEventData& e) override;
  void onDisable() override { pointerData.clear(); }

  // The records pressed now. They belong to the event system and stay valid while it lives.
  std::vector<engine::PointerEventData*> pointerData;

 protected:
  virtual void onPointerDownEvent(engine::PointerEventData& e) = 0;
  virtual void onPointerUpEvent(engine::PointerEventData& e) = 0;
};

}  // namespace com::quillbeam::WrenLib::Components::ui
