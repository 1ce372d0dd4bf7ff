/*
 * Copies a shared layer and order onto a component of the same object. The base class chooses the
 * reference, from the override or the serialized field, and passes it to the virtual apply; the
 * subclasses differ in the component type they look up. A missing component makes apply do
 * nothing.
 */
#include "Assets/Vendor/WrenLib/Components/Layout/SortingLayerSetter.hpp"

#include "Assets/Vendor/WrenLib/Utilities/EditorUtils.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/ui/Canvas.hpp"

namespace com::quillbeam::WrenLib::Components {

namespace {
template <class T>
SortingLayerSetter::SortingLayerAndOrder extractFrom(const engine::SceneObject& o) {
  // Returning by value gives a snapshot that later changes to the component do not affect.
  if (const T* t = o.getComponent<T>()) return {t->sortingLayerID(), t->sortingOrder()};
  return {};
}
}  // namespace

void SortingLayerSetter::setSortingLayerOverride(SortingLayerReference& reference) {
  // Stored as well as applied, because awake may run later and would otherwise put the serialized
  // reference back.
  sortingLayerOverride = Functional::Option<engine::Handle<SortingLayerReference>>(
      engine::Handle<SortingLayerReference>(reference));
  apply(reference);
}

void SortingLayerSetter::awake() {
  // An override that is set but whose handle yields null does not fall back to sortingLayer;
  // nothing is applied then.
  const SortingLayerReference* reference =
      sortingLayerOverride.isSome() ? sortingLayerOverride.get().get() : sortingLayer.get();
  if (reference != nullptr) apply(*reference);
}

void CanvasSortingLayer::apply(const SortingLayerReference& reference) {
  if (auto* canvas = sceneObject().getComponent<engine::Canvas>()) reference.applyTo(*canvas);
}
SortingLayerSetter::SortingLayerAndOrder CanvasSortingLayer::extract() const {
  return extractFrom<engine::Canvas>(sceneObject());
}
void CanvasSortingLayer::recordEditorChanges() {
  Utilities::EditorUtils::recordEditorChanges(*this, "Canvas sorting layer changed");
}

void RendererSortingLayer::apply(const SortingLayerReference& reference) {
  if (auto* renderer = sceneObject().getComponent<engine::Renderer>()) reference.applyTo(*renderer);
}
SortingLayerSetter::SortingLayerAndOrder RendererSortingLayer::extract() const {
  return extractFrom<engine::Renderer>(sceneObject());
}
void RendererSortingLayer::recordEditorChanges() {
  Utilities::EditorUtils::recordEditorChanges(*this, "Renderer sorting layer changed");
}

// Only the concrete classes are registered, as SortingLayerSetter is abstract and cannot be
// created.
ENGINE_COMPONENT(CanvasSortingLayer);
ENGINE_COMPONENT(RendererSortingLayer);
ENGINE_COMPONENT(ExposeRendererSortingLayerFields);
ENGINE_DATA_ASSET(SortingLayerReference);

}  // namespace com::quillbeam::WrenLib::Components
