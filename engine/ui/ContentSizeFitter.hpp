#pragma once
// Sizes its own rect to the minimum or preferred size of its layout elements, per axis.
#include "engine/core/Component.hpp"
#include "engine/ui/ILayoutController.hpp"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void setLayoutHorizontal() override { fitAlongAxis(0); }
  void setLayoutVertical() override { fitAlongAxis(1); }
  void setDirty();

  void onEnable() override { setDirty(); }
  void onRectTransformDimensionsChange() override { setDirty(); }
  void fields(FieldVisitor& v) override;

 private:
  void fitAlongAxis(int axis);
};

}  // namespace engine
