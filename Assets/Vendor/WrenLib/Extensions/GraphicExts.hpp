// GraphicExts: small helpers on UI graphics.
#pragma once

#include "Assets/Vendor/WrenLib/Extensions/ColorExts.hpp"
#include "engine/ui/Graphic.hpp"

namespace com::quillbeam::WrenLib::Extensions::GraphicExts {

// The graphic's colour with its alpha replaced (a negative alpha keeps it).
inline void applyAlpha(engine::Graphic& graphic, float alpha) {
  graphic.setColor(ColorExts::withAlpha(graphic.color(), alpha));
}

}  // namespace com::quillbeam::WrenLib::Extensions::GraphicExts
