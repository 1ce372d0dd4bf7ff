/*
 * Keeps two descriptions of an element's place in step: the anchored position, measured from the
 * parent's rect, and the local position held by Transform. sync takes in local positions written
 * from outside, which it detects by comparing with the last value written here, and apply writes
 * the local position back. Setters that can alter the rect go through reshape, which syncs the
 * affected tree, makes the change, applies it and then re-places the children. Rects are not
 * cached: rect() is computed up the chain of parents on each call.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace engine {

namespace {

const RectTransform* rectParent(const Transform& t) {
  return dynamic_cast<const RectTransform*>(t.parent());
}

// Takes a separate t for each axis because the pivot's x and y differ. Nothing is clamped, so a
// pivot outside 0..1 extrapolates past the anchors.
Vector2 lerp2(Vector2 a, Vector2 b, Vector2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

bool stretches(const RectTransform& rt) {
  return rt.anchorMin().x != rt.anchorMax().x || rt.anchorMin().y != rt.anchorMax().y;
}

}  // namespace

Rect RectTransform::parentRect() const {
  if (const RectTransform* p = rectParent(*this)) return p->rect();
  return {};
}

// With a parent 400 wide, x anchors 0.25 and 0.75 and a sizeDelta of 20, the width is 400 * 0.5 +
// 20 = 220; a pivot of 0.5 puts x at -110.
Rect RectTransform::rect() const {
  const Rect pr = parentRect();
  const Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                     pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchorReference() const {
  const Rect pr = parentRect();
  const Vector2 a = lerp2(anchorMin_, anchorMax_, pivot_);
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

// Const because getters call it; the members it updates are mutable. Values loaded from data take
// priority once, then the flag is cleared.
void RectTransform::sync() const {
  const Vector3 lp = localPosition();
  const Vector2 now{lp.x, lp.y};
  if (fromData_) {
    fromData_ = false;
    const_cast<RectTransform*>(this)->apply();
    return;
  }
  // The comparison is exact, so even a tiny outside move is adopted instead of being overwritten
  // by the next apply.
  if (placed_ && now.exactlyEquals(written_)) return;
  anchored_ = now - anchorReference();
  written_ = now;
  placed_ = true;
}

void RectTransform::apply() {
  const Vector2 p = anchorReference() + anchored_;
  const Vector3 lp = localPosition();
  // Recorded before the write, so the new local position already counts as this rect's own and not
  // as an outside move.
  written_ = p;
  placed_ = true;
  if (!Vector2{lp.x, lp.y}.exactlyEquals(p)) setLocalPosition({p.x, p.y, lp.z});
}

// Direct children are all synced because their reference point depends on this rect. Only
// stretching ones are descended into: a child with equal anchors keeps its size when this rect
// changes, so its own children stay where they are.
void RectTransform::syncTree() const {
  sync();
  for (std::size_t i = 0; i < childCount(); ++i) {
    if (auto* c = dynamic_cast<RectTransform*>(&child(i))) {
      if (stretches(*c)) {
        c->syncTree();
      } else {
        c->sync();
      }
    }
  }
}

template <class F>
void RectTransform::reshape(F&& change) {
  // Must come before the change: outside moves have to be measured against the old rect, and a
  // change that sets anchored_ would otherwise be overwritten by a later sync.
  syncTree();
  const Rect before = rect();
  const Vector2 oldPivot = pivot_;
  change();
  apply();
  refreshChildren(before.size(), oldPivot);
}

// Recursion ends where neither size nor pivot changed. If the parent grows from 200 to 300, a
// child with anchors 0 and 1 and sizeDelta -20 goes from 180 to 280 and passes the change on,
// while a pinned child only moves.
void RectTransform::refreshChildren(Vector2 oldSize, Vector2 oldPivot) {
  const Vector2 size = rect().size();
  const bool sized = !size.exactlyEquals(oldSize);
  if (!sized && pivot_.exactlyEquals(oldPivot)) return;
  for (std::size_t i = 0; i < childCount(); ++i) {
    if (auto* c = dynamic_cast<RectTransform*>(&child(i))) {
      // The child's rect() already gives the new size, so the old one is rebuilt from the parent's
      // old size. The formula must match rect(), or the exact comparison would see changes that
      // did not happen.
      const Vector2 childBefore{oldSize.x * (c->anchorMax_.x - c->anchorMin_.x) + c->sizeDelta_.x,
                                oldSize.y * (c->anchorMax_.y - c->anchorMin_.y) + c->sizeDelta_.y};
      c->apply();
      c->refreshChildren(childBefore, c->pivot_);
    }
  }
  // Children are handled first, so their notifications precede this one. A change of pivot alone
  // moves children but notifies nobody here.
  if (sized) notifyRectSizeChanged(*this);
}

// An inactive object's components are not called, but its layout is still marked.
void notifyRectSizeChanged(RectTransform& rt) {
  SceneObject& so = rt.sceneObject();
  if (so.activeInHierarchy()) {
    rt.engine().sendToComponents(so, "onRectTransformDimensionsChange",
                                 [](Component& c) { c.onRectTransformDimensionsChange(); });
  }
  LayoutRebuilder::markLayoutForRebuild(rt);
}

void RectTransform::setAnchorMin(Vector2 v) {
  reshape([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(Vector2 v) {
  reshape([&] { anchorMax_ = v; });
}
void RectTransform::setPivot(Vector2 v) {
  reshape([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(Vector2 v) {
  reshape([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::anchoredPosition() const {
  sync();
  return anchored_;
}

// Moving the element leaves its rect() as it was, so the children need no refresh and reshape is
// not used.
void RectTransform::setAnchoredPosition(Vector2 v) {
  sync();
  anchored_ = v;
  apply();
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vector3 v) {
  sync();
  anchored_ = {v.x, v.y};
  const Vector3 lp = localPosition();
  // Writes z with the x and y that sync has just matched to written_, so this is not taken for an
  // outside move. apply then sets x and y and keeps the new z.
  if (lp.z != v.z) setLocalPosition({lp.x, lp.y, v.z});
  apply();
}

// Works out to anchoredPosition - sizeDelta * pivot: with 10, 100 and 0.5 it gives -40, and
// offsetMax gives 60.
Vector2 RectTransform::offsetMin() const {
  const Rect r = rect();
  const Rect pr = parentRect();
  // The rect's lower-left corner in the parent's space, less the lower-left anchor point.
  const Vector2 corner = anchorReference() + anchoredPosition() + r.min();
  return corner - Vector2{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
}

Vector2 RectTransform::offsetMax() const {
  const Rect r = rect();
  const Rect pr = parentRect();
  const Vector2 corner = anchorReference() + anchoredPosition() + r.max();
  return corner - Vector2{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
}

// Moves the lower-left corner and keeps the upper-right one. Continuing that example, going from
// -40 to -20 makes offset 20, sizeDelta 80 and the anchored position 20, so offsetMax is still 20
// + 40 = 60.
void RectTransform::setOffsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  const Vector2 a = anchoredPosition();
  reshape([&] {
    sizeDelta_ = sizeDelta_ - offset;
    anchored_ = a + Vector2{offset.x * (1.0f - pivot_.x), offset.y * (1.0f - pivot_.y)};
  });
}

void RectTransform::setOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  const Vector2 a = anchoredPosition();
  reshape([&] {
    sizeDelta_ = sizeDelta_ + offset;
    anchored_ = a + Vector2{offset.x * pivot_.x, offset.y * pivot_.y};
  });
}

// For a parent 400 wide and anchors 0 and 1, a size of 300 stores a sizeDelta of -100; with equal
// anchors sizeDelta is the size itself.
void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect pr = parentRect();
  reshape([&] {
    if (axis == Axis::Horizontal) {
      sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    } else {
      sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    }
  });
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromEnd ? 1.0f : 0.0f;
  const Vector2 a = anchoredPosition();
  reshape([&] {
    float& aMin = vertical ? anchorMin_.y : anchorMin_.x;
    float& aMax = vertical ? anchorMax_.y : anchorMax_.x;
    aMin = aMax = anchor;
    float& sd = vertical ? sizeDelta_.y : sizeDelta_.x;
    sd = size;
    const float p = vertical ? pivot_.y : pivot_.x;
    Vector2 na = a;
    float& pos = vertical ? na.y : na.x;
    // The position is that of the pivot, not the edge. For Right with inset 10, size 100 and pivot
    // 0.5 it is -10 - 50 = -60, which leaves the right side 10 inside the parent's edge. The other
    // axis keeps its value from a.
    pos = fromEnd ? -inset - size * (1.0f - p) : inset + size * p;
    anchored_ = na;
  });
}

std::array<Vector3, 4> RectTransform::localCorners() const {
  const Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
  auto c = localCorners();
  const Matrix4x4 m = localToWorldMatrix();
  for (auto& p : c) p = m.multiplyPoint3x4(p);
  return c;
}

void RectTransform::awake() {
  sync();
  apply();
}

void RectTransform::onEnable() {
  if (auto* p = dynamic_cast<RectTransform*>(parent())) LayoutRebuilder::markLayoutForRebuild(*p);
}

void RectTransform::onDisable() {
  if (auto* p = dynamic_cast<RectTransform*>(parent())) LayoutRebuilder::markLayoutForRebuild(*p);
}

// written_ still holds the value placed under the old parent, which is how a kept local position
// is told from a recalculated one.
void RectTransform::onTransformParentChanged() {
  // A local position kept through the move keeps the anchored position under the new parent; a world
  // position kept is adopted as the new anchored position.
  if (placed_ && Vector2{localPosition().x, localPosition().y}.exactlyEquals(written_)) {
    apply();
  } else {
    sync();
  }
  LayoutRebuilder::markLayoutForRebuild(*this);
  if (auto* p = dynamic_cast<RectTransform*>(parent())) LayoutRebuilder::markLayoutForRebuild(*p);
}

// Saving syncs first so that outside moves are included. Loading only stores the values and sets
// the flag; the local position is written by a later sync, such as the one in awake.
void RectTransform::fields(FieldVisitor& v) {
  if (!v.reading()) sync();
  Vector2 a = anchored_;
  v.field("anchorMin", anchorMin_);
  v.field("anchorMax", anchorMax_);
  v.field("pivot", pivot_);
  v.field("anchoredPosition", a);
  v.field("sizeDelta", sizeDelta_);
  if (v.reading()) {
    anchored_ = a;
    fromData_ = true;
  }
}

}  // namespace engine
