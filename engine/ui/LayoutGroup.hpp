#pragma once
// Base of the layout groups: the children it arranges (active rect children that do not ignore layout),
// padding, child alignment and its own layout sizes (what it needs to fit its children).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/ui/ILayoutController.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/RectOffset.hpp"

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  RectTransform& rectTransform() const;
  const std::vector<RectTransform*>& rectChildren() const { return children_; }

  void calculateLayoutInputHorizontal() override;
  float minWidth() const override { return total_[0][0]; }
  float preferredWidth() const override { return total_[0][1]; }
  float flexibleWidth() const override { return total_[0][2]; }
  float minHeight() const override { return total_[1][0]; }
  float preferredHeight() const override { return total_[1][1]; }
  float flexibleHeight() const override { return total_[1][2]; }
  int layoutPriority() const override { return 0; }

  // Marks this group's layout for rebuilding (after changing its settings from code).
  void setDirty();

  void onEnable() override { setDirty(); }
  void onDisable() override;
  void onRectTransformDimensionsChange() override { setDirty(); }
  void onTransformParentChanged() override { setDirty(); }
  void fields(FieldVisitor& v) override;

 protected:
  float totalMinSize(int axis) const { return total_[axis][0]; }
  float totalPreferredSize(int axis) const { return total_[axis][1]; }
  float totalFlexibleSize(int axis) const { return total_[axis][2]; }
  void setLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // 0 at the start (left or top), 0.5 centre, 1 end.
  float alignmentOnAxis(int axis) const;
  float startOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Puts a child at `pos` from the start edge (left, or top going down), sized `size` along the axis.
  void setChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor = 1.0f);
  // The same without changing its size.
  void setChildAlongAxis(RectTransform& child, int axis, float pos);

 private:
  std::vector<RectTransform*> children_;
  float total_[2][3] = {{0, 0, -1}, {0, 0, -1}};
};

}  // namespace engine
