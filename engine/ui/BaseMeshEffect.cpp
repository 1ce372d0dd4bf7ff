/*
 * Looks up the graphic beside the effect on each call and marks its vertices dirty; without a
 * graphic nothing happens.
 */
#include "engine/ui/BaseMeshEffect.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

Graphic* BaseMeshEffect::graphic() const {
  return sceneObject().getComponent<Graphic>();
}

void BaseMeshEffect::setGraphicDirty() const {
  if (Graphic* g = graphic()) g->setVerticesDirty();
}

}  // namespace engine
