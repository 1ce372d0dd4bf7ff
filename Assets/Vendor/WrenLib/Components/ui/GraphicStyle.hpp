// GraphicStyle: an editor-made style for UI graphics that colours a graphic, its outline or shadow and its
// optional vertical gradient in one call.
// Kept with the UI components it styles; the namespace is still Utilities.
#pragma once

#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"

namespace engine {
class Graphic;
}

namespace com::quillbeam::WrenLib::Utilities {

class GraphicStyle : public engine::DataAsset {
 public:
  engine::Color graphicColor{1, 1, 1, 1};
  engine::Color outlineColor{0, 0, 0, 1};
  bool gradient = false;
  engine::Color gradientColor{1, 1, 1, 1};

  bool gradientOn() const { return gradient; }

  // Outline or shadow colour (when the graphic's object has one), the graphic's colour, then the gradient:
  // with `gradient` on it is enabled with top graphicColor and bottom gradientColor and the graphic is
  // marked for a full redraw; with it off an existing gradient is disabled and keeps its colours.
  void applyStyle(engine::Graphic& graphic) const;

  void fields(engine::FieldVisitor& v) override {
    v.field("graphicColor", graphicColor);
    v.field("outlineColor", outlineColor);
    v.field("gradient", gradient);
    v.field("gradientColor", gradientColor);
  }
};

// The editor's optional style.
class StageOptionGraphicStyle final : public stage_serialization::StageOption<engine::Handle<GraphicStyle>> {
  using Base = stage_serialization::StageOption<engine::Handle<GraphicStyle>>;

 public:
  using Base::Base;
};

}  // namespace com::quillbeam::WrenLib::Utilities
