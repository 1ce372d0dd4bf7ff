#pragma once
// A control that calls onClick when the primary pointer clicks it while it is interactable.
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void onPointerClick(PointerEventData& e) override;
  // Clicks it from code (nothing happens when it is inactive or not interactable).
  void press();
};

}  // namespace engine
