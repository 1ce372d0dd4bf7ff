#include "Assets/Code/Screens/ScreenElements/CustomScrollRect.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::ScreenElements {

namespace {
[[maybe_unused]] const bool registered = engine::registerComponentType<CustomScrollRect>("CustomScrollRect");
}

void CustomScrollRect::onEnable() {
  engine::ScrollRect::onEnable();
  updateBounds();
}

void CustomScrollRect::updateBounds() {
  engine::ScrollRect::updateBounds();
  contentFitsHorizontal_->setValue(contentBounds().size.x - viewBounds().size.x > 0.01f);
}

}  // namespace Assets::Code::Screens::ScreenElements
