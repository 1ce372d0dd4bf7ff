/*
 * Provides a four-component value type with basic arithmetic, in which w is treated like the other
 * components. It therefore counts in length, dot product and equality, and nothing here divides by
 * it.
 */
#pragma once
// 4D vector of floats (shader parameters, homogeneous points).

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Vector3.hpp"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // In homogeneous coordinates, w = 1 makes a point that translation moves and w = 0 a direction
  // that it does not.
  constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  static constexpr float dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

  constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  // Compares the squared distance with about 1e-10: a gap of 0.000008 on one axis counts as equal,
  // 0.00002 does not.
  constexpr bool operator==(Vector4 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
  constexpr bool exactlyEquals(Vector4 o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

std::string toString(Vector4 v);
std::ostream& operator<<(std::ostream& os, Vector4 v);

}  // namespace engine
