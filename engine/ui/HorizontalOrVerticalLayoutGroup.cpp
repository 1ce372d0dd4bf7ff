/*
 * Lays children out in a line, for rows and columns alike: `isVertical` says which way the line
 * runs and `axis` which dimension is being handled. calcAlongAxis combines the children's sizes
 * and stores the totals, and setChildrenAlongAxis reads those totals back to share out the actual
 * space, so for a given axis the first must run before the second. Both take child sizes from
 * childSizes, which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

#include <algorithm>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
float axisOf(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float axisOf(Vector3 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::childSizes(RectTransform& child, int axis, bool controlSize,
                                                 bool forceExpand, float& min, float& preferred,
                                                 float& flexible) const {
  if (!controlSize) {
    // An uncontrolled child keeps its own size, so that size is both its minimum and its preferred
    // one.
    min = axisOf(child.sizeDelta(), axis);
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::getMinSize(child, axis);
    preferred = LayoutUtility::getPreferredSize(child, axis);
    flexible = LayoutUtility::getFlexibleSize(child, axis);
  }
  // Applies to uncontrolled children as well: their slot can grow, and they are aligned inside it
  // rather than resized.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when `axis` runs across the line: a column with axis 0, or a row with axis 1. Across, the
  // largest child decides; along the line, sizes add up. Children of 50 and 80 with padding 10 and
  // spacing 5 give 90 across and 145 along.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    childSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      const float s = axisOf(child->localScale(), axis);
      min *= s, preferred *= s, flexible *= s;
    }
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop adds a spacing after every child, one too many; an empty group has none to take back.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  setLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool isVertical) {
  const float size = axisOf(rectTransform().rect().size(), axis);
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignment = alignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  // A copy, so that reversing leaves the order in rectChildren() alone.
  std::vector<RectTransform*> children = rectChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  if (alongOtherAxis) {
    const float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      childSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
      const float scale = useScale ? axisOf(child->localScale(), axis) : 1.0f;
      // With size 100, padding 20, minimum 30 and preferred 50, a child gets 50, or the whole
      // inner 80 if it is flexible. The inner max keeps clamp's bounds in order.
      const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
      const float start = startOffset(axis, required * scale);
      if (controlSize) {
        setChildAlongAxis(*child, axis, start, required, scale);
      } else {
        const float offsetInCell = (required - axisOf(child->sizeDelta(), axis)) * alignment;
        setChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float itemFlexibleMultiplier = 0;
  const float surplus = size - totalPreferredSize(axis);
  if (surplus > 0) {
    if (totalFlexibleSize(axis) == 0) {
      // No child takes the surplus, so the line is aligned as a whole; padding comes off because
      // the total includes it.
      pos = startOffset(axis, totalPreferredSize(axis) -
                                  static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
    } else if (totalFlexibleSize(axis) > 0) {
      // Surplus per unit of flexibility: size 300, preferred 200 and a flexible total of 2 give
      // 50.
      itemFlexibleMultiplier = surplus / totalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0;
  // Between minimum and preferred, all children move by the same fraction: totals of 100 and 200
  // in a size of 150 give 0.5. Below the minimum the fraction stays 0 and the children run past
  // the rect. Equal totals are left out because they would divide by zero.
  if (totalMinSize(axis) != totalPreferredSize(axis))
    minMaxLerp =
        Mathf::clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    childSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scale = useScale ? axisOf(child->localScale(), axis) : 1.0f;
    float childSize = Mathf::lerp(min, preferred, minMaxLerp);
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      setChildAlongAxis(*child, axis, pos, childSize, scale);
    } else {
      const float offsetInCell = (childSize - axisOf(child->sizeDelta(), axis)) * alignment;
      setChildAlongAxis(*child, axis, pos + offsetInCell);
    }
    // The step uses the scaled size: 50 at scale 2 with spacing 5 moves on by 105.
    pos += childSize * scale + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::fields(FieldVisitor& v) {
  LayoutGroup::fields(v);
  v.field("spacing", spacing);
  v.field("childForceExpandWidth", childForceExpandWidth);
  v.field("childForceExpandHeight", childForceExpandHeight);
  v.field("childControlWidth", childControlWidth);
  v.field("childControlHeight", childControlHeight);
  v.field("childScaleWidth", childScaleWidth);
  v.field("childScaleHeight", childScaleHeight);
  v.field("reverseArrangement", reverseArrangement);
}

}  // namespace engine
