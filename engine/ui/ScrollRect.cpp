/*
 * Scrolls a content rect within a view by changing its anchored position. Pointer and wheel
 * handlers move the content directly, while lateUpdate runs the spring and inertia, measures drag
 * speed and reports changes. Both work on cached boxes in the view's local space, which
 * updateBounds must refresh after a move before calculateOffset is used. Content smaller than the
 * view is treated as if it filled it, so the limits need no special case for it.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/UIModule.hpp"

namespace engine {

namespace {

// The numbers must match the values of ScrollRect::MovementType.
const EnumEntry kMovementTypes[] = {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}};

float& at(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float at(const Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// Turns a pull past the edge into the smaller distance shown, keeping its sign. The result
// approaches viewSize but never reaches it: a pull of 100 in a view of 200 gives (1 - 1 / 1.275) *
// 200, about 43. A zero view returns early to avoid dividing by zero.
float rubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0) return 0;
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// Pads content that is smaller than the view up to the view's size, growing it away from the
// pivot. With a view of 100, content of 40 and pivot y of 1, the centre moves down 30 and the top
// edge stays put.
void adjustBounds(const ScrollBounds& view, Vector2 pivot, Vector2& size, Vector2& position) {
  const Vector2 excess = view.size - size;
  if (excess.x > 0) {
    position.x -= excess.x * (pivot.x - 0.5f);
    size.x = view.size.x;
  }
  if (excess.y > 0) {
    position.y -= excess.y * (pivot.y - 0.5f);
    size.y = view.size.y;
  }
}

}  // namespace

// When neither a viewport nor an own RectTransform exists, one is added to the object, so this
// const call can change the object.
RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return *v;
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) return *rt;
  return sceneObject().addComponent<RectTransform>();
}

// Takes the smallest upright box around the four corners as seen from the view, so rotated or
// scaled content is covered too. Without content the box is empty.
ScrollBounds ScrollRect::computeContentBounds() const {
  const RectTransform* c = content.get();
  if (c == nullptr) return {};
  const Matrix4x4 toView = viewRect().worldToLocalMatrix();
  Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 hi{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  for (const Vector3& w : c->worldCorners()) {
    const Vector3 p = toView.multiplyPoint3x4(w);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {(lo + hi) * 0.5f, hi - lo};
}

void ScrollRect::updateBounds() {
  const Rect vr = viewRect().rect();
  viewBounds_ = {vr.center(), vr.size()};
  contentBounds_ = computeContentBounds();
  RectTransform* c = content.get();
  if (c == nullptr) return;
  Vector2 size = contentBounds_.size;
  Vector2 position = contentBounds_.center;
  const Vector2 pivot = c->pivot();
  adjustBounds(viewBounds_, pivot, size, position);
  contentBounds_ = {position, size};
  if (movementType != MovementType::Clamped) return;
  // Content that was left out of bounds (by a resize) is brought back at once.
  Vector2 delta;
  const Vector2 vmin = viewBounds_.min(), vmax = viewBounds_.max();
  const Vector2 cmin = contentBounds_.min(), cmax = contentBounds_.max();
  for (int axis = 0; axis < 2; ++axis) {
    if (at(vmax, axis) > at(cmax, axis)) {
      // The padded content is at least as large as the view, so a gap shows on one side only and
      // the smaller shift closes it. With a view of 0..100 and content of -80..90, min(80, 10)
      // moves it by 10.
      at(delta, axis) = std::min(at(vmin, axis) - at(cmin, axis), at(vmax, axis) - at(cmax, axis));
    } else if (at(vmin, axis) < at(cmin, axis)) {
      at(delta, axis) = std::max(at(vmin, axis) - at(cmin, axis), at(vmax, axis) - at(cmax, axis));
    }
  }
  if (delta.sqrMagnitude() > 1e-10f) {
    Vector2 ap = c->anchoredPosition() + delta;
    // An axis that does not scroll keeps its position even when it is out of bounds.
    if (!horizontal) ap.x = c->anchoredPosition().x;
    if (!vertical) ap.y = c->anchoredPosition().y;
    // Written straight to the content, because setContentAnchoredPosition calls updateBounds and
    // would recurse. The boxes are then measured again, as the move made them stale.
    c->setAnchoredPosition(ap);
    contentBounds_ = computeContentBounds();
    size = contentBounds_.size;
    position = contentBounds_.center;
    adjustBounds(viewBounds_, pivot, size, position);
    contentBounds_ = {position, size};
  }
}

// Returns the correction to add, not the overshoot: content whose left edge would sit 30 inside
// the view's left edge gives x = -30. The 0.001 margins keep rounding errors from counting as a
// gap. Axes that do not scroll stay at zero.
Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 min = contentBounds_.min(), max = contentBounds_.max();
  const Vector2 vmin = viewBounds_.min(), vmax = viewBounds_.max();
  if (horizontal) {
    min.x += delta.x;
    max.x += delta.x;
    const float maxOffset = vmax.x - max.x;
    const float minOffset = vmin.x - min.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    min.y += delta.y;
    max.y += delta.y;
    const float maxOffset = vmax.y - max.y;
    const float minOffset = vmin.y - min.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

// Writes and refreshes the bounds only when the position really differs, so a blocked move costs
// no update.
void ScrollRect::setContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  const Vector2 now = c->anchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (!position.exactlyEquals(now)) {
    c->setAnchoredPosition(position);
    updateBounds();
  }
}

// Drops the remaining speed so that coasting content stops; other buttons leave it moving.
void ScrollRect::onInitializePotentialDrag(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  velocity_ = {};
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
  if (e.button != InputButton::Left || !isActiveAndEnabled() || !content.alive()) return;
  updateBounds();
  // Cleared first because a failed conversion leaves the point unwritten.
  pointerStartLocalCursor_ = {};
  RectTransformUtility::screenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                           pointerStartLocalCursor_);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
  if (!dragging_ || e.button != InputButton::Left || !isActiveAndEnabled() || !content.alive()) return;
  Vector2 local;
  if (!RectTransformUtility::screenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                                local))
    return;
  updateBounds();
  const Vector2 pointerDelta = local - pointerStartLocalCursor_;
  // Measured from the start of the drag, not from the last event, so errors do not build up and
  // the content returns to its place when the pointer does.
  Vector2 position = contentStartPosition_ + pointerDelta;
  const Vector2 offset = calculateOffset(position - content->anchoredPosition());
  // First brings the target fully back to the edge; Elastic then gives part of the overshoot back.
  // Pulled 100 past the edge of a 200 view, the content ends about 43 past it. For Clamped the
  // edge is final, and for Unrestricted the offset is zero.
  position += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= rubberDelta(offset.x, viewBounds_.size.x);
    if (offset.y != 0) position.y -= rubberDelta(offset.y, viewBounds_.size.y);
  }
  setContentAnchoredPosition(position);
}

// Leaves velocity_ alone, since lateUpdate uses it to carry the content on after release.
void ScrollRect::onEndDrag(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content.alive()) return;
  updateBounds();
  Vector2 delta = e.scrollDelta;
  // Wheel up is positive; content moving up shows what is below.
  delta.y *= -1;
  // On a one-axis view the larger of the two amounts wins: a delta of (3, -1) scrolls a vertical
  // view by 3.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  // Tells this frame's lateUpdate to spring back more slowly; it is cleared there.
  if (e.isScrolling()) scrolling_ = true;
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  if (movementType == MovementType::Clamped)
    position += calculateOffset(position - content->anchoredPosition());
  setContentAnchoredPosition(position);
  updateBounds();
}

void ScrollRect::lateUpdate() {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  if (auto* ui = engine().module<UIModule>()) ui->prepare();
  updateBounds();
  const float dt = engine().time().unscaledDeltaTime();
  const Vector2 offset = calculateOffset({});
  // A drag owns the position, so spring and inertia wait until it ends. Frames without elapsed
  // time are skipped.
  if (dt > 0 && !dragging_ && (!offset.exactlyEquals({}) || !velocity_.exactlyEquals({}))) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // The spring acts per axis and only while that axis is out of bounds; the other one may
      // still coast.
      if (movementType == MovementType::Elastic && at(offset, axis) != 0) {
        float speed = at(velocity_, axis);
        float smoothTime = elasticity;
        if (scrolling_) smoothTime *= 3.0f;
        at(position, axis) =
            Mathf::smoothDamp(at(c->anchoredPosition(), axis),
                              at(c->anchoredPosition(), axis) + at(offset, axis), speed, smoothTime, dt);
        // Speeds below one unit per second become zero, so the motion comes to rest.
        if (std::fabs(speed) < 1) speed = 0;
        at(velocity_, axis) = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a
        // speed of 1000 is 135 after one second however many frames that took.
        at(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(at(velocity_, axis)) < 1) at(velocity_, axis) = 0;
        at(position, axis) += at(velocity_, axis) * dt;
      } else {
        at(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      const Vector2 o = calculateOffset(position - c->anchoredPosition());
      position += o;
    }
    setContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // Blends towards the latest speed instead of taking it outright, so one uneven frame does not
    // decide the release speed; at dt = 0.02 it moves 20% of the way. It needs prevPosition_ from
    // before updatePrevData below.
    const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::lerp(velocity_, newVelocity, dt * 10);
  }
  // hasPrev_ is false after enabling, so the first update with content always reports.
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(c->anchoredPosition() == prevPosition_)) {
    onValueChanged.invoke(normalizedPosition());
    // Recorded after the listeners ran, so a move they make through setNormalizedPosition is not
    // reported again next frame.
    updatePrevData();
  }
  scrolling_ = false;
}

void ScrollRect::updatePrevData() {
  prevPosition_ = content.alive() ? content->anchoredPosition() : Vector2{};
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

// Refreshes the bounds first, hence the const_cast. With a view of 0..100 and content of -50..250,
// 200 units are hidden and the result is 50 / 200 = 0.25. When nothing is hidden there is no range
// to divide by, so it gives 0 or 1.
float ScrollRect::horizontalNormalizedPosition() const {
  const_cast<ScrollRect*>(this)->updateBounds();
  const float hidden = contentBounds_.size.x - viewBounds_.size.x;
  if (contentBounds_.size.x <= viewBounds_.size.x || std::fabs(hidden) < 1e-4f)
    return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
  return (viewBounds_.min().x - contentBounds_.min().x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  const_cast<ScrollRect*>(this)->updateBounds();
  const float hidden = contentBounds_.size.y - viewBounds_.size.y;
  if (contentBounds_.size.y <= viewBounds_.size.y || std::fabs(hidden) < 1e-4f)
    return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
  return (viewBounds_.min().y - contentBounds_.min().y) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
  return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
  setNormalizedPosition(p.x, 0);
  setNormalizedPosition(p.y, 1);
}

// The inverse of the getters: with those sizes, 0.25 puts the content's lower edge at 0 - 0.25 *
// 200 = -50. The value is not limited to 0..1 here.
void ScrollRect::setNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  if (auto* ui = engine().module<UIModule>()) ui->prepare();
  updateBounds();
  const float hidden = at(contentBounds_.size, axis) - at(viewBounds_.size, axis);
  const float contentMin = at(viewBounds_.min(), axis) - value * hidden;
  const Vector3 lp = c->localPosition();
  // The local position moves by as much as the content's box does in the view (no rotation or scale
  // between them).
  const float current = axis == 0 ? lp.x : lp.y;
  const float target = current + contentMin - at(contentBounds_.min(), axis);
  if (std::fabs(current - target) > 0.01f) {
    Vector2 ap = c->anchoredPosition();
    at(ap, axis) += target - current;
    // Bypasses setContentAnchoredPosition, so this also works on an axis whose scrolling is
    // switched off.
    c->setAnchoredPosition(ap);
    // Otherwise leftover speed would carry the content away from the position just set.
    at(velocity_, axis) = 0;
    updateBounds();
  }
}

void ScrollRect::onEnable() {
  hasPrev_ = false;
}

// Ends any drag and drops the speed, so nothing resumes when the view is enabled again.
void ScrollRect::onDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}

void ScrollRect::fields(FieldVisitor& v) {
  v.field("content", content);
  v.field("viewport", viewport);
  v.field("horizontal", horizontal);
  v.field("vertical", vertical);
  v.field("movementType", movementType, kMovementTypes);
  v.field("elasticity", elasticity);
  v.field("inertia", inertia);
  v.field("decelerationRate", decelerationRate);
  v.field("scrollSensitivity", scrollSensitivity);
}

}  // namespace engine
