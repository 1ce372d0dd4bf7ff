#pragma once
// The sizes the layout elements of a rect ask for, combined by priority (see ILayoutElement).
#include "engine/ui/RectTransform.hpp"

namespace engine {

class ILayoutElement;

namespace LayoutUtility {

// Axis 0 is horizontal, 1 vertical.
float getMinSize(const RectTransform& rect, int axis);
// At least the minimum size.
float getPreferredSize(const RectTransform& rect, int axis);
float getFlexibleSize(const RectTransform& rect, int axis);
inline float getMinWidth(const RectTransform& r) {
  return getMinSize(r, 0);
}
inline float getPreferredWidth(const RectTransform& r) {
  return getPreferredSize(r, 0);
}
inline float getFlexibleWidth(const RectTransform& r) {
  return getFlexibleSize(r, 0);
}
inline float getMinHeight(const RectTransform& r) {
  return getMinSize(r, 1);
}
inline float getPreferredHeight(const RectTransform& r) {
  return getPreferredSize(r, 1);
}
inline float getFlexibleHeight(const RectTransform& r) {
  return getFlexibleSize(r, 1);
}

// The value `property` gives for the elements of `rect`, by priority; `fallback` when none has one.
template <class F>
float getLayoutProperty(const RectTransform& rect, F&& property, float fallback);

}  // namespace LayoutUtility
}  // namespace engine

#include "engine/core/SceneObject.hpp"
#include "engine/ui/ILayoutController.hpp"
#include "engine/ui/ILayoutElement.hpp"

namespace engine::LayoutUtility {

template <class F>
float getLayoutProperty(const RectTransform& rect, F&& property, float fallback) {
  float best = fallback;
  int bestPriority = -2147483647;
  const SceneObject& so = rect.sceneObject();
  for (std::size_t i = 0; i < so.componentCount(); ++i) {
    Component& c = so.componentAt(i);
    if (c.destroyed() || !c.isActiveAndEnabled()) continue;
    auto* e = dynamic_cast<ILayoutElement*>(&c);
    if (e == nullptr) continue;
    const int priority = e->layoutPriority();
    if (priority < bestPriority) continue;
    const float value = property(*e);
    if (value < 0) continue;
    if (priority > bestPriority) {
      best = value;
      bestPriority = priority;
    } else if (value > best) {
      best = value;
    }
  }
  return best;
}

}  // namespace engine::LayoutUtility
