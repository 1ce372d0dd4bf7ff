/*
 * Measures a drag in the element's local space and reports it once as a delta, a direction and a
 * per-direction event. onBeginDrag records the start, then either onDrag or onEndDrag calls
 * finishSwipe, depending on whether a threshold was set when the component woke. The dragFinished
 * flag blocks further reports until the next drag begins.
 */
#include "Assets/Vendor/WrenLib/Components/Swipe/SwipeBehaviour.hpp"

#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace com::quillbeam::WrenLib::Components {

SwipeDirection swipeDirectionOf(engine::Vector2 delta) {
  // A delta of (3, -5) fails this test, since 3 is not greater than 5, and its negative y makes it
  // Down.
  if (std::abs(delta.x) > std::abs(delta.y))
    return delta.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  return delta.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

std::string toString(SwipeDirection d) {
  switch (d) {
    case SwipeDirection::Left:
      return "Left";
    case SwipeDirection::Right:
      return "Right";
    case SwipeDirection::Up:
      return "Up";
    case SwipeDirection::Down:
      return "Down";
  }
  return std::to_string(static_cast<int>(d));
}

void SwipeBehaviour::awake() {
  // Squared once so that onDrag can compare without a square root: a threshold of 50 is kept as
  // 2500. Later changes to eventOnThreshold are not picked up.
  _eventOnThresholdSqr = eventOnThreshold.value().map([](float t) { return t * t; });
  // The cast gives null when the object has a plain transform, and localPosition then skips the
  // conversion.
  rt = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
}

engine::Vector2 SwipeBehaviour::localPosition(const engine::PointerEventData& e) const {
  engine::Vector2 local;
  if (const engine::RectTransform* r = rt.get())
    engine::RectTransformUtility::screenPointToLocalPointInRectangle(*r, e.position, e.pressEventCamera(),
                                                                     local);
  return local;
}

void SwipeBehaviour::onBeginDrag(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left) return;
  dragFinished = false;
  dragBeginPos = localPosition(e);
}

void SwipeBehaviour::onDrag(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left || dragFinished || _eventOnThresholdSqr.isNone()) return;
  const engine::Vector2 delta = localPosition(e) - dragBeginPos;
  if (delta.sqrMagnitude() >= _eventOnThresholdSqr.get()) {
    // The release must not also click whatever lies under the pointer.
    e.eligibleForClick = false;
    finishSwipe(delta);
  }
}

void SwipeBehaviour::onEndDrag(engine::PointerEventData& e) {
  // With a threshold set, a drag that ends short of it is dropped here.
  if (e.button != engine::InputButton::Left || dragFinished || _eventOnThresholdSqr.isSome()) return;
  finishSwipe(localPosition(e) - dragBeginPos);
}

void SwipeBehaviour::finishSwipe(engine::Vector2 delta) {
  // Set before any handler runs, so a drag event raised from inside one cannot report the same
  // swipe again.
  dragFinished = true;
  if (!swipeEnded.empty()) swipeEnded.invoke(delta);
  const SwipeDirection direction = swipeDirectionOf(delta);
  // Listeners are told in a fixed order: swipeEnded first, then this stream, then the event of the
  // one direction. The local copy shares ownership of the subject during the push.
  auto subject = swipe_;
  subject->push(direction);
  const MulticastAction<>* event = nullptr;
  switch (direction) {
    case SwipeDirection::Left:
      event = &swipedLeft;
      break;
    case SwipeDirection::Right:
      event = &swipedRigth;
      break;
    case SwipeDirection::Up:
      event = &swipedUp;
      break;
    case SwipeDirection::Down:
      event = &swipedDown;
      break;
  }
  if (event != nullptr && !event->empty()) event->invoke();
}

void SwipeBehaviour::fields(engine::FieldVisitor& v) {
  v.field("eventOnThreshold", eventOnThreshold);
}

ENGINE_COMPONENT(SwipeBehaviour);

}  // namespace com::quillbeam::WrenLib::Components
