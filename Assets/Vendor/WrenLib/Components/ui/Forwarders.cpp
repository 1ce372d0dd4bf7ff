// The hooks of the smaller forwarders and the registration of them all by name.
#include <cmath>

#include "Assets/Vendor/WrenLib/Components/ui/ContactEnter2DForwarder.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/InvisibleUIClickEventsReceiver.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/OnDestroyForwarder.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/OnRectTransformDimensionsChangeForwarder.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/SlideTickerForwarder.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIPointerEnterExitForwarder.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

void UIPointerEnterExitForwarder::onPointerEnter(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left || !isActiveAndEnabled()) return;
  // Set before the push, so a subscriber that reads the state during the event already sees the
  // new value.
  isEntered_ = true;
  enter_->push(Functional::Unit{});
}

void UIPointerEnterExitForwarder::onPointerExit(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left || !isActiveAndEnabled()) return;
  isEntered_ = false;
  exit_->push(Functional::Unit{});
}

void SlideTickerForwarder::onBeginDrag(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left) return;
  // Tick distances are measured from this point, which dragTo later moves along with the ticks it
  // reports.
  anchor_ = e.position;
}

void SlideTickerForwarder::onDrag(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left) return;
  dragTo(e.position);
}

// With tickDistance 10, an anchor at (0, 0) and a pointer at (25, -13), this pushes (2, -1) and
// moves the anchor to (20, -10). The remaining (5, -3) counts towards the next ticks, so slow
// drags add up.
void SlideTickerForwarder::dragTo(engine::Vector2 position) {
  // Written as a negation so that NaN is refused along with zero and negative distances, before
  // the division below.
  if (!(tickDistance > 0.0f)) return;
  auto ticks = [this](float delta) {
    // The floor is taken of the absolute value, so both directions round towards zero: -13 gives
    // -1, not -2.
    const auto n = static_cast<std::int32_t>(std::floor(std::fabs(delta) / tickDistance));
    return delta < 0.0f ? -n : n;
  };
  const engine::Vector2 delta = position - anchor_;
  const std::int32_t tx = ticks(delta.x), ty = ticks(delta.y);
  if (tx == 0 && ty == 0) return;
  // Moved by whole ticks only and before the push, so a subscriber that calls back in does not get
  // the same ticks twice.
  anchor_ =
      anchor_ + engine::Vector2{tickDistance * static_cast<float>(tx), tickDistance * static_cast<float>(ty)};
  ticks_->push(Data::Point2D(tx, ty));
}

ENGINE_COMPONENT(UIPointerEnterExitForwarder);
ENGINE_COMPONENT(SlideTickerForwarder);
ENGINE_COMPONENT(OnRectTransformDimensionsChangeForwarder);
ENGINE_COMPONENT(OnDestroyForwarder);
ENGINE_COMPONENT(TriggerEnter2DForwarder);
ENGINE_COMPONENT(CollisionEnter2DForwarder);
ENGINE_COMPONENT(InvisibleUIClickEventsReceiver);

}  // namespace com::quillbeam::WrenLib::Components::ui
