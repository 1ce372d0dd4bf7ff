/*
 * Keeps a number within a range and ties it to the anchors of a fill and a handle rect. Changes by
 * code or pointer go through set, which clamps, moves the rects and then tells listeners. Pointer
 * positions become a fraction from 0 to 1 along the slider's axis, and direction is applied just
 * when converting between that fraction and screen layout.
 */
#include "engine/ui/Slider.hpp"

#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine {

namespace {
const EnumEntry kDirections[] = {
    {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}};
// A reference to one component, so the same code reads and writes either axis.
float& at(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
}  // namespace

void Slider::setDirection(Direction d) {
  direction_ = d;
  updateVisuals();
}
void Slider::setMinValue(float v) {
  // Setting the value again fits it to the new range and notifies if that moved it: at 0.2, a new
  // minimum of 0.5 gives 0.5.
  min_ = v;
  set(value_, true);
}
void Slider::setMaxValue(float v) {
  max_ = v;
  set(value_, true);
}
void Slider::setWholeNumbers(bool b) {
  whole_ = b;
  set(value_, true);
}

float Slider::clampValue(float v) const {
  // Accepts a minimum above the maximum.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  float c = Mathf::clamp(v, lo, hi);
  if (whole_) c = std::round(c);
  return c;
}

float Slider::value() const {
  // Rounds here too, since fields() can load value_ without passing through set.
  return whole_ ? std::round(value_) : value_;
}

float Slider::normalizedValue() const {
  // An empty range has no meaningful fraction, and inverseLerp would divide by zero.
  if (Mathf::approximately(min_, max_)) return 0;
  return Mathf::inverseLerp(min_, max_, value());
}

void Slider::setNormalizedValue(float v) {
  setValue(Mathf::lerp(min_, max_, v));
}

void Slider::set(float v, bool notify) {
  const float c = clampValue(v);
  const bool changed = c != value_;
  value_ = c;
  // Runs even when the value is the same, because the range may have changed: 5 of 10 sits at 0.5,
  // but 5 of 20 at 0.25.
  updateVisuals();
  if (changed && notify) onValueChanged.invoke(c);
}

void Slider::updateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* f = fillRect.get()) {
    // The fill covers its parent fully across the slider. Along it, at n = 0.25, it spans 0 to
    // 0.25, or 0.75 to 1 when reversed.
    Vector2 lo{0, 0}, hi{1, 1};
    if (reverse()) {
      at(lo, a) = 1 - n;
    } else {
      at(hi, a) = n;
    }
    f->setAnchorMin(lo);
    f->setAnchorMax(hi);
  }
  if (RectTransform* h = handleRect.get()) {
    // The handle keeps its own anchors across the slider; along it both anchors meet at the value.
    Vector2 lo = h->anchorMin(), hi = h->anchorMax();
    at(lo, a) = at(hi, a) = reverse() ? 1 - n : n;
    h->setAnchorMin(lo);
    h->setAnchorMax(hi);
  }
}

void Slider::updateDrag(PointerEventData& e) {
  RectTransform* area = nullptr;
  // The handle's parent is the track that positions are measured on; the fill's parent serves when
  // there is no handle.
  if (RectTransform* h = handleRect.get()) area = dynamic_cast<RectTransform*>(h->parent());
  if (area == nullptr)
    if (RectTransform* f = fillRect.get()) area = dynamic_cast<RectTransform*>(f->parent());
  if (area == nullptr) return;
  const Rect r = area->rect();
  const float size = axis() == 0 ? r.width : r.height;
  if (size <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::screenPointToLocalPointInRectangle(*area, e.position, e.pressEventCamera(),
                                                                local))
    return;
  // Makes the point relative to the rect's minimum corner, wherever the pivot is.
  local -= r.position();
  // At 150 along a track of 200 with no offset, t is 0.75, which becomes 0.25 when reversed.
  // Taking off offset_ keeps the handle under the point where it was grabbed.
  const float t = Mathf::clamp01((at(local, axis()) - at(offset_, axis())) / size);
  setNormalizedValue(reverse() ? 1 - t : t);
}

void Slider::onPointerDown(PointerEventData& e) {
  if (e.button != InputButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
  Selectable::onPointerDown(e);
  // Clears the grab point of an earlier press, so a press on the track puts the value exactly
  // under the pointer.
  offset_ = {};
  RectTransform* h = handleRect.get();
  if (h != nullptr &&
      RectTransformUtility::rectangleContainsScreenPoint(*h, e.position, e.enterEventCamera())) {
    // A press on the handle does not move the value; it just records where the handle was grabbed
    // for onDrag.
    Vector2 local;
    if (RectTransformUtility::screenPointToLocalPointInRectangle(*h, e.position, e.pressEventCamera(), local))
      offset_ = local;
  } else {
    updateDrag(e);
  }
}

void Slider::onDrag(PointerEventData& e) {
  if (e.button != InputButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
  updateDrag(e);
}

// Loaded values bypass set, so the value is clamped and the rects placed here, without notifying.
void Slider::onEnable() {
  Selectable::onEnable();
  set(value_, false);
}

void Slider::fields(FieldVisitor& v) {
  Selectable::fields(v);
  v.field("fillRect", fillRect);
  v.field("handleRect", handleRect);
  v.field("direction", direction_, kDirections);
  v.field("minValue", min_);
  v.field("maxValue", max_);
  v.field("wholeNumbers", whole_);
  v.field("value", value_);
}

}  // namespace engine
