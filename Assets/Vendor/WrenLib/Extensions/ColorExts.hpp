// ColorExts: channel replacement, conversions between RGB and HSV, and the hexadecimal text of colours.
//
// The HSV helpers keep hue, saturation and value in the r, g and b channels of a Color: hue in r as a
// fraction of a full turn (0 to 1), saturation in g, value in b.
#pragma once

#include <string>

#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"

namespace com::quillbeam::WrenLib::Extensions::ColorExts {

// Each channel replaced by its argument when that is 0 or more; a negative argument keeps the channel.
engine::Color with(engine::Color c, float r = -1, float g = -1, float b = -1, float a = -1);
// `with` of the alpha alone (a negative alpha keeps it).
inline engine::Color withAlpha(engine::Color c, float alpha) {
  return with(c, -1, -1, -1, alpha);
}

// Hue, saturation and value of the colour in r, g, b; alpha 0.
engine::Color RGBToHSV(engine::Color c);
// The shared step of RGBToHSV once the dominant channel is known: `offset` is 0 (red), 2 (green) or
// 4 (blue); `colorone` and `colortwo` are the other two channels in hue order. Alpha 0.
engine::Color RGBToHSVHelper(float offset, float dominantcolor, float colorone, float colortwo);
// The RGB colour of hue, saturation and value in r, g, b, each channel clamped to 0..1; alpha 1.
// Saturation 0 gives the grey of the value unclamped.
engine::Color HSVToRGB(engine::Color hsv);

// Red, green and blue as two upper-case hexadecimal digits each ("FF8000"); alpha left out.
std::string toHex(engine::Color32 c);

}  // namespace com::quillbeam::WrenLib::Extensions::ColorExts
