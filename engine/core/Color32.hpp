/*
 * Holds a colour as four byte channels and converts to and from the float Color; only the widening
 * direction is defined inline.
 */
#pragma once
// RGBA colour of 8-bit channels (pixels, vertex colours).

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/Color.hpp"

namespace engine {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
      : r(r_), g(g_), b(b_), a(a_) {}

  // Maps 0..255 onto 0..1: 255 gives exactly 1 and 51 gives about 0.2.
  constexpr Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  static Color32 fromColor(Color c);
  static Color32 lerp(Color32 x, Color32 y, float t);

  // Exact, unlike Color's approximate comparison.
  constexpr bool operator==(const Color32&) const = default;
};

std::string toString(Color32 c);
std::ostream& operator<<(std::ostream& os, Color32 c);

}  // namespace engine
