/*
 * A value type of four floats with blending, tinting and scaling, all done per channel including
 * alpha. The arithmetic operators do not clamp, so results may leave [0, 1]. Comparison goes
 * through Vector4 and takes on that type's notion of equality.
 */
#pragma once
// Linear RGBA colour, each channel a float, usually in [0, 1].

#include <ostream>
#include <string>

#include "engine/core/Vector4.hpp"

namespace engine {

// Only declared, because the header that defines it includes this one; a caller of toColor32 needs
// that header too.
struct Color32;

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  // Three channels give an opaque colour, whereas the default constructor gives alpha 0.
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  static constexpr Color lerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color lerp(Color x, Color y, float t) {
    // A t of 1.5 is used as 1; NaN fails both tests and passes through to the result.
    return lerpUnclamped(x, y, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
  }

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Vector4 toVector4() const { return {r, g, b, a}; }
  Color32 toColor32() const;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Channel-wise product (tinting).
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Alpha is scaled too: white() * 0.5f has alpha 0.5.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  // Approximate equality, as for vectors.
  constexpr bool operator==(Color o) const { return toVector4() == o.toVector4(); }
};

std::string toString(Color c);
std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace engine
