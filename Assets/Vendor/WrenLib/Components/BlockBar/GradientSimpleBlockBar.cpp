#include "Assets/Vendor/WrenLib/Components/BlockBar/GradientSimpleBlockBar.hpp"

#include "engine/core/Color32.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components {

void GradientSimpleBlockBar::fields(engine::FieldVisitor& v) {
  BlockBar::fields(v);
  v.field("active", active);
  v.field("inactive", inactive);
}

GradientSimpleBlockBar::Init::Init(GradientSimpleBlockBar& backing)
    : BlockBar<ui::GradientSimple>::Init(
          backing,
          // The colours are read at each call, so later edits of the component show at the next update.
          [bar = engine::Handle<GradientSimpleBlockBar>(backing)](ui::GradientSimple& block, bool on) {
            const GradientSimpleBlockBar* b = bar.get();
            if (b == nullptr) return;
            const Colors& colors = on ? b->active : b->inactive;
            block.topColor = engine::Color32::fromColor(colors.top());
            block.bottomColor = engine::Color32::fromColor(colors.bottom());
            block.setAllDirty();
          }) {}

ENGINE_COMPONENT(GradientSimpleBlockBar);

}  // namespace com::quillbeam::WrenLib::Components
