/*
 * Marks the surrounding layout for rebuilding when the element is enabled, disabled or read from
 * data; an object without a RectTransform marks nothing.
 */
#include "engine/ui/LayoutElement.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void LayoutElement::setDirty() {
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void LayoutElement::fields(FieldVisitor& v) {
  v.field("ignoreLayout", ignore);
  v.field("minWidth", minWidthValue);
  v.field("minHeight", minHeightValue);
  v.field("preferredWidth", preferredWidthValue);
  v.field("preferredHeight", preferredHeightValue);
  v.field("flexibleWidth", flexibleWidthValue);
  v.field("flexibleHeight", flexibleHeightValue);
  v.field("layoutPriority", priority);
  // Reading writes the members directly, so the layout must be marked here; a visit that only
  // writes them out changes nothing.
  if (v.reading()) setDirty();
}

}  // namespace engine
