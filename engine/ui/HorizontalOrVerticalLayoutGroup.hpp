#pragma once
// Lines its children up along one axis, `spacing` apart, inside the padding.
//
// With childControlWidth/Height the group sets its children's sizes on that axis from their layout sizes:
// along the line, each child gets its minimum, lerped toward its preferred size as far as the space
// allows, plus a share of any space beyond the preferred sizes by flexible size; across the line, each child
// fills the inner size within its minimum and (unless flexible) preferred size. childForceExpand counts every
// child as at least flexible 1. Without control, children keep their sizes and are placed by alignment.
#include "engine/ui/LayoutGroup.hpp"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  bool reverseArrangement = false;

  void fields(FieldVisitor& v) override;

 protected:
  void calcAlongAxis(int axis, bool isVertical);
  void setChildrenAlongAxis(int axis, bool isVertical);

 private:
  void childSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                  float& preferred, float& flexible) const;
};

}  // namespace engine
