/*
 * Reads and writes a group's settings, and folds the groups on an object and its ancestors into
 * one state by walking up the parents.
 */
#include "engine/ui/CanvasGroup.hpp"

#include <algorithm>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {

void CanvasGroup::fields(FieldVisitor& v) {
  v.field("alpha", alpha);
  v.field("interactable", interactable);
  v.field("blocksRaycasts", blocksRaycasts);
  v.field("ignoreParentGroups", ignoreParentGroups);
  // Loaded data may hold an alpha outside 0..1.
  if (v.reading()) alpha = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroupState canvasGroupStateOf(const SceneObject& object) {
  CanvasGroupState s;
  for (const SceneObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (CanvasGroup* g : o->getComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      s.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
      s.interactable = s.interactable && g->interactable;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
      // Only the climb stops; other groups on this same object still count.
      if (g->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return s;
}

}  // namespace engine
