/*
 * Provides a small value type whose operations return new vectors, with compound assignments built
 * on the plain operators. Length, distance and normalisation go through sqrMagnitude(), and so
 * does ==, which tolerates tiny differences. Use exactlyEquals() where equal values must match
 * exactly.
 */
#pragma once
// 2D vector of floats (metres in world space, pixels in UI space).

#include <cmath>
#include <ostream>
#include <string>

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // Cheaper than magnitude() for comparing lengths, as it needs no square root; compare it with a
  // squared limit.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector in the same direction; zero for vectors too short to normalise.
  Vector2 normalized() const {
    float m = magnitude();
    // The threshold also keeps a zero vector from dividing by zero. (3, 4) has length 5 and gives
    // (0.6, 0.8).
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }

  static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
  // Values of t outside 0 to 1 extrapolate: from 2 to 6, t = 1.5 gives 8, where lerp() stops at 6.
  static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) {
    return lerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
  }
  // Multiplies component by component, unlike dot(), which sums the products into one number.
  static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // A zero divisor is not caught here; it gives infinities or NaN under the usual float rules.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr Vector2& operator/=(float s) { return *this = *this / s; }

  // Approximate equality: squared distance below 1e-5 squared.
  constexpr bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
  // Exact component equality, for tables and hashing.
  constexpr bool exactlyEquals(Vector2 o) const { return x == o.x && y == o.y; }
};

std::string toString(Vector2 v);
std::ostream& operator<<(std::ostream& os, Vector2 v);

}  // namespace engine
