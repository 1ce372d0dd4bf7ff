/*
 * Marks its rect for a layout rebuild when it is enabled, loaded or resized; the layout calls then
 * reach fitAlongAxis once per axis, 0 for horizontal and 1 for vertical.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
const EnumEntry kFits[] = {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}};
}

void ContentSizeFitter::fitAlongAxis(int axis) {
  const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  // An unconstrained axis keeps whatever size it already has.
  if (rt == nullptr || fit == FitMode::Unconstrained) return;
  const float size = fit == FitMode::MinSize ? LayoutUtility::getMinSize(*rt, axis)
                                             : LayoutUtility::getPreferredSize(*rt, axis);
  // The size is set with the anchors left where they are.
  rt->setSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                size);
}

void ContentSizeFitter::setDirty() {
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void ContentSizeFitter::fields(FieldVisitor& v) {
  v.field("horizontalFit", horizontalFit, kFits);
  v.field("verticalFit", verticalFit, kFits);
  // Loading writes the fit modes directly, so the rebuild has to be requested here.
  if (v.reading()) setDirty();
}

}  // namespace engine
