/*
 * Converts colours between RGB and HSV, replaces single channels and formats hexadecimal text,
 * with no shared state. RGBToHSV finds the largest channel and leaves the arithmetic to
 * RGBToHSVHelper, while HSVToRGB goes back by cutting the hue circle into six sectors. Alpha does
 * not survive a round trip: one direction sets it to 0, the other to 1.
 */
#include "Assets/Vendor/WrenLib/Extensions/ColorExts.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace com::quillbeam::WrenLib::Extensions::ColorExts {

using engine::Color;

Color with(Color c, float r, float g, float b, float a) {
  return {r >= 0 ? r : c.r, g >= 0 ? g : c.g, b >= 0 ? b : c.b, a >= 0 ? a : c.a};
}

Color RGBToHSV(Color c) {
  // Blue wins only when strictly above both others, green only when strictly above red.
  if (c.b > c.g && c.b > c.r) return RGBToHSVHelper(4, c.b, c.r, c.g);
  if (c.g > c.r) return RGBToHSVHelper(2, c.g, c.b, c.r);
  return RGBToHSVHelper(0, c.r, c.g, c.b);
}

Color RGBToHSVHelper(float offset, float dominantcolor, float colorone, float colortwo) {
  const float v = dominantcolor;
  float h = 0;
  float s = 0;
  if (v != 0) {
    const float low = std::min(colorone, colortwo);
    const float diff = v - low;
    s = diff != 0 ? diff / v : 0.0f;
    h = diff != 0 ? (offset + (colorone - colortwo) / diff) / 6.0f : (offset + (colorone - colortwo)) / 6.0f;
    // A red-dominant colour with more blue than green comes out negative and wraps by a full turn:
    // (1, 0, 0.5) gives -0.083, then 0.917.
    if (!(h >= 0)) h += 1.0f;
  }
  return {h, s, v, 0.0f};
}

namespace {
// floor(x) as an int, clamped; NaN lands outside every sector.
int sectorOf(float h6) {
  const float f = std::floor(h6);
  // The range checks must precede the cast, since converting an out-of-range float to int is
  // undefined; the negated test also catches NaN.
  if (!(f >= static_cast<float>(INT_MIN))) return INT_MIN;
  if (f >= 2147483648.0f) return INT_MAX;
  return static_cast<int>(f);
}
float clamp01(float x) {
  return x < 0 ? 0.0f : (x > 1 ? 1.0f : x);
}
}  // namespace

Color HSVToRGB(Color hsv) {
  const float H = hsv.r, S = hsv.g, V = hsv.b;
  if (S == 0) return {V, V, V, 1.0f};
  if (V == 0) return {0, 0, 0, 1.0f};
  const float h6 = H * 6.0f;
  const int sector = sectorOf(h6);
  const float t = h6 - static_cast<float>(sector);
  const float p = V * (1.0f - S);
  const float q = V * static_cast<float>(1.0 - static_cast<double>(S) * static_cast<double>(t));
  const float u = V * static_cast<float>(1.0 - static_cast<double>(S) * (1.0 - static_cast<double>(t)));
  Color out{0, 0, 0, 1.0f};
  // Hue 1 lands in sector 6 with t at 0, where u equals p, so it gives the same colour as hue 0.
  // Sector -1 lets a slightly negative hue wrap round.
  switch (sector) {
    case 0:
    case 6:
      out = {V, u, p, 1.0f};
      break;
    case 1:
      out = {q, V, p, 1.0f};
      break;
    case 2:
      out = {p, V, u, 1.0f};
      break;
    case 3:
      out = {p, q, V, 1.0f};
      break;
    case 4:
      out = {u, p, V, 1.0f};
      break;
    case 5:
    case -1:
      out = {V, p, q, 1.0f};
      break;
    default:
      break;
  }
  return {clamp01(out.r), clamp01(out.g), clamp01(out.b), 1.0f};
}

std::string toHex(engine::Color32 c) {
  return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

}  // namespace com::quillbeam::WrenLib::Extensions::ColorExts
