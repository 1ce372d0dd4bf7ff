/*
 * Applies one set of colours to a graphic and to the shadow and simple gradient found on the same
 * object; a component that is absent is skipped, not added.
 */
#include "Assets/Vendor/WrenLib/Components/ui/GraphicStyle.hpp"

#include "Assets/Vendor/WrenLib/Components/ui/GradientBase.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Shadow.hpp"

namespace com::quillbeam::WrenLib::Utilities {

void GraphicStyle::applyStyle(engine::Graphic& graphic) const {
  auto& o = graphic.sceneObject();
  if (auto* shadow = o.getComponent<engine::Shadow>()) shadow->setEffectColor(outlineColor);  // outlines too
  graphic.setColor(graphicColor);
  if (auto* g = o.getComponent<Components::ui::GradientSimple>()) {
    if (gradient) {
      g->setEnabled(true);
      // The gradient runs from graphicColor at the top to gradientColor at the bottom.
      g->topColor = engine::Color32::fromColor(graphicColor);
      g->bottomColor = engine::Color32::fromColor(gradientColor);
      g->setAllDirty();
    } else {
      // A disabled gradient leaves the mesh alone, so the plain graphicColor shows.
      g->setEnabled(false);
    }
  }
}

ENGINE_DATA_ASSET(GraphicStyle);

}  // namespace com::quillbeam::WrenLib::Utilities
