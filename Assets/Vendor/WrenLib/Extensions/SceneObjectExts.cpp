/*
 * Stamps one layer onto a whole scene subtree and gives a printable name even where the object may
 * be gone.
 */
#include "Assets/Vendor/WrenLib/Extensions/SceneObjectExts.hpp"

namespace com::quillbeam::WrenLib::Extensions::SceneObjectExts {

void setLayerRecursively(engine::SceneObject& o, int layer) {
  doRecursively(o, [layer](engine::SceneObject& x) { x.setLayer(layer); });
}

std::string nameOrNull(const engine::Object* o) {
  // Null is tested first because alive() is called through the pointer.
  if (o == nullptr || !o->alive()) return "none";
  return o->name();
}

}  // namespace com::quillbeam::WrenLib::Extensions::SceneObjectExts
