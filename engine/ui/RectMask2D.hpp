#pragma once
// Clips the graphics below it to its rect (screen-aligned: the rect's bounding box on the target), and
// refuses pointer hits outside it. The usual mask of scroll views.
#include "engine/core/Component.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/ui/ICanvasRaycastFilter.hpp"

namespace engine {

class RectTransform;

class RectMask2D : public Component, public ICanvasRaycastFilter {
 public:
  // Shrinks the clip rect: left, bottom, right, top, in canvas units.
  Vector4 padding;

  RectTransform& rectTransform() const;
  bool isRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;
  void fields(FieldVisitor& v) override;
};

}  // namespace engine
