/*
 * Picks the getter for the axis and lets getLayoutProperty combine the answers, with 0 when no
 * element has one. A LayoutElement at priority 1 with minWidth 50 beats a group at priority 0
 * asking for 120; left at -1 it is skipped and 120 stands.
 */
#include "engine/ui/LayoutUtility.hpp"

#include <algorithm>

namespace engine::LayoutUtility {

float getMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? getLayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                   : getLayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float getPreferredSize(const RectTransform& rect, int axis) {
  const float preferred = axis == 0
                              ? getLayoutProperty(
                                    rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                              : getLayoutProperty(
                                    rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
  // A minimum of 100 with a preferred size of 80 gives 100.
  return std::max(getMinSize(rect, axis), preferred);
}

float getFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? getLayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                   : getLayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine::LayoutUtility
