/*
 * Extends the 2D vector's operations with z and adds the cross product. A Vector2 converts
 * silently to a Vector3 with z = 0, while the way back must be spelled out. Length, distance and
 * the tolerant == include z, so two points that differ only in depth are neither at distance zero
 * nor equal.
 */
#pragma once
// 3D vector of floats. Positions are 3D even in 2D play: z orders sprites and sets the camera distance.

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Vector2.hpp"

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Lets a Vector2 stand on the right of Vector3 operators: position + offset2D leaves z
  // unchanged. With the Vector2 on the left, + does not compile, because its operator takes
  // another Vector2.
  constexpr Vector3(Vector2 v)
      : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the 2D/3D mix of play code
  // Explicit because it drops z; xy() does the same by name.
  constexpr explicit operator Vector2() const { return {x, y}; }
  constexpr Vector2 xy() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const {
    float m = magnitude();
    // Lengths of 1e-5 or less give the zero vector, so callers that need a direction must handle
    // that result.
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }

  static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of arguments matters, since swapping them flips the sign: cross(right(), up()) is
  // (0, 0, 1), which is forward().
  static constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float distance(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude(); }
  static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Clamps t first, so the result stays between a and b on z as well: z from 0 to 10 at t = 0.25
  // gives 2.5.
  static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) {
    return lerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
  }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr Vector3& operator/=(float s) { return *this = *this / s; }

  // Approximate equality: squared distance below 1e-5 squared.
  constexpr bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
  // No tolerance: the smallest rounding difference makes it false, and a NaN component does not
  // even equal itself.
  constexpr bool exactlyEquals(Vector3 o) const { return x == o.x && y == o.y && z == o.z; }
};

std::string toString(Vector3 v);
std::ostream& operator<<(std::ostream& os, Vector3 v);

}  // namespace engine
