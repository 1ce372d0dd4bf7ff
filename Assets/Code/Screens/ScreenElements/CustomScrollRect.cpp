/*
 * Publishes, per axis, whether the content overflows the view, refreshed on enabling and by every
 * bounds update.
 */
#include "Assets/Code/Screens/ScreenElements/CustomScrollRect.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::ScreenElements {

void CustomScrollRect::onEnable() {
  engine::ScrollRect::onEnable();
  updateBounds();
}

void CustomScrollRect::updateBounds() {
  engine::ScrollRect::updateBounds();
  // Outside play (editing a screen) scrolling always counts as needed.
  const bool editing = !engine().isPlaying();
  // True means overflow: content 500 wide in a 400 view gives true, equal sizes give false. The
  // margin absorbs float rounding.
  contentFitsHorizontal_->setValue(editing || contentBounds().size.x - viewBounds().size.x > 0.01f);
  contentFitsVertical_->setValue(editing || contentBounds().size.y - viewBounds().size.y > 0.01f);
}

}  // namespace Assets::Code::Screens::ScreenElements
