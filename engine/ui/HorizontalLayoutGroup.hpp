/*
 * Binds the shared line layout to a horizontal line by passing isVertical as false in each pass.
 */
#pragma once
// Children in a row, left to right (see HorizontalOrVerticalLayoutGroup).
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void calculateLayoutInputHorizontal() override {
    // Runs before calcAlongAxis reads rectChildren(); the vertical pass does not repeat it.
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0, false);
  }
  void calculateLayoutInputVertical() override { calcAlongAxis(1, false); }
  void setLayoutHorizontal() override { setChildrenAlongAxis(0, false); }
  void setLayoutVertical() override { setChildrenAlongAxis(1, false); }
};

}  // namespace engine
