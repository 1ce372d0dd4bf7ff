/*
 * Runs the shared axis code for a column, with axis 0 for the horizontal steps and axis 1 for the
 * vertical ones.
 */
#pragma once
// Children in a column, top to bottom (see HorizontalOrVerticalLayoutGroup).
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  // The LayoutGroup version runs first, before the horizontal axis is calculated.
  void calculateLayoutInputHorizontal() override {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0, true);
  }
  void calculateLayoutInputVertical() override { calcAlongAxis(1, true); }
  void setLayoutHorizontal() override { setChildrenAlongAxis(0, true); }
  void setLayoutVertical() override { setChildrenAlongAxis(1, true); }
};

}  // namespace engine
