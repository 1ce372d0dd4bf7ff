// GradientSimpleBlockBar: a block bar whose blocks are gradient images; an active block takes the
// `active` colours, an inactive one the `inactive` colours.
#pragma once

#include "Assets/Vendor/WrenLib/Components/BlockBar/BlockBar.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/GradientBase.hpp"
#include "engine/core/Color.hpp"

namespace com::quillbeam::WrenLib::Components {

class GradientSimpleBlockBar : public BlockBar<ui::GradientSimple> {
 public:
  struct Colors {
    engine::Color _top;
    engine::Color _bottom;
    engine::Color top() const { return _top; }
    engine::Color bottom() const { return _bottom; }
    void fields(engine::FieldVisitor& v) {
      v.field("_top", _top);
      v.field("_bottom", _bottom);
    }
  };

  Colors active, inactive;

  void fields(engine::FieldVisitor& v) override;

  class Init : public BlockBar<ui::GradientSimple>::Init {
   public:
    explicit Init(GradientSimpleBlockBar& backing);
  };
};

}  // namespace com::quillbeam::WrenLib::Components
