/*
 * Tests pointer hits against the rect shrunk by the padding, adding a RectTransform to the object
 * if it has none.
 */
#include "engine/ui/RectMask2D.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine {

RectTransform& RectMask2D::rectTransform() const {
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) return *rt;
  return sceneObject().addComponent<RectTransform>();
}

bool RectMask2D::isRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
  // A disabled mask refuses nothing, so hits outside its rect still count.
  if (!isActiveAndEnabled()) return true;
  // Passing the padding keeps hits out of the border it cuts off.
  return RectTransformUtility::rectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera,
                                                            padding);
}

void RectMask2D::fields(FieldVisitor& v) {
  v.field("padding", padding);
}

}  // namespace engine
