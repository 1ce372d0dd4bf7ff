/*
 * Keeps the non-template parts of the carousel: item text, the direction names for field data, and
 * registration of the plain form.
 */
#include "Assets/Vendor/WrenLib/Components/ui/Carousel.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

std::string toString(const CarouselSceneObject& item) {
  // The pointer is null once the object is gone, so its name is read only after this check.
  const engine::SceneObject* o = item.sceneObject();
  return "CarouselSceneObject(sceneObject: " + (o ? o->name() : std::string("null")) + ")";
}

namespace carousel_detail {
std::span<const engine::EnumEntry> directionEntries() {
  static constexpr engine::EnumEntry kEntries[] = {{"Horizontal", 0}, {"Vertical", 1}};
  return kEntries;
}
}  // namespace carousel_detail

namespace {
[[maybe_unused]] const bool carouselRegistered = engine::registerComponentType<Carousel<>>("Carousel");
}

}  // namespace com::quillbeam::WrenLib::Components::ui
