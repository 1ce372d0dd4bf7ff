#pragma once
// Sizes set by hand for the layout (negative: no opinion), overriding the graphics' own at its priority,
// or taking the element out of its group's layout with ignoreLayout.
#include "engine/core/Component.hpp"
#include "engine/ui/ILayoutController.hpp"
#include "engine/ui/ILayoutElement.hpp"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignore = false;
  float minWidthValue = -1, minHeightValue = -1;
  float preferredWidthValue = -1, preferredHeightValue = -1;
  float flexibleWidthValue = -1, flexibleHeightValue = -1;
  int priority = 1;

  bool ignoreLayout() const override { return ignore; }
  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }

  // Marks the layout around it for rebuilding (after changing its values from code).
  void setDirty();
  void onEnable() override { setDirty(); }
  void onDisable() override { setDirty(); }
  void fields(FieldVisitor& v) override;
};

}  // namespace engine
