/*
 * Tests pointer hits against the mask's rect, adding a RectTransform to the object if it has none.
 */
#include "engine/ui/Mask.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine {

RectTransform& Mask::rectTransform() const {
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) return *rt;
  return sceneObject().addComponent<RectTransform>();
}

bool Mask::isRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
  // A disabled mask must let hits through, or it would go on blocking the graphics it no longer
  // clips.
  if (!isActiveAndEnabled()) return true;
  return RectTransformUtility::rectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

void Mask::fields(FieldVisitor& v) {
  v.field("showMaskGraphic", showMaskGraphic);
}

}  // namespace engine
