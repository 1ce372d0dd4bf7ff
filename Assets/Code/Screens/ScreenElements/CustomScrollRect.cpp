#include "Assets/Code/Screens/ScreenElements/CustomScrollRect.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::ScreenElements {

void CustomScrollRect::onEnable() {
  engine::ScrollRect::onEnable();
  updateBounds();
}

void CustomScrollRect::updateBounds() {
  engine::ScrollRect::updateBounds();
  contentFitsHorizontal_->setValue(contentBounds().size.x - viewBounds().size.x > 0.01f);
}

}  // namespace Assets::Code::Screens::ScreenElements
