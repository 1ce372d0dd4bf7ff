/*
 * Gathers the children a layout group arranges and gives derived groups the arithmetic for placing
 * them. The horizontal input pass refills the child list, and derived code stores its sizes per
 * axis with setLayoutInputForAxis, which the size getters then report. Positions come from
 * startOffset and are applied with setChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
const EnumEntry kAnchors[] = {{"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
                              {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                              {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};

float axisOf(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform& LayoutGroup::rectTransform() const {
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) return *rt;
  return sceneObject().addComponent<RectTransform>();
}

void LayoutGroup::calculateLayoutInputHorizontal() {
  // The list is refilled only here, so later steps of the same rebuild work on the children found
  // in the horizontal pass.
  children_.clear();
  RectTransform& rt = rectTransform();
  for (std::size_t i = 0; i < rt.childCount(); ++i) {
    auto* c = dynamic_cast<RectTransform*>(&rt.child(i));
    if (c == nullptr || !c->sceneObject().activeInHierarchy()) continue;
    bool ignored = false;
    const SceneObject& so = c->sceneObject();
    for (std::size_t k = 0; k < so.componentCount(); ++k) {
      Component& comp = so.componentAt(k);
      if (comp.destroyed() || !comp.isActiveAndEnabled()) continue;
      // One active ignorer that says yes is enough; a second one saying no does not bring the
      // child back, and disabled ones do not count.
      if (auto* ig = dynamic_cast<ILayoutIgnorer*>(&comp); ig && ig->ignoreLayout()) ignored = true;
    }
    if (!ignored) children_.push_back(c);
  }
}

void LayoutGroup::setLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  total_[axis][0] = min;
  total_[axis][1] = preferred;
  total_[axis][2] = flexible;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment);
  // The anchor values form a grid of three per row: LowerCenter is 7, so 7 % 3 = 1 gives 0.5
  // across and 7 / 3 = 2 gives 1 down.
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = axisOf(rectTransform().rect().size(), axis);
  // With a width of 200, padding of 10 on both sides and 100 of content, the surplus is 80, so
  // centred content starts at 10 + 40 = 50. Content that does not fit makes the surplus negative,
  // and centre or end alignment then starts before the padding.
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scaleFactor) {
  // Both anchors go to the parent's top-left corner, so sizeDelta is the size itself and the
  // position counts from that corner.
  child.setAnchorMin({0, 1});
  child.setAnchorMax({0, 1});
  Vector2 sd = child.sizeDelta();
  (axis == 0 ? sd.x : sd.y) = size;
  child.setSizeDelta(sd);
  Vector2 ap = child.anchoredPosition();
  const Vector2 pivot = child.pivot();
  if (axis == 0) {
    ap.x = pos + size * pivot.x * scaleFactor;
  } else {
    // Y grows upwards, so going down is negative: pos 10, size 40 and a pivot at 0.5 give -10 - 20
    // = -30.
    ap.y = -pos - size * (1.0f - pivot.y) * scaleFactor;
  }
  child.setAnchoredPosition(ap);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos) {
  const float size = axisOf(child.sizeDelta(), axis);
  child.setAnchorMin({0, 1});
  child.setAnchorMax({0, 1});
  Vector2 ap = child.anchoredPosition();
  const Vector2 pivot = child.pivot();
  if (axis == 0) {
    ap.x = pos + size * pivot.x;
  } else {
    ap.y = -pos - size * (1.0f - pivot.y);
  }
  child.setAnchoredPosition(ap);
}

void LayoutGroup::setDirty() {
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void LayoutGroup::onDisable() {
  children_.clear();
  // Starts at the parent, since an enclosing group may have to arrange its children anew; without
  // a rect parent nothing is marked.
  if (auto* p = dynamic_cast<RectTransform*>(transform().parent())) LayoutRebuilder::markLayoutForRebuild(*p);
}

void LayoutGroup::fields(FieldVisitor& v) {
  v.field("padding", padding);
  v.field("childAlignment", childAlignment, kAnchors);
}

}  // namespace engine
