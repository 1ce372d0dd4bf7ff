#pragma once
// Clips the graphics below it to the rect of the graphic on its object, and refuses pointer hits outside
// it. The mask graphic itself draws only with `showMaskGraphic`. (The clip is the rect's bounding box on the
// target, not the graphic's shape.)
#include "engine/core/Component.hpp"
#include "engine/ui/ICanvasRaycastFilter.hpp"

namespace engine {

class RectTransform;

class Mask : public Component, public ICanvasRaycastFilter {
 public:
  bool showMaskGraphic = true;

  RectTransform& rectTransform() const;
  bool isRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;
  void fields(FieldVisitor& v) override;
};

}  // namespace engine
